// The course of a test in the main window: the reset, reading the target text,
// the start of a free-copying test, typing and the restart. The clock and the
// end are in frmzaklad_hodiny.cpp, dictation in frmzaklad_diktafon.cpp.

#include "frmzaklad.h"

#include "app/context.h"
#include "engine/hodiny.h"
#include "engine/krokhodin.h"
#include "engine/panelopisu.h"
#include "engine/panelvyuky.h"
#include "engine/paneldiktafonu.h"
#include "engine/plochazadani.h"
#include "engine/pruhinformaci.h"
#include "engine/pruhpostupu.h"
#include "engine/typingbox.h"
#include "engine/zadani.h"
#include "keyboard/panelklavesnice.h"
#include "keyboard/panellimitu.h"
#include "platform/codec.h"
#include "platform/fso.h"
#include "platform/platform.h"
#include "platform/store.h"
#include "platform/waveaudio.h"
#include "sound/zvuky.h"
#include "sources/diktat.h"

#include <QAction>
#include <QKeyEvent>

namespace {

bool vyuka()
{
    return app().stav.rezim == QLatin1String("Vyuka");
}

QString casADatum()
{
    return app().platform->TimeText() + QStringLiteral("   ") + app().platform->DateText();
}

} // namespace

// --- reading the target text ------------------------------------------------------

bool frmZaklad::ReadFiles(const QString &zdroj)
{
    ModPromenne &s = app().stav;
    const QString path = s.zdrojJeCesta
        ? zdroj
        : app().fso->AppPath() + QStringLiteral("\\cviceni\\") + zdroj + QStringLiteral(".txt");
    // A file named by its full path comes from outside the program: it may be
    // UTF-8 and have bare LF line ends.
    std::optional<QString> read;
    if (s.zdrojJeCesta) {
        if (const auto bytes = app().fso->readAllBytes(path, FileKind::Text))
            read = decodeForeignText(*bytes);
    } else {
        read = app().fso->readAllText(path);
    }
    if (!read || read->isEmpty()) {
        app().platform->MsgBox(
            QStringLiteral("Text testu \"%1\" nelze načíst: soubor neexistuje, nelze jej přečíst nebo je prázdný. "
                           "Vyberte prosím jiný text.")
                .arg(zdroj),
            MsgIcon::Error, QStringLiteral("Přerušení"));
        return false;
    }
    const QString text = upravitKonec(*read);
    plochaZadani->nastavitText(text);
    // Five or three copies are appended; a long text replaces the target.
    const QString cil = sestavitCil(text);
    if (cil.size() == text.size())
        s.zadaniCil = cil;
    else
        s.zadaniCil += cil;
    return true;
}

// --- start, reset, restart ----------------------------------------------------------

QString frmZaklad::textOpisu() const
{
    return app().stav.napsanyText;
}

void frmZaklad::Vymazat()
{
    ModPromenne &s = app().stav;
    TVysledky &v = app().vysledky;
    TypingBox *box = panelOpisu->txtVysledek;
    // 1.
    s.zaznamVyuky.clear();
    s.uplynulo = 0;
    s.nejdelsiOpis = 0;
    s.hotoveRadky = 0;
    // 2.
    box->show();
    plochaZadani->doKlidu();
    s.posunuto = 0;
    // 3.
    miUlozit->setEnabled(false);
    // 4. Emptying the box is a change of its text (when it held any) and runs
    // its handler before the flags below are cleared.
    if (!box->toPlainText().isEmpty())
        box->clear();
    s.napsanyText.clear();
    v.txtVysledek1.clear();
    box->setEnabled(true);
    // 5.
    pruhPostupu->pruhNaZacatek();
    // 6.
    panelLimitu->zastavit();
    tmrCas->stop();
    plochaZadani->zastavitAnimaci();
    tmrVypnuti->stop();
    // 7.
    s.ignorovatVstup = false;
    s.posunuOdSrovnani = 0;
    s.testZahajen = false;
    s.pocetChyb = 0;
    s.poziceChyb.clear();
    s.znakyChyb.clear();
    s.posledniTikHodin = 0;
    s.posledniVzorek = 0;
    s.pocetVzorku = 0;
    s.delkaPriVzorku = 0;
    const QString datum = v.datumTestu;
    v = TVysledky();
    v.datumTestu = datum;
    s.TestParameters.ukonceni = 0;
    s.TestParameters.zahajeni = 0;
    s.TestParameters.startHodin = 0;
    // 8.
    s.chybneZnaky.clear();
    s.pocetChybnych.clear();
    s.psaneZnaky.clear();
    s.pocetPsanych.clear();
    s.prodlevy.clear();
    s.casPoslednihoUhozu = 0;
    // 9.
    seznamChyb->vymazat();
    // No key stays lit or held into the next test.
    zhasnoutKlavesnici();
    s.konecZaznel = false;
    // A practice's result that has not opened yet belongs to the test just reset.
    m_vysledekCeka = false;
}

