#pragma once
// The main window: the progress and information strips, the target area with
// its scrolling copies of the target text, the typing panel, the practice
// panel, the status bar and the menu; the engine operations that the other
// windows call (reset, reading a target text, ending and restarting a test,
// the three text sizes).

#include "engine/casovac.h"
#include "engine/rozvrzeni.h"

#include <QMainWindow>
#include <QPlainTextEdit>
#include <array>
#include <functional>

class QAction;
class QActionGroup;
class QLabel;
class QListWidget;
class QMenu;
class QStatusBar;
class TextBlok;

// The typing box: reports keys before they act, refuses pasted text.
class TypingBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TypingBox(QWidget *parent = nullptr);
    // Runs before a key acts on the text; true when the key is consumed.
    std::function<bool(QKeyEvent *)> onKeyDown;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;
};

class frmZaklad : public QMainWindow {
    Q_OBJECT
public:
    explicit frmZaklad(QWidget *parent = nullptr);
    ~frmZaklad() override;

    // The main window's load: sound device, the main identity, the options.
    void Form_Load();

    // --- engine operations ---------------------------------------------------
    void Vymazat();
    // Reads an exercise (a catalogue name, or a full path when zdrojJeCesta)
    // into the display and the comparison target. A missing, unreadable or
    // empty file gives an error message and false; nothing is changed then.
    bool ReadFiles(const QString &zdroj);
    void UkoncitTest();
    void SpustitZnovu();
    void MalePismo();
    void StredniPismo();
    void VelkePismo();
    // The practice rows back to the first lines of the practice text.
    void ObnovitRadky();

    // Start contract: the captions of the information strip and tmrCasik.
    void zobrazitUdajeTestu();
    // The window caption for the prepared test.
    void nastavitTitulek();
    // Starts a free-copying test on a catalogue exercise: everything the
    // catalogue's OK does once an exercise is selected, its instruction message
    // included. `katalog` (may be null) is closed on the way.
    bool spustitCviceni(const QString &jmeno, QWidget *katalog);
    // The "minutový test" entry.
    void minutovyTest();
    // The live displays back to rest as the result window leaves them when it
    // opens (clock captions, error list, key picture, finger hint, timers,
    // limit indicators).
    void klidDispleju();
    // What the result window does to the main window after computing.
    void poVyhodnoceni();
    // Level switch, as the menu entries do it.
    void zvolitPismo(int n);
    // A test is running: the test clock is on.
    bool testBezi() const { return tmrCas->Enabled(); }

    // The typed text of free copying with CR LF line breaks.
    QString textOpisu() const;

    // --- hooks -----------------------------------------------------------------
    // Opens the result window modally (the evaluation connects it).
    std::function<void()> otevritVysledek;
    // Shutdown: shows the about window and releases the sound (the shell connects it).
    std::function<void()> priUkonceni;
    // Menu commands that other windows carry out, by action object name.
    std::function<void(const QString &)> prikazMenu;
    // The keystroke click and the end-of-test sound (the sound service connects
    // them; each checks that sound effects are usable).
    std::function<void()> zvukKlik;
    std::function<void()> zvukKonec;

