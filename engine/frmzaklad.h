#pragma once
// The main window: the menu, the layout rule and the bands it is made of, each
// band a panel of its own (engine/*.h) holding that band's controls:
//
//   progress strip       PruhPostupu      (lblKonecna, lblZacatek, the clock captions)
//   information strip    PruhInformaci    (lblNazev, lblDoba, lblZahajeni, lblZtrata)
//   target area          PlochaZadani     (picZadani, the stripes, lblZadani 1..3, tmrPosun1)
//   practice panel       PanelVyuky       (picVZadani, lblRadek, Shape1, txtVVysledek)
//   free-copying panel   PanelOpisu       (Picture1, txtVysledek)
//   on-screen keyboard   PanelKlavesnice  (picKlavesnice; keyboard/panelklavesnice.h)
//   limit indicators     PanelLimitu      (frmLimity, tmrLimit; keyboard/panellimitu.h)
//   error list           SeznamChyb       (frmSeznamChyb, lstSeznamChyb)
//   dictaphone panel     PanelDiktafonu   (picDiktafon, tmrUkazatel)
//   status bar           StavovyRadek     (StatusBar1)
//
// A new band is one more panel class: made in vytvoritPanely(), given its
// place in Form_Resize() (the layout rule), and reset in Vymazat() if it holds
// state of a test. frmzaklad.cpp holds the construction, the menu and the
// layout; frmzaklad_menu.cpp the menu with its rules; frmzaklad_prubeh.cpp
// the course of a test (reset, start, typing, restart); frmzaklad_hodiny.cpp
// the clock and the ends; frmzaklad_vyuka.cpp line-by-line practice;
// frmzaklad_diktafon.cpp dictation.
//
// Other windows change this one only through the operations below, never
// through the panels' controls. The bands, timers and menu entries are
// private; tests reach them by their object names.

#include "app/stavprogramu.h"
#include "engine/krokhodin.h"
#include "engine/prubehtestu.h"
#include "engine/rizeni.h"
#include "engine/rozvrzeni.h"
#include "evaluation/frmvysledek.h"
#include "platform/casovac.h"
#include "platform/polohy.h"

#include <QMainWindow>
#include <functional>
#include <optional>

class PanelDiktafonu;
class PanelKlavesnice;
class PanelLimitu;
class PanelOpisu;
class PanelVyuky;
class PlochaZadani;
class PruhInformaci;
class PruhPostupu;
class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class SeznamChyb;
class StavovyRadek;
class TypingBox;

// The menu's commands whose windows belong to other subsystems: the shell
// gives each entry its operation. An operation not given does nothing.
struct PrikazyMenu {
    std::function<void()> otevrit;               // "&Otevřít ..."
    std::function<void()> ulozitJako;            // "Uložit &jako..."
    std::function<void()> slozka;                // "S&ložka"
    std::function<void()> prepnoutIdentitu;      // "&Přepnout identitu..."
    std::function<void()> novaIdentita;          // "&Vytvořit novou identitu..."
    std::function<void()> spravaIdentit;         // "S&práva identit..."
    std::function<void()> odhlasitIdentitu;      // "O&dhlásit identitu..."
    std::function<void()> mojeKlavesy;           // "Moje klávesy..."
    std::function<void()> testPresnosti;         // "&Test přesnosti"
    std::function<void(int minut)> testNaMinuty; // "minutový test", "&5 minutový test", ...
    std::function<void()> diktafon;              // "Test s &diktafonem"
    std::function<void()> testZeSouboru;         // "Test ze &souboru..."
    std::function<void()> uzivatelskyTest;       // "&Uživatelské nastavení testu..."
    std::function<void()> zkouska;               // "Zkouška nanečisto..."
    std::function<void()> vyuka;                 // "&Výuka"
    std::function<void()> procvicovani;          // "&Procvičování"
    std::function<void()> trenink;               // "Trénink slabých kláves..."
    std::function<void()> uzivatel;              // "&Uživatel..."
    std::function<void()> klavesnice;            // "&Klávesnice"
    std::function<void()> moznosti;              // "&Možnosti..."
    std::function<void()> oAplikaci;             // "O &aplikaci"
    std::function<void()> obsah;                 // "Obsah": the manual
    // The result window's "Vytvořit identitu...": a new identity, made current;
    // its name, or nothing.
    std::function<QString()> vytvoritIdentitu;
    // The result window's "Další lekce": the lesson after the practice titled
    // `nazev` (empty when it was no lesson or the last one), and the start of
    // a lesson by its caption.
    std::function<QString(const QString &nazev)> dalsiLekce;
    std::function<void(const QString &lekce)> zahajitLekci;
    // The detailed evaluation's keyboard page of a finished test.
    std::function<QWidget *(const HotovyTest &test, QWidget *rodic)> stranaKlavesnice;
};

