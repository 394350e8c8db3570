// The identity windows driven as a learner drives them: creating an identity,
// switching with a wrong and then the right password, managing and removing,
// the failures that keep a window open, the password boxes, and the menu
// entries with the labels and rules that follow the current identity.

#include "testsupport.h"
#include "ovladace.h"

#include "../shell/modalni.h"

#include "engine/frmzaklad.h"
#include "engine/panelopisu.h"
#include "engine/pruhpostupu.h"
#include "engine/typingbox.h"
#include "identities/frmheslo.h"
#include "identities/frmnovaidentita.h"
#include "identities/frmprepnoutide.h"
#include "identities/frmspravaidentit.h"
#include "identities/identity.h"
#include "identities/overeni.h"
#include "identities/polehesla.h"
#include "platform/codec.h"
#include "platform/fso.h"
#include "platform/store.h"
#include "platform/twips.h"
#include "shell/prikazy.h"

#include <QAction>
#include <QClipboard>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Title expected on every failure message and yes/no question in these tests; each check compares
// messages[].title with it, while success notices carry "Hláška" instead.
const QString kPreruseni = QStringLiteral("Přerušení");

// Reads what the store keeps for a user name in the users' section. A name with no entry yields
// the literal "<chybí>", so a failed check prints that marker instead of a blank value.
QString ulozene(const QString &jmeno)
{
    return app().store->GetSetting(kAppName, kSectionUzivatele, jmeno, QStringLiteral("<chybí>"));
}

// Collects the list's item texts in row order, so comparing with a QStringList such as {"Hlavni",
// "Karel"} checks both the members and their order.
QStringList polozky(const QListWidget *seznam)
{
    QStringList out;
    for (int i = 0; i < seznam->count(); ++i)
        out << seznam->item(i)->text();
    return out;
}

// Selects an item the way a learner does: a real mouse click at the centre of the item's rectangle
// on the viewport, so the dialog's own click and selection handlers run. The item is scrolled into
// view first because visualItemRect of an item outside the viewport lies outside it, and the click
// would miss. A name not in the list fails the check and returns from this helper.
void vybrat(QListWidget *seznam, const QString &jmeno)
{
    const QList<QListWidgetItem *> nalezene = seznam->findItems(jmeno, Qt::MatchExactly);
    QVERIFY2(!nalezene.isEmpty(), qPrintable(jmeno));
    seznam->scrollToItem(nalezene.first());
    QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, seznam->visualItemRect(nalezene.first()).center());
}

// Focus is set first so the field is the focus widget, as after a learner clicks into it;
// keyClicks itself delivers the keys straight to pole either way.
void napsat(QWidget *pole, const QString &text)
{
    pole->setFocus();
    QTest::keyClicks(pole, text);
}

// Every entry of a folder tree, with the bytes of the regular files (a FIFO
// is never opened).
QList<QPair<QString, QByteArray>> soubory(const QString &slozka)
{
    QList<QPair<QString, QByteArray>> out;
    // Hidden and System are included so dot-files and special entries such as FIFOs and symbolic
    // links are listed too; the comparisons in zalozeniOdmitnuto would otherwise miss a FIFO or
    // link left behind.
    QDirIterator it(slozka, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString cesta = it.next();
        // Opening a FIFO for reading blocks until some process opens it for writing, so only
        // regular files are read; every other kind of entry is still listed, with a fixed marker
        // as its content.
        out.append({cesta, entryType(cesta) == EntryType::Regular ? readBytes(cesta) : QByteArray("<not a file>")});
    }
    return out;
}

// Geometry and caption of a control, as the window lays it out.
struct Ovladac {
    const char *jmeno;
    // Position and size in twips; twipsRect converts them to the pixel rectangle the layout is
    // compared against.
    int left, top, width, height;
    const char *text; // caption or text; nullptr: not looked at
};

// Checks each listed control's geometry and caption, then that no caption on the window is
// clipped. The caption is compared by widget kind: a QLabel's text, a QPushButton's text, or for a
// QFrame the text of its child label "lblNapoveda". QLabel derives from QFrame, so the QLabel test
// has to come first; in the other order a plain label would be searched for a help child. A
// control of any other kind, such as a QLineEdit, has no caption compared even when text is given.
void zkontrolovatOvladace(QWidget *okno, const QList<Ovladac> &ovladace)
{
    for (const Ovladac &o : ovladace) {
        // Object names are ASCII, so fromLatin1 rebuilds them exactly; the captions below are
        // UTF-8 because they hold Czech letters.
        QWidget *w = okno->findChild<QWidget *>(QString::fromLatin1(o.jmeno));
        // A missing control fails here and returns from the helper, before its geometry is
        // dereferenced.
        QVERIFY2(w, o.jmeno);
        QCOMPARE(w->geometry(), twipsRect(o.left, o.top, o.width, o.height));
        if (!o.text)
            continue;
        const QString text = QString::fromUtf8(o.text);
        if (auto *l = qobject_cast<QLabel *>(w))
            QCOMPARE(l->text(), text);
        else if (auto *b = qobject_cast<QPushButton *>(w))
            QCOMPARE(b->text(), text);
        else if (auto *r = qobject_cast<QFrame *>(w))
            QCOMPARE(r->findChild<QLabel *>(QStringLiteral("lblNapoveda"))->text(), text);
    }
    // Every caption shows whole at its place, help texts included.
    for (const QLabel *l : okno->findChildren<QLabel *>()) {
        // A label with no text has nothing that could be cut off.
        if (l->text().isEmpty())
            continue;
        // A wrapping label needs the height heightForWidth gives at its present width; a
        // single-line label needs at least the width of its minimumSizeHint. Either failure prints
        // the caption that does not fit.
        if (l->wordWrap())
            QVERIFY2(l->heightForWidth(l->width()) <= l->height(), qPrintable(l->text()));
        else
            QVERIFY2(l->minimumSizeHint().width() <= l->width(), qPrintable(l->text()));
    }
}

} // namespace

// QtTest runs each private slot as one test, with init before and cleanup after it, and feeds the
// rows of a slot named *_data to the slot of the same name, one run per row.
class TstDialogy : public QObject {
    Q_OBJECT

private slots:
    // Without this, closing the last visible dialog in one test could make the application quit
    // while later tests still wait in event loops.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup();

    void vzhledNoveIdentity();
    void vzhledPrepnuti();
    void vzhledSpravy();
    void vzhledHesla();
    void zalozeni();
    void zalozeniOdmitnuto_data();
    void zalozeniOdmitnuto();
    void prepnutiSpatnymASpravnymHeslem();
    void dvojklikNaIdentitu();
    void prepnutiNaHlavni();
    void prepnutiVyradiIdentituBezSouboru();
    void prepnutiKdyzSouborZmizel();
    void seznamDrziVyber();
    void spravaZPrepnuti();
    void odebrani_data();
    void odebrani();
    void odebraniAktualni();
    void odebraniHlavni();
    void odebraniSelze_data();
    void odebraniSelze();
    void poleHesla_data();
    void poleHesla();
    void hesloSeNekopiruje();
    void zdrzeniPoTrechSpatnych();
    void menuAPopisky();
    void odhlaseniZkratkou_data();
    void odhlaseniZkratkou();
    void zapisJmena_data();
    void zapisJmena();

private:
    // Rebuilt in init and destroyed in cleanup, so every test starts from a fresh program and
    // configuration folder.
    std::unique_ptr<TestContext> m_tc;
    // Names emitted by zmenena, in emission order; tests compare the whole list, which checks both
    // that a switch happened and that it was signalled only once.
    QStringList m_zmeny;
    // Tests read the messages recorded on it and queue the answers its questions should get.
    ScriptedPlatform &p() { return m_tc->platform(); }
    // Path of an identity's history file: "Karel" gives programFolder + "/uzivatele/Karel.ide".
    QString souborIdentity(const QString &jmeno) const
    {
        return m_tc->programFolder() + "/uzivatele/" + jmeno + ".ide";
    }
};

// Order matters: the context exists before the signal is connected, the main identity is created
// after it, and the list is cleared again last, so whatever creating "Hlavni" emitted is not
// counted by any test.
void TstDialogy::init()
{
    m_tc = std::make_unique<TestContext>();
    m_zmeny.clear();
    QObject::connect(&aktualniIdentita(), &AktualniIdentita::zmenena,
                     [this](const QString &jmeno) { m_zmeny << jmeno; });
    ZalozHlavniIdentitu();
    m_zmeny.clear();
}

// The clipboard is cleared so a password or MIME data set in one test cannot be pasted in the
// next; the context goes last, after every window of the test is gone.
void TstDialogy::cleanup()
{
    QApplication::clipboard()->clear();
    m_tc.reset();
}

// --- the windows as laid out -----------------------------------------------------------

