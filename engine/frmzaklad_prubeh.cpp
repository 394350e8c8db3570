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
#include "evaluation/zadani.h"
#include "keyboard/panelklavesnice.h"
#include "keyboard/panellimitu.h"
#include "platform/codec.h"
#include "platform/fso.h"
#include "platform/platform.h"
#include "platform/store.h"
#include "platform/waveaudio.h"
#include "sound/zvuky.h"
#include "engine/diktat.h"

#include <QAction>
#include <QKeyEvent>

namespace {

QString casADatum()
{
    return app().platform->TimeText() + QStringLiteral("   ") + app().platform->DateText();
}

} // namespace

// --- reading the target text ------------------------------------------------------

bool frmZaklad::ReadFiles(const QString &zdroj)
{
    const PripravaTestu &s = m_prubeh.priprava();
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
    QString text = upravitKonec(*read);
    // A mock exam's copy goes on from the beginning when it is finished early.
    if (s.nejmeneZnaku > 0 && !text.isEmpty()) {
        const QString jednou = text;
        while (text.size() < s.nejmeneZnaku)
            text += QStringLiteral("\r\n") + jednou;
    }
    plochaZadani->nastavitText(text);
    m_prubeh.pridatZadani(text);
    return true;
}

// --- start, reset, restart ----------------------------------------------------------

QString frmZaklad::textOpisu() const
{
    return m_prubeh.stav().napsanyText;
}

Okamzik frmZaklad::okamzik()
{
    Platform &p = *app().platform;
    return {p.casHodin(), p.MonotonicMs()};
}

void frmZaklad::Vymazat()
{
    TypingBox *box = panelOpisu->txtVysledek;
    // The display at rest, the scroll rule and the save entry back to their
    // start.
    box->show();
    plochaZadani->doKlidu();
    plochaZadani->vymazatPosun();
    miUlozit->setEnabled(false);
    // Emptying the box is a change of its text (when it held any) and runs
    // its handler while the session still holds the test being reset.
    if (!box->toPlainText().isEmpty())
        box->clear();
    box->setEnabled(true);
    pruhPostupu->pruhNaZacatek();
    // Every timer of the test stops.
    panelLimitu->zastavit();
    tmrCas->stop();
    plochaZadani->zastavitAnimaci();
    tmrVypnuti->stop();
    // Nothing typed, no time, no errors, no samples, no tables.
    m_prubeh.Vymazat();
    m_hotovy.reset();
    seznamChyb->vymazat();
    // No key stays lit or held into the next test.
    zhasnoutKlavesnici();
    ukoncitBlok();
    // A practice's result that has not opened yet belongs to the test just reset.
    m_vysledekCeka = false;
}

void frmZaklad::zobrazitUdajeTestu()
{
    const PripravaTestu &s = m_prubeh.priprava();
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
    const PripravaTestu &s = m_prubeh.priprava();
    if (s.vyuka())
        setWindowTitle(QStringLiteral("Tastro  - ") + s.nazevTestu);
    else
        setWindowTitle(QStringLiteral("Tastro - ") + s.nazevTestu);
}

bool frmZaklad::pripravitCviceni(const QString &zdroj)
{
    PripravaTestu &s = m_prubeh.priprava();
    // The text is read first: a file that cannot be read starts nothing.
    const QString zadaniPred = m_prubeh.stav().zadaniCil;
    m_prubeh.nastavitZadani(QString());
    if (!ReadFiles(zdroj)) {
        m_prubeh.nastavitZadani(zadaniPred);
        return false;
    }
    const QString zadani = m_prubeh.stav().zadaniCil;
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
    m_prubeh.nastavitZadani(zadani);
    panelKlavesnice->hide();
    s.rezim = Rezim::Cviceni;
    // An exam keeps its own title; any other copy is named by its text.
    if (s.norma.isEmpty())
        s.nazevTestu = s.zdrojTestu;
    zobrazitUdajeTestu();
    return true;
}