class frmZaklad : public QMainWindow, public RizeniTestu, public KonecTestu {
    Q_OBJECT
public:
    // The main window of a run whose options and current identity are `stav`.
    explicit frmZaklad(StavProgramu &stav, QWidget *parent = nullptr);
    ~frmZaklad() override;

    StavProgramu &stav() { return m_stav; }
    const TOptions &moznosti() const override { return m_stav.moznosti.Options; }

    // The typing session this window shows.
    PrubehTestu &prubeh() { return m_prubeh; }
    const PrubehTestu &prubeh() const { return m_prubeh; }
    PripravaTestu &priprava() override { return m_prubeh.priprava(); }

    // --- the engine's operations --------------------------------------------------
    // The reset before a test and after its result.
    void Vymazat() override;
    // Reads an exercise (a catalogue name, or a full path when zdrojJeCesta)
    // into the display and the comparison target. A missing, unreadable or
    // empty file gives an error message and false, and changes nothing.
    bool ReadFiles(const QString &zdroj);
    // Ends a running test: its timers stop, its end time is taken, the result
    // window opens.
    void UkoncitTest();
    // F2: the same test again from its start.
    void SpustitZnovu();
    // The practice rows back to the first lines of the practice text.
    void ObnovitRadky();
    // Starts a line-by-line practice of the display lines `radky` under the
    // title `nazev`, once the opener has reset the window and set the test's
    // parameters: the practice panel with its rows, the information strip,
    // the caption, the keyboard and the limits as the options say, the mode
    // practice mode and the focus in the practice input. No lines start nothing.
    void zahajitVyuku(const QString &nazev, const QStringList &radky) override;

    // The start of a free-copying test on `zdroj`, shared by the catalogue's
    // start and the restart: the text is read first, and a text that cannot
    // be read leaves the prepared test as it was (false).
    bool pripravitCviceni(const QString &zdroj);
    // The catalogue's "OK" once an exercise is selected: the start above, then
    // the catalogue `katalog` (may be null) closed, the focus, the caption and
    // the instruction message.
    bool spustitCviceni(const QString &jmeno, QWidget *katalog) override;
    // A test from a file as the user test settings start it: `zdrojTestu` (a
    // full path) read first, so that a file that cannot be read starts nothing
    // (false); the title `nazevTestu` kept as the opener set it, the caption
    // naming the path; `okno` (may be null) closed before the focus goes to
    // the typing box. No instruction message.
    bool spustitZeSouboru(QWidget *okno) override;
    // A mock exam: the start above on the exercise `jmeno` repeated to the
    // set-up's length, under the exam's title, with its instruction message;
    // `okno` (may be null) closed.
    bool spustitZkousku(const QString &jmeno, QWidget *okno) override;
    // Start contract: the captions of the information strip and tmrCasik.
    void zobrazitUdajeTestu();
    // The window caption for the prepared test.
    void nastavitTitulek();
    // Level switch, as the menu entries do it.
    void zvolitPismo(int n);