void TstDialogy::vzhledNoveIdentity()
{
    // Checks the new-identity window's caption, size, layout, limits and drawing.
    frmNovaIdentita dlg;
    QCOMPARE(dlg.windowTitle(), QString("Vytvoření nové identity"));
    QCOMPARE(dlg.size(), twipsSize(4680, 3405));
    zkontrolovatOvladace(&dlg,
                         {{"Picture1", 135, 90, 4470, 915,
                           "Okno pro vytvoření nové identity uživatele. (Po přihlášení bude program automaticky "
                           "ukládat všechny aše napsané testy.)"},
                          {"Label2", 240, 1200, 2415, 255, "Zadejte:"},
                          {"Label3", 240, 1440, 4215, 60, nullptr},
                          {"Label4", 360, 1680, 1575, 255, "Uživatelské jméno:"},
                          {"txtJmeno", 2160, 1680, 2295, 285, nullptr},
                          {"Label5", 360, 2160, 1215, 255, "Heslo:"},
                          {"txtHeslo", 2160, 2160, 2295, 285, nullptr},
                          {"Label6", 240, 2640, 4215, 60, nullptr},
                          {"cmdOK", 720, 2880, 1215, 375, "OK"},
                          {"cmdStorno", 2760, 2880, 1215, 375, "Storno"}});
    // Names take at most 30 characters and passwords 10; zalozeni types exactly 10 to reach that
    // limit.
    QCOMPARE(ovladac<QLineEdit>(&dlg, "txtJmeno")->maxLength(), 30);
    QCOMPARE(ovladac<PoleHesla>(&dlg, "txtHeslo")->maxLength(), 10);
    QCOMPARE(ovladac<PoleHesla>(&dlg, "txtHeslo")->echoMode(), QLineEdit::Password);
    // The mask character comes from the style's SH_LineEdit_PasswordCharacter hint for this very
    // box, so the check asks the style the box actually uses.
    QCOMPARE(ovladac<PoleHesla>(&dlg, "txtHeslo")
                 ->style()
                 ->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, ovladac<PoleHesla>(&dlg, "txtHeslo")),
             int('*'));
    QVERIFY(ovladac<QPushButton>(&dlg, "cmdOK")->isDefault());
    // The window offers no minimize button.
    QVERIFY(!(dlg.windowFlags() & Qt::WindowMinimizeButtonHint));
    // The information picture is drawn.
    QWidget *obrazek = ovladac<QFrame>(&dlg, "Picture1")->findChild<QWidget *>(QStringLiteral("imgInformace"));
    // The picture must exist before it is measured and grabbed below.
    QVERIFY(obrazek);
    QCOMPARE(obrazek->size(), twipsSize(855, 750));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // grab renders the widget itself, so the test does not depend on what the desktop shows on top
    // of the window.
    const QImage kresba = obrazek->grab().toImage();
    // Every third pixel in both directions is sampled; more than three distinct colours means an
    // image was drawn, not a flat fill with a border.
    QSet<QRgb> barvy;
    for (int y = 0; y < kresba.height(); y += 3)
        for (int x = 0; x < kresba.width(); x += 3)
            barvy.insert(kresba.pixel(x, y));
    QVERIFY(barvy.size() > 3);
}

void TstDialogy::vzhledPrepnuti()
{
    // Checks the switch window as it opens with only "Hlavni" present, which init created.
    frmPrepnoutIde dlg{aktualniIdentita()};
    QCOMPARE(dlg.windowTitle(), QString("Přepnout identitu ..."));
    QCOMPARE(dlg.size(), twipsSize(4635, 4305));
    zkontrolovatOvladace(&dlg,
                         {{"Picture1", 75, 120, 4485, 945,
                           "Okno pro přepnutí identity uživatele s příslušným heslem. Po přihlášení se "
                           "výsledky testů budou automaticky ukládat do Vaší identity. Pomocí 'Správa "
                           "identit' můžete editovat uživatele."},
                          {"Label1", 120, 1200, 2055, 255, "Identita uživatele:"},
                          {"lstIdentita", 120, 1440, 4335, 1425, nullptr},
                          {"Label2", 150, 3210, 1095, 375, "Zadejte heslo:"},
                          {"txtHeslo", 1440, 3120, 3015, 285, nullptr},
                          {"Label3", 120, 3600, 4335, 60, nullptr},
                          {"cmdSpravaIdentit", 105, 3840, 1455, 375, "&Správa identit"},
                          {"cmdOK", 2160, 3840, 1095, 375, "OK"},
                          {"cmdStorno", 3360, 3840, 1095, 375, "Storno"}});
    // The password label and box stay disabled until an identity with a password is selected.
    QVERIFY(!ovladac<QLabel>(&dlg, "Label2")->isEnabled());
    QVERIFY(!ovladac<PoleHesla>(&dlg, "txtHeslo")->isEnabled());
    QCOMPARE(ovladac<PoleHesla>(&dlg, "txtHeslo")->echoMode(), QLineEdit::Password);
    QVERIFY(ovladac<QPushButton>(&dlg, "cmdOK")->isDefault());
    QCOMPARE(polozky(ovladac<QListWidget>(&dlg, "lstIdentita")), QStringList{"Hlavni"});
    // Nothing is selected when the window opens.
    QVERIFY(dlg.vybranaIdentita().isEmpty());
}

void TstDialogy::vzhledSpravy()
{
    // Checks the management window's layout, its disabled remove button, its centring and Esc.
    frmSpravaIdentit dlg{aktualniIdentita()};
    QCOMPARE(dlg.windowTitle(), QString("Správce identit ..."));
    QCOMPARE(dlg.size(), twipsSize(5220, 3975));
    zkontrolovatOvladace(&dlg,
                         {{"Picture1", 105, 60, 5040, 945,
                           "Pomocí tlačítka 'Přidat identitu' můžete vytvořit novou uživatelskou identitu. "
                           "Pomocí tlačítka 'Odebrat' můžete identitu odstranit."},
                          {"Label1", 120, 1080, 2055, 255, "Název uživatele:"},
                          {"Label4", 120, 1275, 5055, 60, nullptr},
                          {"lstIdentity", 120, 1440, 3015, 1620, nullptr},
                          {"Command1", 3360, 1440, 1695, 375, "&Přidat identitu"},
                          {"cmdOdebrat", 3360, 2040, 1695, 375, "&Odebrat identitu"},
                          {"Label2", 120, 3240, 5055, 60, nullptr},
                          {"cmdOK", 3360, 3480, 1695, 375, "Zavřít"}});
    // Removing needs a selected identity; none is selected on opening.
    QVERIFY(!ovladac<QPushButton>(&dlg, "cmdOdebrat")->isEnabled());
    // It centres itself.
    const QSize obrazovka = p().ScreenSize();
    QCOMPARE(dlg.pos(),
             QPoint(twipsToPx(obrazovka.width() / 2 - pxToTwips(dlg.width()) / 2),
                    twipsToPx(obrazovka.height() / 2 - pxToTwips(dlg.height()) / 2)));
    // "Zavřít" is the cancel button: Esc closes.
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Esc only closes because "Zavřít" is the dialog's cancel button.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QVERIFY(!dlg.isVisible());
}

void TstDialogy::vzhledHesla()
{
    // Checks the password prompt's layout and what zeptat returns for each way of closing it.
    frmHeslo dlg;
    QCOMPARE(dlg.windowTitle(), QString("Ověření"));
    QCOMPARE(dlg.size(), twipsSize(4290, 1560));
    zkontrolovatOvladace(&dlg,
                         {{"Label1", 390, 225, 2055, 255, "Zadejte uživatelské heslo:"},
                          {"txtHeslo", 360, 480, 3495, 285, nullptr},
                          {"cmdOK", 720, 1080, 1215, 375, "OK"},
                          {"cmdStorno", 2400, 1080, 1335, 375, "Storno"}});
    // The prompt accepts up to 30 characters, more than the 10 allowed when an identity is
    // created.
    QCOMPARE(ovladac<PoleHesla>(&dlg, "txtHeslo")->maxLength(), 30);
    QCOMPARE(ovladac<PoleHesla>(&dlg, "txtHeslo")->echoMode(), QLineEdit::Password);

    // OK gives the text; Storno, Esc and the close box give nothing.
    std::optional<QString> odpoved;
    {
        // Kept in its own block so this PriModalnim is destroyed before the loop's windows open.
        PriModalnim<frmHeslo> ok([](frmHeslo *h) {
            QTest::keyClicks(ovladac<PoleHesla>(h, "txtHeslo"), "abc");
            QTest::keyClick(ovladac<PoleHesla>(h, "txtHeslo"), Qt::Key_Return);
        });
        odpoved = frmHeslo::zeptat(nullptr);
    }
    QCOMPARE(odpoved, std::optional<QString>("abc"));
    // zpusob 0 clicks Storno, 1 presses Esc, 2 closes the window; each must yield an empty
    // optional even though text was typed.
    for (int zpusob = 0; zpusob < 3; ++zpusob) {
        PriModalnim<frmHeslo> zrusit([zpusob](frmHeslo *h) {
            QTest::keyClicks(ovladac<PoleHesla>(h, "txtHeslo"), "abc");
            if (zpusob == 0)
                ovladac<QPushButton>(h, "cmdStorno")->click();
            else if (zpusob == 1)
                QTest::keyClick(h, Qt::Key_Escape);
            else
                h->close();
        });
        QCOMPARE(frmHeslo::zeptat(nullptr), std::optional<QString>());
    }
}

