/*
 * Saves a finished test as one record to a file the learner picks, and builds the two failure
 * messages. Uloz first makes a missing file exist, or asks whether an existing one gets the record
 * appended. It then appends through PripsatZaznam or rewrites the whole file, and on failure
 * deletes a file it created and shows the error. UlozitJako runs the save dialog before Uloz.
 */
#include "ulozeni.h"

#include "evaluation/historie.h"
#include "platform/fso.h"
#include "platform/platform.h"

QString zpravaHistorieNezapsana(const QString &identita)
{
    return QStringLiteral("Test se nepodařilo zapsat do historie uživatele %1, protože jeho soubor chybí nebo do něj "
                          "nelze zapisovat. Výsledek si můžete uložit do souboru tlačítkem Uložit.")
        .arg(identita);
}

QString zpravaNeulozeno(const QString &soubor)
{
    return QStringLiteral("Test se nepodařilo uložit do souboru %1. Soubor nelze vytvořit nebo do něj nelze zapisovat. "
                          "Zvolte prosím jiný soubor.")
        .arg(soubor);
}

bool Uloz(const HotovyTest &test, const QString &soubor, Fso &fso, Platform &platform)
{
    // Starts true so that a newly created file takes the append path; only an existing file asks.
    bool pripojit = true;
    bool vytvoren = false;
    bool ok = true;
    if (!fso.FileExists(soubor)) {
        // Created empty and closed before writing, so the append finds a file; a null stream or a
        // failed Close is a failure.
        std::unique_ptr<TextStream> prazdny = fso.CreateTextFile(soubor);
        ok = prazdny && prazdny->Close();
        vytvoren = ok;
    } else {
        pripojit = platform.MsgBox(QStringLiteral("Soubor již existuje. Chcete test přidat k existujícím testům?"),
                                   MsgIcon::None, QStringLiteral("Přerušení"), MsgButtons::YesNo)
            == MsgAnswer::Yes;
    }

    if (ok) {
        const TZaznamTestu zaznam = test.zaznamSouboru(platform.DateText(), platform.TimeText());
        if (pripojit) {
            // A test file is the learner's choice: a link to it is followed.
            ok = PripsatZaznam(fso, soubor, zaznam, Links::Follow, nullptr, ChybejiciSoubor::Selhat);
        } else {
            // Overwriting replaces the file whole: the old tests stay if anything fails.
            ok = fso.writeAllText(soubor, textZaznamu(zaznam));
        }
    }

    if (!ok) {
        if (vytvoren)
            fso.DeleteFile(soubor);
        platform.MsgBox(zpravaNeulozeno(soubor), MsgIcon::Error, QStringLiteral("Přerušení"));
        return false;
    }
    return true;
}

QString vybratSouborTestu(Fso &fso, Platform &platform)
{
    return platform.ShowSave(QString(), QStringLiteral("Test soubor (*.tst)|*.tst|"), fso.UserPath());
}

bool UlozitJako(const HotovyTest &test, Fso &fso, Platform &platform)
{
    const QString soubor = vybratSouborTestu(fso, platform);
    // A cancelled dialog saves nothing and shows no message.
    if (soubor.isEmpty())
        return false;
    return Uloz(test, soubor, fso, platform);
}