    // What the result window does to this window: the live displays back to
    // rest as it opens (clock captions, error list, finger hint, timers, limit
    // indicators); what it leaves after computing; the cursor box at the start
    // of a line (at the level's left and width, or at left 1080); the focus
    // into the mode's typing box.
    QString nazevTestu() const override { return m_prubeh.priprava().nazevTestu; }
    void klidDispleju() override;
    HotovyTest vyhodnotitTest(const QString &datum, const Udalosti &udalosti) override;
    void poVyhodnoceni(const HotovyTest &test) override;
    void obnovitRadky(bool sirkaUrovne) override;
    void poZavreni() override;
    void kurzorNaZacatek();
    void kurzorNaLevyOkraj();
    void zaostritPsani();
    // "Uložit jako..." may be used now.
    bool lzeUlozitJako() const override;
    QString vytvoritIdentitu() override { return prikazy.vytvoritIdentitu ? prikazy.vytvoritIdentitu() : QString(); }
    QString dalsiLekce() const override { return prikazy.dalsiLekce ? prikazy.dalsiLekce(nazevTestu()) : QString(); }
    void zahajitLekci(const QString &lekce) override
    {
        if (prikazy.zahajitLekci)
            prikazy.zahajitLekci(lekce);
    }
    // A test appended to an identity's history: handed on to poZapisuHistorie.
    QString zapsanoDoHistorie(const QString &identita, const HotovyTest &test, const QString &datum,
                              const QString &cas) override
    {
        return poZapisuHistorie ? poZapisuHistorie(identita, test, datum, cas) : QString();
    }
    QWidget *stranaKlavesnice(const HotovyTest &test, QWidget *rodic) override
    {
        return prikazy.stranaKlavesnice ? prikazy.stranaKlavesnice(test, rodic) : nullptr;
    }
    // Nothing can be typed until the next test is set up.
    void zakazatPsani() override;
    // The load: the free-copying box hidden, dictation available or not.
    void skrytPsani();
    void povolitDiktafon(bool povolit);
    // What the options say, taken again whenever they change: the stripes and
    // their colours, the text colour and size, the band below the practice
    // rows, and the loss per error of the test being set up.
    void pouzitMoznosti();
    // The current identity changed: its name in both identity captions, and
    // the entries that depend on it ("O&dhlásit identitu...", "&Uživatel...")
    // enabled by their rules at once, so that Ctrl+E works without the menu
    // having been opened first.
    void ukazatIdentitu(const QString &jmeno);

    // Dictation: the dictaphone panel opened on the recording just opened on
    // the wave-audio device, named `nazev`. With a transcript the attempt is a
    // test evaluated against it like free copying; without one nothing typed
    // counts.
    void otevritDiktafon(const QString &nazev, const std::optional<QString> &prepis) override;
    // "Zavřít": the recording closed, the window cleared, the sound effects back.
    void zavritDiktafon();
    bool diktafonOtevren() const;
    // The prepared test is a scored dictation.
    bool diktat() const { return m_prubeh.diktat(); }

    // The band below the practice rows as the options say: the keyboard, the
    // limit indicators and the error list each shown or hidden (the options
    // window calls it once confirmed).
    void zobrazitPanelyVyuky();

    // The test clock's moment now, as a keystroke or a tick takes it.
    Okamzik okamzik();

    // The status bar's NUM and CAPS show the lock keys' state as it is now.
    void obnovitZamky();
    // Every timer of a test stops (the program is closing).
    void zastavitCasovace();

    // A test is running: the test clock is on.
    bool testBezi() const override { return tmrCas->Enabled(); }
    // The typed text of free copying with CR LF line breaks.
    QString textOpisu() const;
    // The key code of the next key lit on the keyboard, 0 for none.
    int zvyraznenaKlavesa() const { return m_zvyraznenaKlavesa; }
    // The finished test whose result window is open, to be saved by
    // "Uložit jako..."; null when there is none.
    const HotovyTest *hotovyTest() const { return m_hotovy ? &*m_hotovy : nullptr; }