// --- creating ------------------------------------------------------------------------------

void TstDialogy::zalozeni()
{
    // Exactly ten characters, the box's maxLength, so all of them are accepted and masked.
    const QString heslo = QStringLiteral("Tajne7Kz_9");
    frmNovaIdentita dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    napsat(ovladac<QLineEdit>(&dlg, "txtJmeno"), "Karel");
    napsat(ovladac<PoleHesla>(&dlg, "txtHeslo"), heslo);
    // Ten characters typed show as ten asterisks.
    QCOMPARE(ovladac<PoleHesla>(&dlg, "txtHeslo")->displayText(), QString(10, '*'));
    QTest::mouseClick(ovladac<QPushButton>(&dlg, "cmdOK"), Qt::LeftButton);
    // The window may close after the event loop runs, so the check retries instead of looking
    // once.
    QTRY_VERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(p().messageTexts(), QStringList{"Vše proběhlo v pořádku"});
    QCOMPARE(p().messages[0].title, QString("Hláška"));
    QCOMPARE(p().messages[0].icon, MsgIcon::Information);

    // The new name joins the list after "Hlavni".
    QCOMPARE(SeznamIdentit(), (QStringList{"Hlavni", "Karel"}));
    QVERIFY(QFileInfo(souborIdentity("Karel")).isFile());
    // Creating an identity leaves an empty history file in the users' folder.
    QCOMPARE(QFileInfo(souborIdentity("Karel")).size(), 0);
    // The store holds a hash of the password, not the text; the failure message shows what was
    // stored.
    QVERIFY2(jeHashHesla(ulozene("Karel")), qPrintable(ulozene("Karel")));
    QVERIFY(OverHeslo("Karel", heslo));
    // Creating an identity does not switch to it, and no zmenena is emitted.
    QCOMPARE(aktualniIdentita().jmeno(), QString("Hlavni"));
    QVERIFY(m_zmeny.isEmpty());
    // The password is nowhere in the clear: not in the store, not on disk.
    for (const auto &[cesta, bajty] : soubory(m_tc->configFolder()) + soubory(m_tc->programFolder())) {
        QVERIFY2(!bajty.contains(heslo.toUtf8()), qPrintable(cesta));
        QVERIFY2(!bajty.contains(encodeCp1250(heslo)), qPrintable(cesta));
    }
    // The box is emptied once the window has used the password.
    QVERIFY(ovladac<PoleHesla>(&dlg, "txtHeslo")->text().isEmpty());
}

void TstDialogy::zalozeniOdmitnuto_data()
{
    // Each row names what is typed, what is set up first, and the expected message and icon.
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<QString>("heslo");
    QTest::addColumn<QString>("priprava"); // what the test sets up first
    QTest::addColumn<QString>("zprava");   // from its start
    QTest::addColumn<int>("ikona");
    // An empty name or an empty password is refused before anything else is looked at.
    QTest::newRow("no name") << ""
                             << "x"
                             << ""
                             << "Políčko Uživatele nebo Hesla není zadáno" << int(MsgIcon::Warning);
    QTest::newRow("no password") << "Eva"
                                 << ""
                                 << ""
                                 << "Políčko Uživatele nebo Hesla není zadáno" << int(MsgIcon::Warning);
    QTest::newRow("name exists") << "Karel"
                                 << "x"
                                 << "Karel"
                                 << "Uživatelské jméno již existuje, zadejte prosím jiné" << int(MsgIcon::Warning);
    // Names are compared regardless of case: "KAREL" is refused while "Karel" exists.
    QTest::newRow("name exists in another case")
        << "KAREL"
        << "x"
        << "Karel"
        << "Uživatelské jméno již existuje, zadejte prosím jiné" << int(MsgIcon::Warning);
    // The main identity is there from init, so "hlavni" in any case is taken.
    QTest::newRow("Hlavni") << "hlavni"
                            << "x"
                            << ""
                            << "Uživatelské jméno již existuje, zadejte prosím jiné" << int(MsgIcon::Warning);
    // A name that cannot be a file name is refused with a warning.
    QTest::newRow("characters a file name cannot hold") << "a/b"
                                                        << "x"
                                                        << ""
                                                        << "Uživatelské jméno obsahuje" << int(MsgIcon::Warning);
    // A history file with tests under a name that has no identity is refused, so creation does not
    // take over those tests.
    QTest::newRow("history of that name holds tests") << "Jana"
                                                      << "x"
                                                      << "history"
                                                      << "Soubor s historií" << int(MsgIcon::Error);
    // The remaining rows fail in the file system or the store and carry an error icon instead of a
    // warning.
    QTest::newRow("users' folder missing") << "Eva"
                                           << "x"
                                           << "no folder"
                                           << "Složka pro historie uživatelů" << int(MsgIcon::Error);
    QTest::newRow("a FIFO in the file's place") << "Eva"
                                                << "x"
                                                << "fifo"
                                                << "Soubor historie" << int(MsgIcon::Error);
    QTest::newRow("a link in the file's place") << "Eva"
                                                << "x"
                                                << "link"
                                                << "Soubor historie" << int(MsgIcon::Error);
    QTest::newRow("settings cannot be written") << "Eva"
                                                << "x"
                                                << "store"
                                                << "Nastavení nelze uložit" << int(MsgIcon::Error);
}

// Sets up one failure, submits the form, and checks the message, that nothing changed, and that
// Storno still closes.
void TstDialogy::zalozeniOdmitnuto()
{
    // Each failure says what failed, changes nothing and keeps the window open.
    QFETCH(QString, jmeno);
    QFETCH(QString, heslo);
    QFETCH(QString, priprava);
    QFETCH(QString, zprava);
    QFETCH(int, ikona);
    // An existing Karel whose history holds tests; a clash must not empty that file.
    if (priprava == "Karel") {
        QVERIFY(ZalozIdentitu("Karel", "k"));
        QVERIFY(writeBytes(souborIdentity("Karel"), "Karlovy testy"));
    } else if (priprava == "history") {
        // Jana's history file exists with content although Jana is no identity.
        QVERIFY(writeBytes(souborIdentity("Jana"), "Janiny testy"));
    } else if (priprava == "no folder") {
        // The users' folder is removed, so no history file can be created.
        QVERIFY(QDir(m_tc->programFolder() + "/uzivatele").removeRecursively());
    } else if (priprava == "fifo") {
        // A FIFO sits at Eva's history path.
        QVERIFY(::mkfifo(QFile::encodeName(souborIdentity("Eva")).constData(), 0644) == 0);
    } else if (priprava == "link") {
        // A symbolic link at Eva's path points to a file in the program folder.
        QVERIFY(QFile::link(m_tc->programFolder() + "/jinde.txt", souborIdentity("Eva")));
    } else if (priprava == "store") {
        // The settings file is replaced by a folder with an entry inside it, so the store cannot
        // write it; a new SettingsStore on the configuration folder replaces the context's store,
        // so the next writes go through a store that meets the folder.
        const QString nastaveni = app().store->fileFor(kAppName);
        QVERIFY(QFile::remove(nastaveni));
        QVERIFY(QDir().mkpath(nastaveni + "/zabrano"));
        m_tc->ctx().store = std::make_unique<SettingsStore>(m_tc->configFolder());
    }
    // Names and files are captured before the attempt so the checks below prove the failure left
    // both untouched.
    const QStringList predtim = SeznamIdentit();
    const auto souboryPredtim = soubory(m_tc->programFolder());

    frmNovaIdentita dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    napsat(ovladac<QLineEdit>(&dlg, "txtJmeno"), jmeno);
    napsat(ovladac<PoleHesla>(&dlg, "txtHeslo"), heslo);
    ovladac<QPushButton>(&dlg, "cmdOK")->click();
    // The check may run in the background; waiting for pracuje to turn false ensures it ended
    // before its messages are counted.
    QTRY_VERIFY(!dlg.pracuje());
    // Exactly one message: the failure says what failed once and asks nothing.
    QTRY_COMPARE(p().messages.size(), 1);
    QVERIFY2(p().messages[0].text.startsWith(zprava), qPrintable(p().messages[0].text));
    QCOMPARE(p().messages[0].title, kPreruseni);
    QCOMPARE(int(p().messages[0].icon), ikona);
    // The history message also names the file, with native separators.
    if (priprava == "history")
        QVERIFY2(p().messages[0].text.contains(QDir::toNativeSeparators(souborIdentity("Jana"))),
                 qPrintable(p().messages[0].text));
    QVERIFY(dlg.isVisible());
    QCOMPARE(SeznamIdentit(), predtim);
    // The whole program folder compares equal, FIFO marker and link included.
    QCOMPARE(soubory(m_tc->programFolder()), souboryPredtim);
    // Storno closes it with nothing created.
    ovladac<QPushButton>(&dlg, "cmdStorno")->click();
    QVERIFY(!dlg.isVisible());
    QCOMPARE(SeznamIdentit(), predtim);
}