void frmZaklad::zobrazitUdajeTestu()
{
    const ModPromenne &s = app().stav;
    pruhInformaci->ukazatTest(s.nazevTestu, s.TestParameters.dobaTestu, s.TestParameters.ztrataZaChybu);
    tmrCasik_Timer();
    tmrCasik->start();
}

void frmZaklad::tmrCasik_Timer()
{
    pruhInformaci->ukazatZahajeni(casADatum());
}

void frmZaklad::nastavitTitulek()
{
    const ModPromenne &s = app().stav;
    if (s.rezim == QLatin1String("Vyuka"))
        setWindowTitle(QStringLiteral("Tastro  - ") + s.nazevTestu);
    else
        setWindowTitle(QStringLiteral("Tastro - ") + s.nazevTestu);
}

void frmZaklad::minutovyTest()
{
    // The menu's rule, for a state left from an opening before the test.
    if (testBezi())
        return;
    ModPromenne &s = app().stav;
    s.bezOprav = false;
    s.TestParameters.dobaTestu = 1;
    s.zdrojJeCesta = false;
    s.TestParameters.ztrataZaChybu = app().Options.Chyba;
    if (prikazMenu)
        prikazMenu(QStringLiteral("frmTest"));
}

bool frmZaklad::pripravitCviceni(const QString &zdroj)
{
    ModPromenne &s = app().stav;
    // The text is read first: a file that cannot be read starts nothing.
    const QString zadaniPred = s.zadaniCil;
    s.zadaniCil.clear();
    if (!ReadFiles(zdroj)) {
        s.zadaniCil = zadaniPred;
        return false;
    }
    const QString zadani = s.zadaniCil;
    // A new test takes the place of a dictation (whose close empties the
    // target area).
    if (diktafonOtevren()) {
        const QString zobrazeny = plochaZadani->text();
        zavritDiktafon();
        plochaZadani->nastavitText(zobrazeny);
    }
    panelVyuky->hide();
    panelOpisu->txtVysledek->show();
    s.zdrojTestu = zdroj;
    Vymazat();
    s.zadaniCil = zadani;
    panelKlavesnice->hide();
    s.rezim = QStringLiteral("Cviceni");
    s.nazevTestu = s.zdrojTestu;
    zobrazitUdajeTestu();
    return true;
}

bool frmZaklad::spustitCviceni(const QString &jmeno, QWidget *katalog)
{
    ModPromenne &s = app().stav;
    s.zdrojJeCesta = false;
    if (!pripravitCviceni(jmeno))
        return false;
    if (katalog)
        katalog->close();
    app().platform->DoEvents();
    panelVyuky->txtVVysledek->hide();
    panelOpisu->txtVysledek->setFocus();
    nastavitTitulek();
    const QString message
        = (s.bezOprav
               ? QStringLiteral("Snažte se co nejrychleji s co nejmenším počtem chyb na přesnost opsat tento text '")
               : QStringLiteral("Snažte se co nejrychleji s co nejmenším počtem chyb opsat tento text '"))
        + s.nazevTestu + QStringLiteral("' po dobu ") + QString::number(s.TestParameters.dobaTestu)
        + QStringLiteral(" minut při ztrátě ") + QString::number(s.TestParameters.ztrataZaChybu)
        + (s.bezOprav
               ? QStringLiteral(" úhozů za chybu. Pomocí klávesy F5 můžete kdykoli ukončit test. Klávesou F2 spustíte "
                                "tento test znovu. V tomto testu nemáte možnost mazat při testu text, proto doporučuji "
                                "psát pomale a přesně. Kliknutím na OK spustíte test. Hodně štěstí!.")
               : QStringLiteral(" úhozů za chybu. Pomocí klávesy F5 můžete kdykoli ukončit test. Klávesou F2 spustíte "
                                "tento test znovu. Máte možnost mazat text. Kliknutím na OK spustíte test. Hodně "
                                "štěstí!."));
    app().platform->MsgBox(message, MsgIcon::Information, QStringLiteral("Informace"));
    return true;
}