    // --- hooks -----------------------------------------------------------------
    // Opens the result window modally (the evaluation connects it).
    std::function<void()> otevritVysledek;
    // Shutdown: shows the about window and releases the sound (the shell connects it).
    std::function<void()> priUkonceni;
    // A finished test has been appended to the history of an identity under
    // the record's date and time (the keystroke statistics follow it; the
    // shell connects it). Gives a warning for the result window, or nothing.
    std::function<QString(const QString &identita, const HotovyTest &test, const QString &datum, const QString &cas)>
        poZapisuHistorie;
    // The menu commands that other subsystems' windows carry out.
    PrikazyMenu prikazy;
    // The keystroke click and the end-of-test sound (the sound service connects
    // them; each checks that sound effects are usable).
    std::function<void()> zvukKlik;
    std::function<void()> zvukKonec;
    // The error sound of three errors in a row in practice (connected like the
    // click; called only when the options switch it on).
    std::function<void()> zvukChyba;
    // Each tick of the test clock with what it did (tests and benchmarks).
    std::function<void(const KrokHodin &)> poKrokuHodin;

private:
    // --- the bands -----------------------------------------------------------------
    PruhPostupu *pruhPostupu = nullptr;
    PruhInformaci *pruhInformaci = nullptr;
    PlochaZadani *plochaZadani = nullptr;
    PanelVyuky *panelVyuky = nullptr;
    PanelOpisu *panelOpisu = nullptr;
    PanelKlavesnice *panelKlavesnice = nullptr;
    PanelLimitu *panelLimitu = nullptr;
    SeznamChyb *seznamChyb = nullptr;
    PanelDiktafonu *panelDiktafonu = nullptr;
    StavovyRadek *stavovyRadek = nullptr;
    QWidget *imgNakonci = nullptr;

    // The test's own timers.
    Casovac *tmrCas = nullptr;
    Casovac *tmrCasik = nullptr;
    Casovac *tmrVypnuti = nullptr;
    Casovac *tmrBlok = nullptr;

    // Menu.
    QMenu *mnuSoubor = nullptr;
    QAction *miOtevrit = nullptr;
    QAction *miUlozit = nullptr;
    QAction *miSlozka = nullptr;
    QAction *miPrepnoutIdentitu = nullptr;
    QMenu *miIdentity = nullptr;
    QAction *miNovaIdentita = nullptr;
    QAction *miSpravaIdentit = nullptr;
    QAction *miOdhlasitIdentitu = nullptr;
    QAction *miMojeKlavesy = nullptr;
    QAction *miKonec = nullptr;
    QMenu *mnuTest = nullptr;
    QAction *miTestPresnosti = nullptr;
    QAction *mi1Test = nullptr;
    QAction *mi5Test = nullptr;
    QAction *mi10Test = nullptr;
    QAction *mi30Test = nullptr;
    QAction *miDiktafon = nullptr;
    QAction *miTestSoubor = nullptr;
    QAction *miUzivTest = nullptr;
    QAction *miZkouska = nullptr;
    QMenu *muZacatecnik = nullptr;
    QAction *miVyuka = nullptr;
    QAction *miProcvicovani = nullptr;
    QAction *miTrenink = nullptr;
    QMenu *mnuZobrazit = nullptr;
    QAction *miUzivatel = nullptr;
    QAction *miKlavesnice = nullptr;
    QMenu *miPismo = nullptr;
    QAction *miVelke = nullptr;
    QAction *miStredni = nullptr;
    QAction *miMale = nullptr;
    QAction *miVyhodnoceniTestu = nullptr;
    QMenu *mnuNastroji = nullptr;
    QAction *miMoznosti = nullptr;
    QMenu *mnuNapoveda = nullptr;
    QAction *miAplikace = nullptr;
    QAction *miObsah = nullptr;

public:
    // Geometry of the target area (twips), for tests.
    const Plocha &plocha() const;
    Miry miry() const;
    // Inner width and height of the window in twips.
    int sirkaOkna() const;
    int vyskaOkna() const;
    // Places in twips (the same as platform/polohy.h).
    static void umistit(QWidget *w, int left, int top, int width, int height)
    {
        polohy::umistit(w, left, top, width, height);
    }
    static int leva(const QWidget *w) { return polohy::leva(w); }
    static int horni(const QWidget *w) { return polohy::horni(w); }
    static int sirka(const QWidget *w) { return polohy::sirka(w); }
    static int vyska(const QWidget *w) { return polohy::vyska(w); }