// --- switching ------------------------------------------------------------------------------

void TstDialogy::prepnutiSpatnymASpravnymHeslem()
{
    // Karel's password is "kolo"; "KOLO" differs only in case and must be refused.
    QVERIFY(ZalozIdentitu("Karel", "kolo"));
    frmPrepnoutIde dlg{aktualniIdentita()};
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(polozky(ovladac<QListWidget>(&dlg, "lstIdentita")), (QStringList{"Hlavni", "Karel"}));
    vybrat(ovladac<QListWidget>(&dlg, "lstIdentita"), "Karel");
    // Selecting a protected identity enables the password label and box and moves focus into the
    // box.
    QVERIFY(ovladac<QLabel>(&dlg, "Label2")->isEnabled());
    QVERIFY(ovladac<PoleHesla>(&dlg, "txtHeslo")->isEnabled());
    QVERIFY(ovladac<PoleHesla>(&dlg, "txtHeslo")->hasFocus());

    QTest::keyClicks(ovladac<PoleHesla>(&dlg, "txtHeslo"), "KOLO");
    QTest::keyClick(ovladac<PoleHesla>(&dlg, "txtHeslo"), Qt::Key_Return);
    // The box keeps no copy while the password is checked.
    QVERIFY(ovladac<PoleHesla>(&dlg, "txtHeslo")->text().isEmpty());
    QTRY_VERIFY(!dlg.pracuje());
    // A wrong password warns, keeps the window open and the current identity, returns focus to the
    // box and keeps the selection.
    QCOMPARE(p().messageTexts(), QStringList{"zadali ste špatné heslo uživatele"});
    QCOMPARE(p().messages[0].icon, MsgIcon::Warning);
    QCOMPARE(p().messages[0].title, kPreruseni);
    QVERIFY(dlg.isVisible());
    QCOMPARE(aktualniIdentita().jmeno(), QString("Hlavni"));
    QVERIFY(ovladac<PoleHesla>(&dlg, "txtHeslo")->hasFocus());
    QCOMPARE(dlg.vybranaIdentita(), QString("Karel"));

    // The right password, typed at once, works.
    QTest::keyClicks(ovladac<PoleHesla>(&dlg, "txtHeslo"), "kolo");
    ovladac<QPushButton>(&dlg, "cmdOK")->click();
    QTRY_VERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(aktualniIdentita().jmeno(), QString("Karel"));
    // The switch emits zmenena once, with the new name.
    QCOMPARE(m_zmeny, QStringList{"Karel"});
    // Success adds no message to the one from the wrong password.
    QCOMPARE(p().messages.size(), 1);
}

// Double-clicks Karel, then Hlavni in a second window.
void TstDialogy::dvojklikNaIdentitu()
{
    // A double-click on a protected identity moves to its password box: the
    // empty box is not sent, no wrong password is counted. On the main
    // identity it switches at once.
    QVERIFY(ZalozIdentitu("Karel", "kolo"));
    frmPrepnoutIde dlg{aktualniIdentita()};
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Finds the item by exact text, then double-clicks at its centre.
    auto dvojklik = [&](const QString &jmeno) {
        const QList<QListWidgetItem *> polozka
            = ovladac<QListWidget>(&dlg, "lstIdentita")->findItems(jmeno, Qt::MatchExactly);
        QCOMPARE(polozka.size(), 1);
        const QPoint kde = ovladac<QListWidget>(&dlg, "lstIdentita")->visualItemRect(polozka[0]).center();
        // A double-click: the first click's press and release, then the second.
        QTest::mouseClick(ovladac<QListWidget>(&dlg, "lstIdentita")->viewport(), Qt::LeftButton, {}, kde);
        QTest::mouseDClick(ovladac<QListWidget>(&dlg, "lstIdentita")->viewport(), Qt::LeftButton, {}, kde);
    };
    int dvojkliku = 0;
    // Counting itemDoubleClicked proves the double-click reached the list, so the checks below are
    // not passing only because nothing happened.
    connect(ovladac<QListWidget>(&dlg, "lstIdentita"), &QListWidget::itemDoubleClicked, [&] { ++dvojkliku; });
    dvojklik("Karel");
    QCOMPARE(dvojkliku, 1);
    QVERIFY(!dlg.pracuje());
    QVERIFY(p().messages.isEmpty());
    // The empty box was not sent, so no wrong password was counted.
    QCOMPARE(aktualniIdentita().spatnaHeslaZaSebou, 0);
    QVERIFY(dlg.isVisible());
    QVERIFY(ovladac<PoleHesla>(&dlg, "txtHeslo")->isEnabled());
    QVERIFY(ovladac<PoleHesla>(&dlg, "txtHeslo")->hasFocus());
    QCOMPARE(aktualniIdentita().jmeno(), QString("Hlavni"));
    // The password then switches as usual.
    QTest::keyClicks(ovladac<PoleHesla>(&dlg, "txtHeslo"), "kolo");
    QTest::keyClick(ovladac<PoleHesla>(&dlg, "txtHeslo"), Qt::Key_Return);
    QTRY_VERIFY(!dlg.isVisible());
    QCOMPARE(aktualniIdentita().jmeno(), QString("Karel"));

    // A fresh switch window opened under Karel, for the double-click on the main identity.
    frmPrepnoutIde zpet{aktualniIdentita()};
    zpet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&zpet));
    const QList<QListWidgetItem *> hlavni
        = ovladac<QListWidget>(&zpet, "lstIdentita")->findItems("Hlavni", Qt::MatchExactly);
    QCOMPARE(hlavni.size(), 1);
    dvojkliku = 0;
    connect(ovladac<QListWidget>(&zpet, "lstIdentita"), &QListWidget::itemDoubleClicked, [&] { ++dvojkliku; });
    const QPoint kde = ovladac<QListWidget>(&zpet, "lstIdentita")->visualItemRect(hlavni[0]).center();
    QTest::mouseClick(ovladac<QListWidget>(&zpet, "lstIdentita")->viewport(), Qt::LeftButton, {}, kde);
    QTest::mouseDClick(ovladac<QListWidget>(&zpet, "lstIdentita")->viewport(), Qt::LeftButton, {}, kde);
    QCOMPARE(dvojkliku, 1);
    // "Hlavni" needs no password, so the double-click switches and closes the window at once, with
    // no message.
    QVERIFY(!zpet.isVisible());
    QCOMPARE(aktualniIdentita().jmeno(), QString("Hlavni"));
    QVERIFY(p().messages.isEmpty());
}

void TstDialogy::prepnutiNaHlavni()
{
    // Starts under Karel and clears the list, so only the switch back is recorded.
    QVERIFY(ZalozIdentitu("Karel", "kolo"));
    PrepniIdentitu("Karel");
    m_zmeny.clear();
    frmPrepnoutIde dlg{aktualniIdentita()};
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    vybrat(ovladac<QListWidget>(&dlg, "lstIdentita"), "Karel");
    // Text typed for Karel is left in the box when "Hlavni" is selected.
    QTest::keyClicks(ovladac<PoleHesla>(&dlg, "txtHeslo"), "abc");
    vybrat(ovladac<QListWidget>(&dlg, "lstIdentita"), "Hlavni");
    QVERIFY(!ovladac<QLabel>(&dlg, "Label2")->isEnabled());
    QVERIFY(!ovladac<PoleHesla>(&dlg, "txtHeslo")->isEnabled());
    // The switch to "Hlavni" checks no password, so the window is already closed when click
    // returns; no retry is needed.
    ovladac<QPushButton>(&dlg, "cmdOK")->click();
    QVERIFY(!dlg.isVisible());
    QCOMPARE(aktualniIdentita().jmeno(), QString("Hlavni"));
    QCOMPARE(m_zmeny, QStringList{"Hlavni"});
    QVERIFY(p().messages.isEmpty());
}