bool frmZaklad::spustitZeSouboru(QWidget *okno)
{
    ModPromenne &s = app().stav;
    const QString nazev = s.nazevTestu;
    s.zdrojJeCesta = true;
    if (!pripravitCviceni(s.zdrojTestu))
        return false;
    // The title is the one the opener gave, not the path.
    s.nazevTestu = nazev;
    zobrazitUdajeTestu();
    if (okno)
        okno->close();
    app().platform->DoEvents();
    panelVyuky->txtVVysledek->hide();
    panelOpisu->txtVysledek->setFocus();
    setWindowTitle(QStringLiteral("Tastro - ") + s.zdrojTestu);
    return true;
}

void frmZaklad::SpustitZnovu()
{
    ModPromenne &s = app().stav;
    // 1.
    tmrCas->stop();
    tmrVypnuti->stop();
    s.TestParameters.ukonceni = celeSekundy(casHodin());
    // 2.
    pruhPostupu->hodinyNaNulu();
    // 3.
    zhasnoutKlavesnici();
    tmrCasik->start();
    // 4.
    panelLimitu->doKlidu();
    const bool prakticky = vyuka();
    // 5.
    if (prakticky) {
        panelVyuky->kurzorNaZacatek(aktualniPismo());
        ObnovitRadky();
    }
    // 6.
    Vymazat();
    if (!prakticky) {
        // 7.
        panelVyuky->hide();
        panelOpisu->txtVysledek->show();
        panelKlavesnice->hide();
        s.zadaniCil.clear();
        ReadFiles(s.zdrojTestu);
        s.rezim = QStringLiteral("Cviceni");
        s.nazevTestu = s.zdrojTestu;
        zobrazitUdajeTestu();
        panelVyuky->txtVVysledek->hide();
        panelOpisu->txtVysledek->setFocus();
    } else {
        // 8.
        panelVyuky->show();
        panelOpisu->txtVysledek->hide();
        zobrazitUdajeTestu();
        // The keyboard as the options say: a learner who switched it off
        // does not get it back from a restart.
        zobrazitPanelyVyuky();
        panelVyuky->txtVVysledek->show();
        panelVyuky->txtVVysledek->setFocus();
    }
}

void frmZaklad::ObnovitRadky()
{
    panelVyuky->ObnovitRadky(app().stav.radkyTextu);
}

void frmZaklad::zahajitVyuku(const QString &nazev, const QStringList &radky)
{
    if (radky.isEmpty())
        return;
    // A practice takes the place of a dictation.
    if (diktafonOtevren())
        zavritDiktafon();
    ModPromenne &s = app().stav;
    s.radkyTextu = radky;
    // The practice panel over the target area, in the text size of the level.
    panelVyuky->show();
    panelOpisu->txtVysledek->hide();
    s.nazevTestu = nazev;
    const int uroven = aktualniPismo();
    panelVyuky->nastavitUroven(uroven);
    plochaZadani->nastavitMerici(uroven);
    zobrazitUdajeTestu();
    s.rezim = QStringLiteral("Vyuka");
    nastavitTitulek();
    // The rows from the first line, with nothing left of an earlier text.
    panelVyuky->ObnovitRadky(radky);
    panelVyuky->kurzorNaZacatek(uroven);
    zobrazitPanelyVyuky();
    app().platform->DoEvents();
    panelVyuky->txtVVysledek->show();
    panelVyuky->txtVVysledek->setFocus();
}

void frmZaklad::zobrazitPanelyVyuky()
{
    const TOptions &o = app().Options;
    // The band below the rows holds the keyboard and the frames beside it;
    // each of the three follows its own option.
    panelKlavesnice->setVisible(!panelVyuky->isHidden());
    panelKlavesnice->ukazatKlavesnici(o.ZobrazKlavesnici != QLatin1String("0"));
    panelLimitu->setVisible(o.LimityVisible == QLatin1String("1"));
    seznamChyb->setVisible(o.SeznamChyb == QLatin1String("1"));
}

