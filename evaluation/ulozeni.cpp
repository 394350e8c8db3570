#include "ulozeni.h"

#include "evaluation/historie.h"
#include "evaluation/vypocet.h"
#include "app/context.h"
#include "platform/fso.h"
#include "platform/platform.h"

// --- the history append ------------------------------------------------------------

ZapisHistorie::ZapisHistorie(Fso &) { }

ZapisHistorie::~ZapisHistorie() = default;

bool ZapisHistorie::selhat(const QString &chyba)
{
    m_selhalo = true;
    if (m_chyba.isEmpty())
        m_chyba = chyba;
    return false;
}

bool ZapisHistorie::otevrit(const QString &soubor, Links odkazy)
{
    if (soubor.isEmpty())
        return selhat(QStringLiteral("neplatný název souboru"));
    const QString cesta = Fso::resolve(soubor);
    QString proc;
    m_soubor = AppendFile::open(cesta, odkazy, &proc);
    if (!m_soubor)
        return selhat(QStringLiteral("Soubor %1 nelze otevřít: %2").arg(cesta, proc));
    return true;
}

bool ZapisHistorie::zapsatZacatek(const QString &hlavicka, const QString &udaje, const QString &napsany)
{
    if (!m_soubor || m_selhalo)
        return false;
    m_zaznam.hlavicka = hlavicka;
    m_zaznam.udaje = udaje;
    m_zaznam.napsanyText = napsany;
    m_zacatek = true;
    return true;
}

bool ZapisHistorie::zapsatKonec(const QString &oznaceny)
{
    if (!m_soubor || m_selhalo || !m_zacatek)
        return false;
    m_zaznam.oznacenyText = oznaceny;
    QString chyba;
    const bool zapsano = PripsatNaKonec(*m_soubor, m_zaznam, &chyba);
    m_soubor.reset();
    if (!zapsano)
        return selhat(chyba);
    return true;
}

void ZapisHistorie::zrusit()
{
    m_soubor.reset();
    m_zacatek = false;
}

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

// --- saving to a file --------------------------------------------------------------

bool Uloz(const QString &soubor)
{
    AppContext &a = app();
    Fso &fso = *a.fso;
    const ModPromenne &s = a.stav;
    const TVysledky &v = a.vysledky;

    bool pripojit = true;
    bool vytvoren = false;
    bool ok = true;
    if (!fso.FileExists(soubor)) {
        std::unique_ptr<TextStream> prazdny = fso.CreateTextFile(soubor);
        ok = prazdny && prazdny->Close();
        vytvoren = ok;
    } else {
        pripojit = a.platform->MsgBox(QStringLiteral("Soubor již existuje. Chcete test přidat k existujícím testům?"),
                                      MsgIcon::None, QStringLiteral("Přerušení"), MsgButtons::YesNo)
            == MsgAnswer::Yes;
    }

    if (ok) {
        const bool vyuka = s.rezim == QLatin1String("Vyuka");
        TZaznamTestu zaznam;
        zaznam.hlavicka = hlavickaZaznamu(s.nazevTestu, a.platform->DateText(), a.platform->TimeText());
        // After the load `pocetChyb` holds the number of errors.
        zaznam.udaje
            = udajeZaznamu({textCisla(v.hrubeUhozy), textCisla(s.pocetChyb), v.dobaTestuText, textCisla(v.cisteUhozy),
                            textCisla(qMax<qint16>(v.cisteUhozyMin, 0)), textPevneCarky(v.procentoChyb)});
        zaznam.napsanyText = vyuka ? v.txtVysledekCerveny : s.napsanyText;
        zaznam.oznacenyText = v.txtVysledek1;

        if (pripojit) {
            // A test file is the learner's choice: a link to it is followed.
            ZapisHistorie zapis(fso);
            ok = zapis.otevrit(soubor, Links::Follow)
                && zapis.zapsatZacatek(zaznam.hlavicka, zaznam.udaje, zaznam.napsanyText)
                && zapis.zapsatKonec(zaznam.oznacenyText);
        } else {
            // Overwriting replaces the file whole: the old tests stay if anything fails.
            ok = fso.writeAllText(soubor, textZaznamu(zaznam));
        }
    }

    if (!ok) {
        if (vytvoren)
            fso.DeleteFile(soubor);
        a.platform->MsgBox(zpravaNeulozeno(soubor), MsgIcon::Error, QStringLiteral("Přerušení"));
        return false;
    }
    return true;
}

QString vybratSouborTestu()
{
    return app().platform->ShowSave(QString(), QStringLiteral("Test soubor (*.tst)|*.tst|"), app().fso->UserPath());
}

bool UlozitJako()
{
    const QString soubor = vybratSouborTestu();
    if (soubor.isEmpty())
        return false;
    return Uloz(soubor);
}