// Of three identities, B's history file is deleted.
void TstDialogy::prepnutiVyradiIdentituBezSouboru()
{
    for (const char *jmeno : {"A", "B", "C"})
        QVERIFY(ZalozIdentitu(jmeno, "x"));
    QVERIFY(QFile::remove(souborIdentity("B")));
    // Building the switch window drops B from its list and from the store; the window is never
    // shown.
    frmPrepnoutIde dlg{aktualniIdentita()};
    QCOMPARE(polozky(ovladac<QListWidget>(&dlg, "lstIdentita")), (QStringList{"Hlavni", "A", "C"}));
    QCOMPARE(SeznamIdentit(), (QStringList{"Hlavni", "A", "C"}));
}

// Karel's file is deleted after selection and before OK.
void TstDialogy::prepnutiKdyzSouborZmizel()
{
    // The file goes while the window is open: the right password changes
    // nothing and the window stays.
    QVERIFY(ZalozIdentitu("Karel", "kolo"));
    frmPrepnoutIde dlg{aktualniIdentita()};
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    vybrat(ovladac<QListWidget>(&dlg, "lstIdentita"), "Karel");
    QVERIFY(QFile::remove(souborIdentity("Karel")));
    QTest::keyClicks(ovladac<PoleHesla>(&dlg, "txtHeslo"), "kolo");
    ovladac<QPushButton>(&dlg, "cmdOK")->click();
    // The right password finds no file: no switch, no message, and the window stays open.
    QTRY_VERIFY(!dlg.pracuje());
    QVERIFY(dlg.isVisible());
    QVERIFY(p().messages.isEmpty());
    QCOMPARE(aktualniIdentita().jmeno(), QString("Hlavni"));
}

// Selects Eva, then forces repeated painting before and after a wrong password.
void TstDialogy::seznamDrziVyber()
{
    // Painting does not refill the list: the selection stays what the learner
    // chose, before and after a message box.
    QVERIFY(ZalozIdentitu("Karel", "kolo"));
    QVERIFY(ZalozIdentitu("Eva", "eva"));
    frmPrepnoutIde dlg{aktualniIdentita()};
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    vybrat(ovladac<QListWidget>(&dlg, "lstIdentita"), "Eva");
    // repaint paints at once, and processEvents handles anything the painting posted, five times
    // over.
    for (int i = 0; i < 5; ++i) {
        dlg.repaint();
        ovladac<QListWidget>(&dlg, "lstIdentita")->viewport()->repaint();
        QCoreApplication::processEvents();
    }
    QCOMPARE(dlg.vybranaIdentita(), QString("Eva"));
    QTest::keyClicks(ovladac<PoleHesla>(&dlg, "txtHeslo"), "spatne");
    ovladac<QPushButton>(&dlg, "cmdOK")->click();
    // A wrong password shows a message box; the selection must survive it and a repaint after it.
    QTRY_VERIFY(!dlg.pracuje());
    dlg.repaint();
    QCoreApplication::processEvents();
    QCOMPARE(dlg.vybranaIdentita(), QString("Eva"));
    // The list keeps its order, Eva last, as created.
    QCOMPARE(polozky(ovladac<QListWidget>(&dlg, "lstIdentita")), (QStringList{"Hlavni", "Karel", "Eva"}));
}

// Adds Zdena through the management window opened from the switch window.
void TstDialogy::spravaZPrepnuti()
{
    // "Správa identit" from the switch window: an identity added there is in
    // the list afterwards, and the selection is kept.
    QVERIFY(ZalozIdentitu("Karel", "kolo"));
    frmPrepnoutIde dlg{aktualniIdentita()};
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    vybrat(ovladac<QListWidget>(&dlg, "lstIdentita"), "Karel");
    bool pridano = false;
    // The outer lambda works in the management window opened by cmdSpravaIdentit; the inner one in
    // the new-identity window that Command1 opens from it.
    PriModalnim<frmSpravaIdentit> sprava([&](frmSpravaIdentit *s) {
        PriModalnim<frmNovaIdentita> nova([&](frmNovaIdentita *n) {
            QTest::keyClicks(ovladac<QLineEdit>(n, "txtJmeno"), "Zdena");
            QTest::keyClicks(ovladac<PoleHesla>(n, "txtHeslo"), "z");
            ovladac<QPushButton>(n, "cmdOK")->click();
        });
        ovladac<QPushButton>(s, "Command1")->click();
        // Read after Command1's click returns, once the new-identity window has closed.
        pridano = nova.probehlo();
        QCOMPARE(polozky(ovladac<QListWidget>(s, "lstIdentity")), (QStringList{"Hlavni", "Karel", "Zdena"}));
        // After an identity is added, nothing is selected, so removing stays disabled.
        QVERIFY(!ovladac<QPushButton>(s, "cmdOdebrat")->isEnabled());
        ovladac<QPushButton>(s, "cmdOK")->click();
    });
    // The click returns only after the management window has closed.
    ovladac<QPushButton>(&dlg, "cmdSpravaIdentit")->click();
    QVERIFY(sprava.probehlo());
    QVERIFY(pridano);
    // The switch window's list shows Zdena, while the selection and enabled password box for Karel
    // remain.
    QCOMPARE(polozky(ovladac<QListWidget>(&dlg, "lstIdentita")), (QStringList{"Hlavni", "Karel", "Zdena"}));
    QCOMPARE(dlg.vybranaIdentita(), QString("Karel"));
    QVERIFY(ovladac<PoleHesla>(&dlg, "txtHeslo")->isEnabled());
}

// --- managing and removing -----------------------------------------------------------------

void TstDialogy::odebrani_data()
{
    // "<storno>" is a marker the test checks for, not text that is typed.
    QTest::addColumn<QString>("heslo"); // "<storno>": the prompt is cancelled
    QTest::addColumn<int>("odpoved");   // to the question
    QTest::addColumn<QStringList>("zpravy");
    QTest::addColumn<bool>("odebrano");
    QTest::newRow("Storno") << "<storno>" << int(MsgAnswer::Yes) << QStringList() << false;
    // "KOLO" is wrong only in case and is refused.
    QTest::newRow("wrong password") << "KOLO" << int(MsgAnswer::Yes) << QStringList{"Zadali ste špatné heslo"} << false;
    // The question shown for Karel once his password is right.
    const QString otazka = QStringLiteral("Opravdu chcete smazat uzivatele 'Karel'?. Tím ztratíte všechny napsané "
                                          "testy tohoto uživatele.");
    QTest::newRow("No") << "kolo" << int(MsgAnswer::No) << QStringList{otazka} << false;
    // After Yes the question is followed by the success notice, whose two lines are joined by CR
    // LF.
    QTest::newRow("Yes") << "kolo" << int(MsgAnswer::Yes)
                         << QStringList{otazka, "Vše proběhlo v pořádku\r\nUzivatel 'Karel' je odstraněn"} << true;
}

// Removes Karel with the row's password and answer, while Eva must survive every row.
void TstDialogy::odebrani()
{
    QFETCH(QString, heslo);
    QFETCH(int, odpoved);
    QFETCH(QStringList, zpravy);
    QFETCH(bool, odebrano);
    QVERIFY(ZalozIdentitu("Karel", "kolo"));
    QVERIFY(ZalozIdentitu("Eva", "eva"));
    // Karel's history holds tests, so the file's disappearance below is the removal's doing.
    QVERIFY(writeBytes(souborIdentity("Karel"), "Karlovy testy"));
    // The answer is queued before the question is asked; the scripted platform hands it to the
    // yes/no message.
    p().answers.enqueue(MsgAnswer(odpoved));

    frmSpravaIdentit dlg{aktualniIdentita()};
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    vybrat(ovladac<QListWidget>(&dlg, "lstIdentity"), "Karel");
    QVERIFY(ovladac<QPushButton>(&dlg, "cmdOdebrat")->isEnabled());
    PriModalnim<frmHeslo> prompt([&](frmHeslo *h) {
        // The selection changing while the prompt is open does not change
        // which identity is removed.
        ovladac<QListWidget>(&dlg, "lstIdentity")->setCurrentRow(2);
        if (heslo == "<storno>") {
            ovladac<QPushButton>(h, "cmdStorno")->click();
            return;
        }
        QTest::keyClicks(ovladac<PoleHesla>(h, "txtHeslo"), heslo);
        ovladac<QPushButton>(h, "cmdOK")->click();
    });
    // The click returns after the prompt closes; probehlo confirms the lambda ran.
    ovladac<QPushButton>(&dlg, "cmdOdebrat")->click();
    QVERIFY(prompt.probehlo());
    QTRY_VERIFY(!dlg.pracuje());
    QCOMPARE(p().messageTexts(), zpravy);
    // A single message without the right password is the wrong-password warning.
    if (zpravy.size() == 1 && heslo != "kolo") {
        QCOMPARE(p().messages[0].icon, MsgIcon::Warning);
        QCOMPARE(p().messages[0].title, kPreruseni);
    }
    // With the right password, the first message is the Yes/No question with no icon.
    if (zpravy.size() >= 1 && heslo == "kolo") {
        QCOMPARE(p().messages[0].icon, MsgIcon::None);
        QCOMPARE(p().messages[0].buttons, MsgButtons::YesNo);
        QCOMPARE(p().messages[0].title, kPreruseni);
    }
    // A completed removal ends with an information notice.
    if (odebrano) {
        QCOMPARE(p().messages[1].title, QString("Hláška"));
        QCOMPARE(p().messages[1].icon, MsgIcon::Information);
    }
    // The store entry and the history file go together or stay together.
    QCOMPARE(ExistujeIdentita("Karel"), !odebrano);
    QCOMPARE(QFile::exists(souborIdentity("Karel")), !odebrano);
    QVERIFY(ExistujeIdentita("Eva"));
    const QStringList zbyva = odebrano ? QStringList{"Hlavni", "Eva"} : QStringList{"Hlavni", "Karel", "Eva"};
    QCOMPARE(polozky(ovladac<QListWidget>(&dlg, "lstIdentity")), zbyva);
    // A cancelled prompt and a wrong password leave the button disabled.
    if (heslo == "<storno>" || heslo == "KOLO")
        QVERIFY(!ovladac<QPushButton>(&dlg, "cmdOdebrat")->isEnabled());
    QVERIFY(dlg.isVisible());
}