void frmZaklad::zhasnoutKlavesnici()
{
    panelKlavesnice->zhasnout();
    app().stav.zvyraznenaKlavesa = 0;
}

// --- typing ---------------------------------------------------------------------

bool frmZaklad::uhozTestu(double ted)
{
    ModPromenne &s = app().stav;
    // The click comes first, but not over a dictation's voice.
    const bool diktafon = !panelDiktafonu->isHidden();
    if (!diktafon && zvukKlik)
        zvukKlik();
    if (!s.testZahajen)
        zahajitTest(ted);
    tmrVypnuti->start();
    s.necinnost = 0;
    return diktafon;
}

void frmZaklad::txtVysledek_Change()
{
    ModPromenne &s = app().stav;
    // The typed text is kept with CR LF line breaks. The box also reports
    // changes of an input method's pre-edit text, which change nothing typed:
    // only a real change of the text counts.
    const QString text = panelOpisu->text();
    if (text == s.napsanyText)
        return;
    s.napsanyText = text;
    s.napsanoNeco = !s.napsanyText.isEmpty();
    if (s.ignorovatVstup)
        return;
    // The keystroke's moment is read once; the click comes before the rest of
    // the work, so the first keystroke of a test is heard as soon as any other.
    const double ted = casHodin();
    const bool diktafon = uhozTestu(ted);
    // A scored dictation runs its clock like free copying, silently (a click
    // would mask the voice) and with no target on screen to scroll.
    if (diktafon && !m_diktat)
        return;
    if (!tmrCas->Enabled())
        spustitHodiny(ted);
    if (diktafon)
        return;
    plochaZadani->posunout(s, static_cast<int>(qMin<qsizetype>(s.napsanyText.size(), 32767)));
}

void frmZaklad::zahajitTest(double ted)
{
    ModPromenne &s = app().stav;
    tmrCasik->stop();
    pruhInformaci->ukazatZahajeni(casADatum());
    s.testZahajen = true;
    s.TestParameters.zahajeni = celeSekundy(ted);
}

void frmZaklad::spustitHodiny(double ted)
{
    ModPromenne &s = app().stav;
    s.posledniTikHodin = ted;
    s.posledniVzorek = ted;
    s.TestParameters.startHodin = celeSekundy(ted);
    tmrCas->start();
    naplanovatHodiny(ted);
}

bool frmZaklad::txtVysledek_KeyDown(QKeyEvent *event)
{
    ModPromenne &s = app().stav;
    TypingBox *box = panelOpisu->txtVysledek;
    if (!panelDiktafonu->isHidden()) {
        if (event->key() == Qt::Key_F1) {
            panelDiktafonu->F1();
            return true;
        }
        // A scored dictation ends by F5 as a test does; Esc ends nothing.
        // There is no text to read again for F2.
        if (!m_diktat || (event->key() != Qt::Key_F5 && event->key() != Qt::Key_Escape))
            return false;
    }
    switch (event->key()) {
    case Qt::Key_Backspace:
        if (s.bezOprav) {
            // A space is added and the key deletes just that: nothing typed
            // goes. With a modifier the box would delete a word or undo, so
            // every Backspace is carried out here as a plain one.
            box->moveCursor(QTextCursor::End);
            box->insertPlainText(QStringLiteral(" "));
            box->moveCursor(QTextCursor::End);
            box->textCursor().deletePreviousChar();
            return true;
        }
        return false;
    case Qt::Key_F2:
        if (!s.rezim.isEmpty())
            SpustitZnovu();
        return true;
    case Qt::Key_F5:
        // F5 is the shortcut of "V&yhodnocení testu ...". A key that reaches
        // the box got past the shortcut (the window was not the active one to
        // the window system): act as the entry would, under its current state.
        mnuZobrazit_Click();
        if (miVyhodnoceniTestu->isEnabled())
            miVyhodnoceniTestu->trigger();
        return true;
    case Qt::Key_Escape:
        // Esc does not end a test: a stray press must not cost a learner the
        // attempt. F5 is the announced way to end it.
        return true;
    default:
        return false;
    }
}