    // --- controls ----------------------------------------------------------------
    // Progress strip.
    QLabel *lblKonecna = nullptr;
    QLabel *lblZacatek = nullptr;
    std::array<QLabel *, 2> Label4{};
    std::array<QLabel *, 2> lblIdentita{};
    std::array<QLabel *, 2> lblMinuta{};
    std::array<QLabel *, 2> lblDvojtecka{};
    std::array<QLabel *, 2> lblSekunda{};
    QWidget *picKonecnaKonec = nullptr;
    // Information strip.
    QWidget *picInformace = nullptr;
    QWidget *picInformaceKonec = nullptr;
    QLabel *Label1 = nullptr; // "Název testu:"
    QLabel *lblNazev = nullptr;
    QLabel *Label2 = nullptr; // "Doba testu:"
    QLabel *lblDoba = nullptr;
    QLabel *Label6 = nullptr; // "Zahájení testu:"
    QLabel *lblZahajeni = nullptr;
    QLabel *label9 = nullptr; // "Ztráta úhozů za chybu:"
    QLabel *lblZtrata = nullptr;
    std::array<QWidget *, 3> Line1{}; // separators (index 1 is Line2)
    // Target area.
    QWidget *picZadani = nullptr;
    QWidget *PicPozadi = nullptr;
    QWidget *picVlevo = nullptr;
    QWidget *picVpravo = nullptr;
    std::array<QLabel *, 11> lbllinka1{}; // 1..10
    std::array<QLabel *, 11> lblLinka{};  // 1..10
    std::array<TextBlok *, 4> lblZadani{}; // 1..3
    QLabel *lblVelikostPisma = nullptr;
    QWidget *picStred = nullptr;
    QWidget *picStredKonec = nullptr;
    // Practice panel.
    QWidget *picVZadani = nullptr;
    QWidget *picVpozadiVpravo = nullptr;
    std::array<QLabel *, 11> lblRadek{}; // 0..10
    QWidget *Shape1 = nullptr;
    TypingBox *txtVVysledek = nullptr;
    // Typing panel.
    QWidget *Picture1 = nullptr;
    TypingBox *txtVysledek = nullptr;
    // Keyboard panel, limits and error list.
    QWidget *picKlavesnice = nullptr;
    QLabel *imgKlavesnice = nullptr;
    QLabel *lblPopis = nullptr;
    QLabel *lblPopis1 = nullptr;
    QWidget *frmLimity = nullptr;
    QLabel *lblZRychlost = nullptr;
    QLabel *lblCChyby = nullptr;
    QLabel *lblRychlost = nullptr;
    QLabel *lblChyby = nullptr;
    QLabel *lblProcentoRychlosti = nullptr;
    QLabel *lblProcentoChyb = nullptr;
    QWidget *frmSeznamChyb = nullptr;
    QListWidget *lstSeznamChyb = nullptr;
    // Dictaphone panel.
    QWidget *picDiktafon = nullptr;
    // Bottom.
    QLabel *imgNakonci = nullptr;
    QStatusBar *StatusBar1 = nullptr;

    // Timers.
    Casovac *tmrCas = nullptr;
    Casovac *tmrCasik = nullptr;
    Casovac *tmrVypnuti = nullptr;
    Casovac *tmrLimit = nullptr;
    Casovac *tmrPosun1 = nullptr;
    Casovac *tmrUkazatel = nullptr;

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
    QMenu *muZacatecnik = nullptr;
    QAction *miVyuka = nullptr;
    QAction *miProcvicovani = nullptr;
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

    // Geometry of the target area (twips), for tests.
    const Plocha &plocha() const { return m_plocha; }
    Miry miry() const;
    // Inner width and height of the window in twips.
    int sirkaOkna() const;
    int vyskaOkna() const;
    // Sets a control's place in twips.
    static void umistit(QWidget *w, int left, int top, int width, int height);
    static int leva(const QWidget *w);
    static int horni(const QWidget *w);
    static int sirka(const QWidget *w);
    static int vyska(const QWidget *w);

    // Handlers (public so tests can drive them like events).
    void txtVysledek_Change();
    bool txtVysledek_KeyDown(QKeyEvent *event);
    void tmrCas_Timer();
    void tmrCasik_Timer();
    void tmrVypnuti_Timer();
    void tmrPosun1_Timer();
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

private:
    void vytvoritOvladace();
    void vytvoritMenu();
    void pripojitCasovace();
    void rozmistitPruhy();
    void napasovatKopie();
    void umistitKopie();
    void prepnoutPismo(int n);
    void nastavitBarvuPruhu();
    void kliknout();
    // Both clock captions "00" : "00".
    void hodinyNaNulu();
    // The live speed and error indicators at rest.
    void ukazateleDoKlidu();
    int aktualniPismo() const;

    Plocha m_plocha;
    bool m_vRozvrzeni = false;
    bool m_ukoncuje = false;
    QString m_posledniText;     // the box's text at its last change
    bool m_konecZaznel = false; // the end sound has started in this test
    QActionGroup *m_skupinaPisma = nullptr;
};