// Removing the current identity switches back to "Hlavni" and signals it once.
void TstDialogy::odebraniAktualni()
{
    QVERIFY(ZalozIdentitu("Karel", "kolo"));
    PrepniIdentitu("Karel");
    m_zmeny.clear();
    p().answers.enqueue(MsgAnswer::Yes);
    frmSpravaIdentit dlg{aktualniIdentita()};
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    vybrat(ovladac<QListWidget>(&dlg, "lstIdentity"), "Karel");
    PriModalnim<frmHeslo> prompt([](frmHeslo *h) {
        QTest::keyClicks(ovladac<PoleHesla>(h, "txtHeslo"), "kolo");
        ovladac<QPushButton>(h, "cmdOK")->click();
    });
    ovladac<QPushButton>(&dlg, "cmdOdebrat")->click();
    QTRY_VERIFY(!dlg.pracuje());
    // value(1) gives an empty string when there is no second message, so a missing notice fails
    // the comparison and does not index past the end.
    QCOMPARE(p().messageTexts().value(1), QString("Vše proběhlo v pořádku\r\nUzivatel 'Karel' je odstraněn"));
    QCOMPARE(aktualniIdentita().jmeno(), QString("Hlavni"));
    QCOMPARE(m_zmeny, QStringList{"Hlavni"});
}

// Tries to remove "Hlavni" twice, without and with a file of that name.
void TstDialogy::odebraniHlavni()
{
    // The main identity has no file: removing it ends at the file check.
    frmSpravaIdentit dlg{aktualniIdentita()};
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    vybrat(ovladac<QListWidget>(&dlg, "lstIdentity"), "Hlavni");
    // OK with an empty password box.
    PriModalnim<frmHeslo> prompt([](frmHeslo *h) { ovladac<QPushButton>(h, "cmdOK")->click(); });
    ovladac<QPushButton>(&dlg, "cmdOdebrat")->click();
    QTRY_VERIFY(!dlg.pracuje());
    QCOMPARE(p().messageTexts(), QStringList{"Soubor nejspíš neexistuje nebo je poškozen!!"});
    QCOMPARE(p().messages[0].icon, MsgIcon::Error);
    QCOMPARE(p().messages[0].title, kPreruseni);
    QVERIFY(ExistujeIdentita("Hlavni"));
    // Even with a file of that name, "Hlavni" is never removed.
    QVERIFY(writeBytes(souborIdentity("Hlavni"), ""));
    p().answers.enqueue(MsgAnswer::Yes);
    PriModalnim<frmHeslo> znovu([](frmHeslo *h) { ovladac<QPushButton>(h, "cmdOK")->click(); });
    vybrat(ovladac<QListWidget>(&dlg, "lstIdentity"), "Hlavni");
    ovladac<QPushButton>(&dlg, "cmdOdebrat")->click();
    QTRY_VERIFY(!dlg.pracuje());
    // One message from the first attempt and two more from the second, the last an error.
    QCOMPARE(p().messages.size(), 3);
    QCOMPARE(p().messages[2].title, kPreruseni);
    QCOMPARE(p().messages[2].icon, MsgIcon::Error);
    QVERIFY(ExistujeIdentita("Hlavni"));
    // "Hlavni" is still listed and still the only identity.
    QCOMPARE(polozky(ovladac<QListWidget>(&dlg, "lstIdentity")), QStringList{"Hlavni"});
}

void TstDialogy::odebraniSelze_data()
{
    QTest::addColumn<QString>("pricina");
    QTest::addColumn<QString>("zprava");
    // Whether Karel's history file still exists after the failure.
    QTest::addColumn<bool>("souborZustal");
    QTest::newRow("file cannot be deleted") << "immutable file"
                                            << "Soubor historie" << true;
    QTest::newRow("settings cannot be written") << "store"
                                                << "Soubor historie" << false;
}

// Makes removal fail at deleting the file, or at writing the store after it.
void TstDialogy::odebraniSelze()
{
    // A removal that cannot be done says what failed, keeps the store's entry
    // and the window open. The file goes first: when its entry cannot follow,
    // the message says that the tests are gone but the entry stayed.
    QFETCH(QString, pricina);
    QFETCH(QString, zprava);
    QFETCH(bool, souborZustal);
    QVERIFY(ZalozIdentitu("Karel", "kolo"));
    const QString slozka = m_tc->programFolder() + "/uzivatele";
    // Root deletes files in any folder: an immutable file stops it too.
    const bool root = ::geteuid() == 0;
    // Its destructor removes the immutable flag on the way out of the test, on failure and skip
    // too, so the file can be deleted afterwards.
    struct Odemknout {
        QString soubor;
        ~Odemknout()
        {
            if (!soubor.isEmpty())
                QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), soubor});
        }
    } odemknout;
    if (pricina == "immutable file") {
        if (root) {
            // chattr fails where the file system keeps no such flag; the row is then skipped.
            if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), souborIdentity("Karel")}) != 0)
                QSKIP("this file system keeps no immutable files");
            odemknout.soubor = souborIdentity("Karel");
        } else {
            // A folder with only read and execute for its owner lets no entry in it be removed.
            QVERIFY(QFile::setPermissions(slozka, QFile::ReadOwner | QFile::ExeOwner));
        }
    }
    p().answers.enqueue(MsgAnswer::Yes);
    frmSpravaIdentit dlg{aktualniIdentita()};
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    vybrat(ovladac<QListWidget>(&dlg, "lstIdentity"), "Karel");
    PriModalnim<frmHeslo> prompt([](frmHeslo *h) {
        QTest::keyClicks(ovladac<PoleHesla>(h, "txtHeslo"), "kolo");
        ovladac<QPushButton>(h, "cmdOK")->click();
    });
    // The store cannot be written: the process may not write files beyond a
    // few bytes while the removal runs.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit puvodni{};
    // The present limit is kept so it can be restored after the click.
    QVERIFY(getrlimit(RLIMIT_FSIZE, &puvodni) == 0);
    if (pricina == "store") {
        rlimit male = puvodni;
        // A 16-byte limit: the history file is removed, and then the store cannot be rewritten.
        male.rlim_cur = 16;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &male) == 0);
    }
    ovladac<QPushButton>(&dlg, "cmdOdebrat")->click();
    // Waits up to ten seconds for the question and one more message with the work finished.
    const bool hotovo = QTest::qWaitFor([&] { return !dlg.pracuje() && p().messages.size() >= 2; }, 10000);
    // The limit and permissions are restored before any check, since a failing QVERIFY returns at
    // once and would leave them in place.
    setrlimit(RLIMIT_FSIZE, &puvodni);
    QFile::setPermissions(slozka, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(hotovo);
    // Only the question and the error: no success notice.
    QCOMPARE(p().messages.size(), 2);
    QVERIFY2(p().messages[1].text.startsWith(zprava), qPrintable(p().messages[1].text));
    QCOMPARE(p().messages[1].title, kPreruseni);
    QCOMPARE(p().messages[1].icon, MsgIcon::Error);
    // The entry stays in both failure cases; the file stays only when it could not be deleted.
    QVERIFY(ExistujeIdentita("Karel"));
    QCOMPARE(QFile::exists(souborIdentity("Karel")), souborZustal);
    QCOMPARE(polozky(ovladac<QListWidget>(&dlg, "lstIdentity")), (QStringList{"Hlavni", "Karel"}));
    QVERIFY(dlg.isVisible());
}

// --- the password boxes -----------------------------------------------------------------

