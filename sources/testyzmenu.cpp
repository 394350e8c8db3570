/*
 * Implements the menu actions that prepare a copying test in RizeniTestu's preparation and then
 * open the next dialog. The catalogue entries set the source kind to Katalog and the corrections
 * flag. The file entry first loops in vybratTextovySoubor until a readable, non-empty text file is
 * picked, then stores its path, title and practice mode. Where the user settings dialog follows, a
 * PredNastavenim snapshot is taken before any field changes and handed to it.
 */
#include "testyzmenu.h"

#include "app/context.h"
#include "engine/rizeni.h"
#include "platform/codec.h"
#include "platform/fso.h"
#include "platform/platform.h"
#include "sources/frmtest.h"
#include "sources/frmuzivnastaveni.h"
#include "sources/frmvuzivnastaveni.h"
#include "sources/frmvyukaseznam.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The user test settings for a test on an exercise of the catalogue.
void nastaveniProCviceni(QWidget *parent, RizeniTestu &rizeni, bool bezOprav)
{
    PripravaTestu &s = rizeni.priprava();
    // The snapshot must come before the two assignments below, so that it holds the preparation as
    // it was before this menu entry.
    const PredNastavenim ulozeno = PredNastavenim::z(s);
    s.bezOprav = bezOprav;
    s.druhZdroje = DruhZdroje::Katalog;
    frmUzivNastaveni::ukazat(parent, rizeni, ulozeno);
}

void varovat(const QString &text)
{
    // Every rejection of a chosen file goes through this one warning box under the same caption.
    app().platform->MsgBox(text, MsgIcon::Warning, QStringLiteral("Přerušení"));
}

} // namespace

void testNaMinuty(QWidget *parent, RizeniTestu &rizeni, int minut)
{
    PripravaTestu &s = rizeni.priprava();
    s.bezOprav = false;
    // This entry skips the user settings dialog and goes straight to frmTest. It leaves druhZdroje
    // as it was and only clears zdrojJeCesta, so the test does not take a file path as its source.
    s.TestParameters.dobaTestu = static_cast<qint16>(minut);
    s.zdrojJeCesta = false;
    // The loss per error comes from the program options on each call, not from any earlier test.
    s.TestParameters.ztrataZaChybu = rizeni.moznosti().Chyba;
    frmTest::ukazat(parent, rizeni);
}

void testPresnosti(QWidget *parent, RizeniTestu &rizeni)
{
    nastaveniProCviceni(parent, rizeni, true);
}

void uzivatelskyTest(QWidget *parent, RizeniTestu &rizeni)
{
    nastaveniProCviceni(parent, rizeni, false);
}

QString nazevZeSouboru(const QString &cesta)
{
    return QFileInfo(cesta).completeBaseName();
}

QString vybratTextovySoubor()
{
    AppContext &a = app();
    // After each warning the open dialog comes back; only a valid file or a cancel (an empty name)
    // leaves the loop.
    for (;;) {
        const QString soubor = a.platform->ShowOpen(
            QString(), QStringLiteral("Textové soubory (*.txt)|*.txt|Všechny soubory (*.*)|*.*|"), QDir::homePath());
        if (soubor.isEmpty())
            return QString();
        const QString cesta = Fso::resolve(soubor);
        const QString jmeno = QDir::toNativeSeparators(soubor);
        ReadFailure duvod = ReadFailure::None;
        // The bytes are read only to check the file: the text size cap applies, links are
        // followed, and duvod says why the read failed, which picks the warning below.
        const std::optional<QByteArray> bajty
            = readRegularFile(cesta, sizeCap(FileKind::Text), nullptr, Links::Follow, &duvod);
        if (!bajty) {
            switch (duvod) {
            case ReadFailure::Missing:
                varovat(QStringLiteral("Tento název souboru neexistuje"));
                break;
            case ReadFailure::NotRegular:
                varovat(QStringLiteral("„%1“ není textový soubor.").arg(jmeno));
                break;
            case ReadFailure::TooLarge:
                varovat(QStringLiteral("Soubor „%1“ je na test příliš velký.").arg(jmeno));
                break;
            default:
                varovat(QStringLiteral("Soubor „%1“ nelze přečíst.").arg(jmeno));
                break;
            }
            continue;
        }
        // A file of only spaces and line ends counts as empty too, since the decoded text is
        // trimmed before the check.
        if (decodeForeignText(*bajty).trimmed().isEmpty()) {
            varovat(QStringLiteral("Soubor „%1“ je prázdný, není z něj co opisovat.").arg(jmeno));
            continue;
        }
        // An absolute path keeps the test source valid whatever the current folder is later.
        return QFileInfo(cesta).absoluteFilePath();
    }
}

void testZeSouboru(QWidget *parent, RizeniTestu &rizeni)
{
    const QString soubor = vybratTextovySoubor();
    if (soubor.isEmpty())
        return;
    PripravaTestu &s = rizeni.priprava();
    const PredNastavenim ulozeno = PredNastavenim::z(s);
    s.druhZdroje = DruhZdroje::Soubor;
    s.bezOprav = false;
    s.zdrojJeCesta = true;
    s.zdrojTestu = soubor;
    // completeBaseName drops only the last extension: "texty/moje.cviceni.txt" gives the title
    // "moje.cviceni".
    s.nazevTestu = nazevZeSouboru(soubor);
    // The typed text is compared and recorded, whatever ran before.
    s.rezim = Rezim::Cviceni;
    frmUzivNastaveni::ukazat(parent, rizeni, ulozeno);
}

void Procvicovani(QWidget *parent, RizeniTestu &rizeni)
{
    // The list of practice texts opens only when the practice settings dialog reports true;
    // otherwise nothing more happens.
    if (frmVUzivNastaveni::ukazat(parent, rizeni))
        frmVyukaSeznam::ukazat(parent, rizeni);
}