    // Handlers (public so tests can drive them like events).
    void txtVysledek_Change();
    bool txtVysledek_KeyDown(QKeyEvent *event);
    // The practice input: each character put into it is judged at once.
    void txtVVysledek_Change();
    bool txtVVysledek_KeyDown(QKeyEvent *event);
    void tmrCas_Timer();
    void tmrCasik_Timer();
    void tmrVypnuti_Timer();
    void mnuSoubor_Click();
    void mnuTest_Click();
    void muZacatecnik_Click();
    void mnuZobrazit_Click();
    void mnuNastroji_Click();
    void mnuNapoveda_Click();
    // The layout rule.
    void Form_Resize();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // What the filter does for line-by-line practice.
    void filtrVyuky(QObject *watched, QEvent *event);

private:
    void vytvoritPanely();
    void vytvoritMenu();
    void pripojitPrikazy();
    void pripojitCasovace();
    void pravidlaZkratky(const QKeySequence &klavesy);
    // Text size n as the View menu chooses it: saved, and the layout switched.
    void prepnoutPismo(int n);
    // The layout of text size n, with its check mark.
    void nastavitUrovenPisma(int n);
    // What a new level changes in the practice panel and the measuring label.
    void dokoncitUrovenPisma();
    // What a counted keystroke of either mode shows: the click (none while
    // the dictaphone panel is open, whose voice it would mask), the start
    // time at the test's first keystroke, the inactivity timer from zero.
    void ukazatUhoz(bool zahajen, bool diktafon);
    // The test clock's timer starts with the session's clock at `ted`.
    void spustitHodiny(double ted);
    // One typed character of practice at `ted`.
    void uhozVyuky(QChar c, const Okamzik &ted);
    // The next character's key and finger on the keyboard.
    void ukazatDalsiKlavesu();
    // No key lit, none held, no finger text.
    void zhasnoutKlavesnici();
    // The end of the practice text: the test ends, and its result window
    // opens once the keystroke has been handled.
    void konecVyuky();
    // The practice input takes the focus back, but never from another window,
    // a menu or a message.
    void vratitFokusVyuky();
    void naplanovatHodiny(double ted);
    // The end of a test with its end time: timers stopped, the result window.
    void ukoncit(qint32 ukonceni);
    // Opens the result window of the test that has ended.
    void ukazatVysledek();
    // The block's second is over: the cursor box in its own colour again.
    void ukoncitBlok();
    int aktualniPismo() const;

    bool m_vRozvrzeni = false;
    bool m_ukoncuje = false;
    // The end of a practice text has been reached and its result window is
    // about to open.
    bool m_vysledekCeka = false;
    // The close box asks whether to quit a running test; a test that ends
    // meanwhile shows its result after a "No".
    bool m_ptaSeNaKonec = false;
    bool m_vysledekPoOtazce = false;
    QActionGroup *m_skupinaPisma = nullptr;
    StavProgramu &m_stav;
    PrubehTestu m_prubeh;
    std::optional<HotovyTest> m_hotovy;
    int m_zvyraznenaKlavesa = 0;
};