void TstDialogy::poleHesla_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("obsah");
    // The clipboard content is given as a MIME type and bytes.
    QTest::addColumn<QString>("vlozeno"); // what the box holds afterwards
    QTest::newRow("plain text") << "text/plain" << QByteArray("tajne") << "tajne";
    // The Czech letters come from the source's UTF-8 bytes through fromUtf8.
    QTest::newRow("plain text with Czech letters") << "text/plain" << QByteArray("žluť") << "žluť";
    // A line break or a tab makes the box refuse the whole paste.
    QTest::newRow("two lines") << "text/plain" << QByteArray("ab\ncd") << "";
    QTest::newRow("a tab") << "text/plain" << QByteArray("ab\tcd") << "";
    // HTML is refused even with a plain copy beside it.
    QTest::newRow("formatted text") << "text/html" << QByteArray("<b>tajne</b>") << "";
    QTest::newRow("a picture") << "image/png" << QByteArray("\x89PNG\r\n") << "";
    // A file link is refused.
    QTest::newRow("a file") << "text/uri-list" << QByteArray("file:///etc/passwd") << "";
}

void TstDialogy::poleHesla()
{
    // Only plain text of one line goes in; Ctrl+V is the only way in.
    QFETCH(QString, format);
    QFETCH(QByteArray, obsah);
    QFETCH(QString, vlozeno);
    // setMimeData hands ownership of data to the clipboard.
    auto *data = new QMimeData;
    // Plain text is set as text, other formats as raw bytes under their type.
    if (format == "text/plain")
        data->setText(QString::fromUtf8(obsah));
    else
        data->setData(format, obsah);
    if (format == "text/html")
        data->setText("tajne"); // formatted text with a plain copy beside it
    QApplication::clipboard()->setMimeData(data);
    PoleHesla pole;
    pole.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pole));
    pole.setFocus();
    // Ctrl+V is the only paste tried.
    QTest::keyClick(&pole, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(pole.text(), vlozeno);
    // The mask is one asterisk per pasted character, or none when the paste was refused.
    QCOMPARE(pole.displayText(), QString(vlozeno.size(), '*'));
    // With no context menu and no drops, the menu and drag-and-drop are not ways in.
    QCOMPARE(pole.contextMenuPolicy(), Qt::NoContextMenu);
    QVERIFY(!pole.acceptDrops());
}

void TstDialogy::hesloSeNekopiruje()
{
    // Nothing leaves a password box by the clipboard, and the box forgets.
    QApplication::clipboard()->setText("puvodni");
    PoleHesla pole;
    pole.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pole));
    pole.setFocus();
    // The whole text is selected before copying and cutting.
    QTest::keyClicks(&pole, "tajne");
    pole.selectAll();
    // Both keys run with the selection in place; neither changes the clipboard, and the cut leaves
    // the text in the box.
    QTest::keyClick(&pole, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&pole, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("puvodni"));
    QCOMPARE(pole.text(), QString("tajne"));
    // vymazat empties the box and leaves nothing that undo could bring back.
    pole.vymazat();
    QVERIFY(pole.text().isEmpty());
    QVERIFY(!pole.isUndoAvailable());
}

// Times checks through OvereniHesla directly, without any window.
void TstDialogy::zdrzeniPoTrechSpatnych()
{
    // After three wrong passwords in a row the next check waits a second;
    // the window thread keeps running meanwhile. A right one ends the wait.
    QVERIFY(ZalozIdentitu("Karel", "kolo"));
    // The check runs on the identities and the current identity used by the windows.
    OvereniHesla overeni(identity(), aktualniIdentita());
    // hotovo's second argument tells whether the password was right.
    QSignalSpy hotovo(&overeni, &OvereniHesla::hotovo);
    // Starts one check and waits up to ten seconds for its hotovo, counting 20 ms timer ticks
    // meanwhile; false when the check cannot start or never ends.
    auto zkusit = [&](const QString &heslo, qint64 *trvaloMs, int *tiku) {
        QTimer tik;
        int n = 0;
        QObject::connect(&tik, &QTimer::timeout, [&n] { ++n; });
        tik.start(20);
        QElapsedTimer hodiny;
        hodiny.start();
        const int pred = int(hotovo.size());
        if (!overeni.spustit("Karel", heslo))
            return false;
        if (!QTest::qWaitFor([&] { return hotovo.size() > pred; }, 10000))
            return false;
        *trvaloMs = hodiny.elapsed();
        *tiku = n;
        return true;
    };
    qint64 ms = 0;
    int tiku = 0;
    // kVolnychPokusu wrong passwords, each reported as wrong.
    for (int i = 0; i < OvereniHesla::kVolnychPokusu; ++i) {
        QVERIFY(zkusit("spatne", &ms, &tiku));
        QCOMPARE(hotovo.last().at(1).toBool(), false);
    }
    // Three wrong passwords in a row are recorded on the current identity.
    QCOMPARE(aktualniIdentita().spatnaHeslaZaSebou, 3);
    QVERIFY(zkusit("kolo", &ms, &tiku));
    QCOMPARE(hotovo.last().at(1).toBool(), true);
    // The fourth check, right though it is, takes at least kZdrzeniMs.
    QVERIFY2(ms >= OvereniHesla::kZdrzeniMs, qPrintable(QString::number(ms)));
    // Ten ticks of 20 ms mean timer events were handled for at least 200 ms while the check
    // waited.
    QVERIFY2(tiku >= 10, qPrintable(QString::number(tiku))); // the window thread went on
    // A right password resets the run of wrong ones.
    QCOMPARE(aktualniIdentita().spatnaHeslaZaSebou, 0);
    // One check at a time.
    QVERIFY(overeni.spustit("Karel", "x"));
    QVERIFY(!overeni.spustit("Karel", "y"));
    QVERIFY(hotovo.wait(10000));
}

// --- the menu, the labels and logging out --------------------------------------------------