bool frmZaklad::spustitCviceni(const QString &jmeno, QWidget *katalog)
{
    PripravaTestu &s = m_prubeh.priprava();
    s.zdrojJeCesta = false;
    s.norma.clear();
    s.nejmeneZnaku = 0;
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
    PripravaTestu &s = m_prubeh.priprava();
    const QString nazev = s.nazevTestu;
    s.zdrojJeCesta = true;
    s.norma.clear();
    s.nejmeneZnaku = 0;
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

bool frmZaklad::spustitZkousku(const QString &jmeno, QWidget *okno)
{
    PripravaTestu &s = m_prubeh.priprava();
    const PripravaTestu pred = s;
    s.zdrojJeCesta = false;
    s.bezOprav = false;
    s.druhZdroje = DruhZdroje::Katalog;
    if (!pripravitCviceni(jmeno)) {
        s = pred;
        return false;
    }
    if (okno)
        okno->close();
    app().platform->DoEvents();
    panelVyuky->txtVVysledek->hide();
    panelOpisu->txtVysledek->setFocus();
    nastavitTitulek();
    app().platform->MsgBox(
        QStringLiteral("%1 (nanečisto). Opisujte text '%2' po dobu %3 minut při ztrátě %4 úhozů za chybu. Dopíšete-li "
                       "text dřív, pokračujte znovu od jeho začátku. Chyby smíte opravovat; hodnotí se text, jak "
                       "zůstal. Klávesnice, nápověda prstů ani ukazatele limitů se neukazují. Klávesou F5 zkoušku "
                       "kdykoli ukončíte, klávesou F2 ji začnete znovu. Kliknutím na OK zkoušku spustíte. Hodně "
                       "štěstí!")
            .arg(s.nazevTestu, s.zdrojTestu)
            .arg(s.TestParameters.dobaTestu)
            .arg(s.TestParameters.ztrataZaChybu),
        MsgIcon::Information, QStringLiteral("Informace"));
    return true;
}

void frmZaklad::SpustitZnovu()
{
    PripravaTestu &s = m_prubeh.priprava();
    // The running test stops, its displays go back to rest.
    tmrCas->stop();
    m_prubeh.zastavitHodiny();
    tmrVypnuti->stop();
    pruhPostupu->hodinyNaNulu();
    zhasnoutKlavesnici();
    tmrCasik->start();
    panelLimitu->doKlidu();
    const bool prakticky = s.vyuka();
    if (prakticky) {
        panelVyuky->kurzorNaZacatek(aktualniPismo());
        ObnovitRadky();
    }
    Vymazat();
    if (!prakticky) {
        // Free copying reads its text again.
        panelVyuky->hide();
        panelOpisu->txtVysledek->show();
        panelKlavesnice->hide();
        m_prubeh.nastavitZadani(QString());
        ReadFiles(s.zdrojTestu);
        s.rezim = Rezim::Cviceni;
        if (s.norma.isEmpty())
            s.nazevTestu = s.zdrojTestu;
        zobrazitUdajeTestu();
        panelVyuky->txtVVysledek->hide();
        panelOpisu->txtVysledek->setFocus();
    } else {
        // Practice starts again at its first line.
        panelVyuky->show();
        panelOpisu->txtVysledek->hide();
        zobrazitUdajeTestu();
        // The keyboard as the options say: a learner who switched it off
        // does not get it back from a restart.
        zobrazitPanelyVyuky();
        ukazatDalsiKlavesu();
        panelVyuky->txtVVysledek->show();
        panelVyuky->txtVVysledek->setFocus();
    }
}

void frmZaklad::ObnovitRadky()
{
    m_prubeh.obnovitRadky();
    panelVyuky->ObnovitRadky(m_prubeh.stav().radkyTextu);
}

void frmZaklad::zahajitVyuku(const QString &nazev, const QStringList &radky)
{
    if (radky.isEmpty())
        return;
    m_prubeh.priprava().norma.clear();
    m_prubeh.priprava().nejmeneZnaku = 0;
    // A practice takes the place of a dictation.
    if (diktafonOtevren())
        zavritDiktafon();
    m_prubeh.zahajitVyuku(nazev, radky);
    plochaZadani->skrytUvitani();
    // The practice panel over the target area, in the text size of the level.
    panelVyuky->show();
    panelOpisu->txtVysledek->hide();
    const int uroven = aktualniPismo();
    panelVyuky->nastavitUroven(uroven);
    plochaZadani->nastavitMerici(uroven);
    zobrazitUdajeTestu();
    nastavitTitulek();
    // The rows from the first line, with nothing left of an earlier text.
    panelVyuky->ObnovitRadky(radky);
    panelVyuky->kurzorNaZacatek(uroven);
    zobrazitPanelyVyuky();
    // The first key is lit, with its finger, before anything is typed.
    ukazatDalsiKlavesu();
    app().platform->DoEvents();
    panelVyuky->txtVVysledek->show();
    panelVyuky->txtVVysledek->setFocus();
}

void frmZaklad::zobrazitPanelyVyuky()
{
    const TOptions &o = m_stav.moznosti.Options;
    // The band below the rows holds the keyboard and the frames beside it;
    // each of the three follows its own option.
    panelKlavesnice->setVisible(!panelVyuky->isHidden());
    panelKlavesnice->ukazatKlavesnici(o.zobrazKlavesnici());
    panelLimitu->setVisible(o.limity());
    seznamChyb->setVisible(o.seznamChyb());
}

void frmZaklad::zhasnoutKlavesnici()
{
    panelKlavesnice->zhasnout();
    m_zvyraznenaKlavesa = 0;
}

// --- typing ---------------------------------------------------------------------

void frmZaklad::ukazatUhoz(bool zahajen, bool diktafon)
{
    // The click comes first, but not over a dictation's voice.
    if (!diktafon && zvukKlik)
        zvukKlik();
    if (zahajen) {
        tmrCasik->stop();
        pruhInformaci->ukazatZahajeni(casADatum());
    }
    tmrVypnuti->start();
}

void frmZaklad::spustitHodiny(double ted)
{
    tmrCas->start();
    naplanovatHodiny(ted);
}

void frmZaklad::txtVysledek_Change()
{
    // The typed text is kept with CR LF line breaks. The box also reports
    // changes of an input method's pre-edit text, which change nothing typed:
    // the session counts only a real change of the text.
    const bool diktafon = !panelDiktafonu->isHidden();
    const Okamzik ted = okamzik();
    const PrubehTestu::ZmenaOpisu z = m_prubeh.zmenaOpisu(panelOpisu->text(), ted, diktafon);
    if (!z.uhoz)
        return;
    ukazatUhoz(z.zahajen, diktafon);
    // A scored dictation runs its clock like free copying, silently (a click
    // would mask the voice) and with no target on screen to scroll.
    if (z.hodiny)
        spustitHodiny(ted.cas);
    if (diktafon)
        return;
    plochaZadani->posunout(static_cast<int>(qMin<qsizetype>(m_prubeh.stav().napsanyText.size(), 32767)));
}

bool frmZaklad::txtVysledek_KeyDown(QKeyEvent *event)
{
    const PripravaTestu &s = m_prubeh.priprava();
    TypingBox *box = panelOpisu->txtVysledek;
    if (!panelDiktafonu->isHidden()) {
        if (event->key() == Qt::Key_F1) {
            panelDiktafonu->F1();
            return true;
        }
        // A scored dictation ends by F5 as a test does; Esc ends nothing.
        // There is no text to read again for F2.
        if (!diktat() || (event->key() != Qt::Key_F5 && event->key() != Qt::Key_Escape))
            return false;
    }
    switch (event->key()) {
    case Qt::Key_Backspace:
        if (s.bezOprav) {
            // A space is added and the key deletes just that: nothing typed
            // goes. With a modifier the box would delete a word or undo, so
            // every Backspace is carried out here as a plain one.
            m_prubeh.zacitMazaniBezOprav();
            box->moveCursor(QTextCursor::End);
            box->insertPlainText(QStringLiteral(" "));
            box->moveCursor(QTextCursor::End);
            box->textCursor().deletePreviousChar();
            m_prubeh.skoncitMazaniBezOprav(okamzik());
            return true;
        }
        m_prubeh.klavesaOpisu(Uhoz::Backspace);
        return false;
    case Qt::Key_Delete:
        m_prubeh.klavesaOpisu(Uhoz::Delete);
        return false;
    case Qt::Key_F2:
        if (s.rezim != Rezim::Zadny)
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