void TstDialogy::menuAPopisky()
{
    // A separate context built from empty data, with the main identity and Karel created in it.
    TestContext t(TestContext::Data::Empty);
    ZalozHlavniIdentitu();
    QVERIFY(ZalozIdentitu("Karel", "kolo"));
    frmZaklad w{stavTestu()};
    pripojitPrikazy(w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The two lblIdentita elements of the window's control array, read as a pair.
    auto popisky = [&w] {
        return QStringList{prvekPole<QLabel>(&w, "lblIdentita", 0)->text(),
                           prvekPole<QLabel>(&w, "lblIdentita", 1)->text()};
    };
    // Emits aboutToShow as when the menu opens, without showing it, so whatever is connected to
    // that signal runs.
    auto otevritMenu = [&w](const char *menu) {
        QMenu *m = w.findChild<QMenu *>(QString::fromLatin1(menu));
        QVERIFY2(m, menu);
        emit m->aboutToShow();
    };

    // Under "Hlavni": log out and the history entry disabled.
    otevritMenu("mnuSoubor");
    otevritMenu("mnuZobrazit");
    // Under "Hlavni" logging out and the history entry are disabled.
    QVERIFY(!ovladac<QAction>(&w, "miOdhlasitIdentitu")->isEnabled());
    QVERIFY(!ovladac<QAction>(&w, "miUzivatel")->isEnabled());

    // "Přepnout identitu..." opens the switch window; switching moves the
    // labels and the entries' rules at once, before any menu is opened.
    PriModalnim<frmPrepnoutIde> prepnout([](frmPrepnoutIde *d) {
        vybrat(ovladac<QListWidget>(d, "lstIdentita"), "Karel");
        QTest::keyClicks(ovladac<PoleHesla>(d, "txtHeslo"), "kolo");
        ovladac<QPushButton>(d, "cmdOK")->click();
    });
    // trigger returns once the switch window has closed.
    ovladac<QAction>(&w, "miPrepnoutIdentitu")->trigger();
    QVERIFY(prepnout.probehlo());
    QCOMPARE(aktualniIdentita().jmeno(), QString("Karel"));
    // Both labels show Karel, and the entries are enabled before any menu opens.
    QCOMPARE(popisky(), (QStringList{"Karel", "Karel"}));
    QVERIFY(ovladac<QAction>(&w, "miOdhlasitIdentitu")->isEnabled());
    QVERIFY(ovladac<QAction>(&w, "miUzivatel")->isEnabled());
    // Opening the menus keeps them enabled.
    otevritMenu("mnuSoubor");
    otevritMenu("mnuZobrazit");
    QVERIFY(ovladac<QAction>(&w, "miOdhlasitIdentitu")->isEnabled());
    QVERIFY(ovladac<QAction>(&w, "miUzivatel")->isEnabled());

    // "Vytvořit novou identitu..." and "Správa identit..." open their windows.
    PriModalnim<frmNovaIdentita> nova([](frmNovaIdentita *d) { ovladac<QPushButton>(d, "cmdStorno")->click(); });
    ovladac<QAction>(&w, "miNovaIdentita")->trigger();
    QVERIFY(nova.probehlo());
    PriModalnim<frmSpravaIdentit> sprava([](frmSpravaIdentit *d) { ovladac<QPushButton>(d, "cmdOK")->click(); });
    ovladac<QAction>(&w, "miSpravaIdentit")->trigger();
    QVERIFY(sprava.probehlo());

    // Logging out: No keeps the identity, Yes goes back to "Hlavni".
    t.platform().answers.enqueue(MsgAnswer::No);
    ovladac<QAction>(&w, "miOdhlasitIdentitu")->trigger();
    QCOMPARE(aktualniIdentita().jmeno(), QString("Karel"));
    t.platform().answers.enqueue(MsgAnswer::Yes);
    ovladac<QAction>(&w, "miOdhlasitIdentitu")->trigger();
    QCOMPARE(aktualniIdentita().jmeno(), QString("Hlavni"));
    QCOMPARE(popisky(), (QStringList{"Hlavni", "Hlavni"}));
    // The question was asked twice, once for each answer.
    QCOMPARE(t.platform().messageTexts(),
             (QStringList{"Chcete odhlásit aktuálního uživatele? ", "Chcete odhlásit aktuálního uživatele? "}));
    // Back under "Hlavni" the entries are disabled, and opening the menu keeps them so.
    QVERIFY(!ovladac<QAction>(&w, "miOdhlasitIdentitu")->isEnabled());
    QVERIFY(!ovladac<QAction>(&w, "miUzivatel")->isEnabled());
    otevritMenu("mnuSoubor");
    QVERIFY(!ovladac<QAction>(&w, "miOdhlasitIdentitu")->isEnabled());
}

void TstDialogy::odhlaseniZkratkou_data()
{
    // Either the window or the typing box receives the shortcut.
    QTest::addColumn<bool>("zPsani"); // the key pressed in the typing box
    QTest::newRow("the window") << false;
    QTest::newRow("the typing box") << true;
}

void TstDialogy::odhlaseniZkratkou()
{
    QFETCH(bool, zPsani);
    // A separate empty context with the main identity and Karel.
    TestContext t(TestContext::Data::Empty);
    ZalozHlavniIdentitu();
    QVERIFY(ZalozIdentitu("Karel", "kolo"));
    frmZaklad w{stavTestu()};
    pripojitPrikazy(w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The window is made active so its shortcuts can receive key presses.
    w.activateWindow();
    QWidget *cil = &w;
    // No menu is opened in between: the entry follows the identity at once.
    PrepniIdentitu("Karel");
    if (zPsani) {
        // The typing box is shown, enabled and focused before keys are sent to it.
        TypingBox *psani = ovladac<TypingBox>(&w, "txtVysledek");
        psani->show();
        psani->setEnabled(true);
        psani->setFocus();
        // While a test runs the identities' submenu is shut, its shortcut
        // with it: the test stays the identity's it was started under.
        QTest::keyClicks(psani, "abc");
        QVERIFY(w.testBezi());
        // Ctrl+E during the test changes nothing and asks nothing.
        QTest::keyClick(psani, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(aktualniIdentita().jmeno(), QString("Karel"));
        QVERIFY(t.platform().messageTexts().isEmpty());
        // After the test the focus stays in the typing box, whose own
        // editing keys include Ctrl+E: the menu's shortcut wins.
        w.Vymazat();
        QVERIFY(!w.testBezi());
        psani->setFocus();
        // Text left in the box from the test, without starting another.
        w.prubeh().ignorovatVstup(true);
        psani->setPlainText(QStringLiteral("abc"));
        w.prubeh().ignorovatVstup(false);
        QVERIFY(!w.testBezi());
        // The cursor goes to position 0; it must still be there after Ctrl+E, which proves the box
        // did not act on the key.
        QTest::keyClick(psani, Qt::Key_Home);
        cil = psani;
    }
    // The shortcut checked here is the one sent below.
    QCOMPARE(ovladac<QAction>(&w, "miOdhlasitIdentitu")->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    t.platform().answers.enqueue(MsgAnswer::Yes);
    QTest::keyClick(cil, Qt::Key_E, Qt::ControlModifier);
    // The question may be answered after the event loop runs, so the check retries.
    QTRY_COMPARE(aktualniIdentita().jmeno(), QString("Hlavni"));
    QCOMPARE(t.platform().messageTexts(), QStringList{"Chcete odhlásit aktuálního uživatele? "});
    if (zPsani) {
        QCOMPARE(ovladac<TypingBox>(&w, "txtVysledek")->textCursor().position(), 0);
        // Whatever the desktop's editing keys are, a key that the box uses
        // for editing in every scheme goes to the menu once a menu entry has
        // it (X11's Ctrl+E is not one of the offscreen scheme's keys).
        QAction *zkouska = ovladac<QMenu>(&w, "mnuSoubor")->addAction(QStringLiteral("zkouška"));
        zkouska->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Right));
        QSignalSpy spusteno(zkouska, &QAction::triggered);
        QTest::keyClick(cil, Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(spusteno.size(), 1);
        // The action ran and the cursor did not move.
        QCOMPARE(ovladac<TypingBox>(&w, "txtVysledek")->textCursor().position(), 0);
        // The clipboard and selection keys stay the box's, even where a menu
        // entry has them too.
        QAction *vyber = ovladac<QMenu>(&w, "mnuSoubor")->addAction(QStringLiteral("výběr"));
        // A test entry with the standard select-all keys, which the box keeps.
        vyber->setShortcut(QKeySequence::SelectAll);
        QSignalSpy vybrano(vyber, &QAction::triggered);
        QTest::keyClick(cil, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(vybrano.size(), 0);
        // The box selected all its text and the entry did not run.
        QCOMPARE(ovladac<TypingBox>(&w, "txtVysledek")->textCursor().selectedText(), QString("abc"));
    }
}

void TstDialogy::zapisJmena_data()
{
    // The spelling given to PrepniIdentitu.
    QTest::addColumn<QString>("zadano");
    QTest::addColumn<QString>("aktualni"); // the spelling the store keeps
    QTest::addColumn<bool>("historie");    // the history and log-out entries enabled
    QTest::newRow("Hlavni") << "Hlavni"
                            << "Hlavni" << false;
    QTest::newRow("hlavni") << "hlavni"
                            << "Hlavni" << false;
    QTest::newRow("HLAVNI") << "HLAVNI"
                            << "Hlavni" << false;
    QTest::newRow("karel for Karel") << "karel"
                                     << "Karel" << true;
    QTest::newRow("KAREL for Karel") << "KAREL"
                                     << "Karel" << true;
}

// Switches to Karel, then to the row's spelling, and checks name, labels, menu entries and logout.
void TstDialogy::zapisJmena()
{
    // The main identity is one identity in any spelling of case, and the
    // current identity is always spelled as the store spells it: captions,
    // menu rules and file names see one name.
    QFETCH(QString, zadano);
    QFETCH(QString, aktualni);
    QFETCH(bool, historie);
    TestContext t(TestContext::Data::Empty);
    ZalozHlavniIdentitu();
    QVERIFY(ZalozIdentitu("Karel", "kolo"));
    frmZaklad w{stavTestu()};
    pripojitPrikazy(w);
    // Karel first, so the next switch is a real change.
    PrepniIdentitu("Karel");
    PrepniIdentitu(zadano);
    QCOMPARE(aktualniIdentita().jmeno(), aktualni);
    QCOMPARE(prvekPole<QLabel>(&w, "lblIdentita", 0)->text(), aktualni);
    QCOMPARE(prvekPole<QLabel>(&w, "lblIdentita", 1)->text(), aktualni);
    QCOMPARE(ovladac<QAction>(&w, "miOdhlasitIdentitu")->isEnabled(), historie);
    QCOMPARE(ovladac<QAction>(&w, "miUzivatel")->isEnabled(), historie);
    // The menus' rules compare without regard to case too, whatever spelling
    // the current identity has.
    aktualniIdentita().nastavit(zadano);
    // The menus' click handlers apply their rules to that spelling.
    w.mnuSoubor_Click();
    w.mnuZobrazit_Click();
    QCOMPARE(ovladac<QAction>(&w, "miOdhlasitIdentitu")->isEnabled(), historie);
    QCOMPARE(ovladac<QAction>(&w, "miUzivatel")->isEnabled(), historie);
    // Logging out asks, and changes anything, only under an identity with a
    // history.
    t.platform().answers.enqueue(MsgAnswer::Yes);
    // Under "Hlavni" logout asks nothing and leaves the typed spelling; under Karel it asks and
    // returns to "Hlavni".
    Odhlaseni();
    QCOMPARE(t.platform().messages.size(), historie ? 1 : 0);
    QCOMPARE(aktualniIdentita().jmeno(), historie ? QString("Hlavni") : zadano);
}

// QTEST_MAIN creates the application and runs every private slot of TstDialogy.
QTEST_MAIN(TstDialogy)
#include "tst_dialogy.moc"
