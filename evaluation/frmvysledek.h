#pragma once
// The result window: opened modally at the end of a test, it puts the main
// window's live displays back to rest, evaluates the test, shows the six
// results and appends the test to the current identity's history. Every way
// of closing it resets the test, so the same text can be typed again at once.

#include "evaluation/hotovytest.h"

#include <QDialog>
#include <optional>

class QFrame;
class QLabel;
class QPushButton;
struct AppContext;

// What the result window asks of the window whose test has ended (the main
// window).
class KonecTestu {
public:
    virtual ~KonecTestu() = default;
    // The ended test's title.
    virtual QString nazevTestu() const = 0;
    // The live displays back to rest as the result window opens.
    virtual void klidDispleju() = 0;
    // The ended test evaluated (nothing typed counts from here on) at the
    // result's date `datum`; `udalosti` lets window events run during a long
    // comparison.
    virtual HotovyTest vyhodnotitTest(const QString &datum, const Udalosti &udalosti) = 0;
    // What the main window leaves once the result is shown; `test` may be
    // saved by "Uložit jako..." until the reset.
    virtual void poVyhodnoceni(const HotovyTest &test) = 0;
    // Practice: the rows back to the text's first lines, the cursor box at
    // the level's start (`sirkaUrovne`) or at the left margin.
    virtual void obnovitRadky(bool sirkaUrovne) = 0;
    // After the window has closed: the reset, and the focus in the typing box.
    virtual void poZavreni() = 0;
    // "Uložit jako..." may be used now.
    virtual bool lzeUlozitJako() const = 0;
    // "Vytvořit identitu..." of a result under the main identity: a new
    // identity made and made current; its name, or nothing when none was.
    virtual QString vytvoritIdentitu() { return QString(); }
    // The lesson after the ended practice when it was a lesson of the lesson
    // chooser, offered by "Další lekce"; empty when there is none.
    virtual QString dalsiLekce() const { return QString(); }
    // "Další lekce": the lesson `lekce` started at once, after the window has
    // closed and reset the test.
    virtual void zahajitLekci(const QString &) { }
    // The test has just been appended to the history of `identita` under
    // `datum` and `cas`: what is derived from the record may follow it now.
    // Gives a warning to show once the result is up, or nothing.
    virtual QString zapsanoDoHistorie(const QString &identita, const HotovyTest &test, const QString &datum,
                                      const QString &cas)
    {
        Q_UNUSED(identita);
        Q_UNUSED(test);
        Q_UNUSED(datum);
        Q_UNUSED(cas);
        return QString();
    }
    // The detailed evaluation's page "Klávesnice" of `test`, made for
    // `rodic`; null when there is none to show.
    virtual QWidget *stranaKlavesnice(const HotovyTest &test, QWidget *rodic)
    {
        Q_UNUSED(test);
        Q_UNUSED(rodic);
        return nullptr;
    }
};

// How long after the result window appears keystrokes press nothing in it:
// a key the learner meant for the text must not dismiss the result.
inline constexpr qint64 kStrazKlavesMs = 700;

class frmVysledek : public QDialog {
    Q_OBJECT
public:
    // The result of the test that has ended in `konec` (a widget, the
    // window's parent), evaluated and appended to the history of `identita`
    // with the services of `sluzby`.
    frmVysledek(QWidget *rodic, KonecTestu &konec, AppContext &sluzby, const QString &identita);

    // The load, in its prescribed order. The buttons stay disabled until it is
    // done: the load lets events run, and a close in the middle of it would
    // reset the test it is evaluating.
    void Form_Load();
    // Centres and shows the window modally without waiting for it, loads it,
    // and then warns when the test could not be recorded in the history.
    void otevrit();
    // The end of a test: opens the window and returns when it has closed.
    static void ukazat(QWidget *rodic, KonecTestu &konec, AppContext &sluzby, const QString &identita);

    bool nacteno() const { return m_nacteno; }
    // The finished test shown, once the load has evaluated it.
    const HotovyTest *test() const { return m_test ? &*m_test : nullptr; }
    // The history append of this load failed (the warning was shown).
    bool historieSelhala() const { return m_historieSelhala; }

    // Handlers (public so tests can drive them like events).
    void cmdOK_Click();
    void cmdUloz_Click();
    void cmdPodrobne_Click();
    void cmdVytvoritIdentitu_Click();
    void cmdTisk_Click();
    void cmdUlozitPdf_Click();
    void cmdDalsiLekce_Click();

public slots:
    // The close box.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    QLabel *Label1 = nullptr;
    QLabel *lblHrubeUhozy = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *lblPocetChyb = nullptr;
    QLabel *label10 = nullptr;
    QLabel *lblDobaTestu = nullptr;
    QFrame *Label5 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *lblCisteUhozy = nullptr;
    QLabel *label7 = nullptr;
    QLabel *lblCisteUhozyMin = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *lblProcentoChyb = nullptr;
    QFrame *Label6 = nullptr;
    QPushButton *cmdUloz = nullptr;
    QPushButton *cmdOK = nullptr;
    // Opens the detailed evaluation over this window.
    QPushButton *cmdPodrobne = nullptr;
    // Below the prescribed part: the result on paper or as a PDF file.
    QPushButton *cmdTisk = nullptr;
    QPushButton *cmdUlozitPdf = nullptr;
    // Below the buttons, shown only when there is something to say: why the
    // test ended early, and that a test under the main identity is not
    // recorded (with the button that makes an identity and records it there).
    QLabel *lblPoznamka = nullptr;
    QPushButton *cmdVytvoritIdentitu = nullptr;
    // A lesson's practice: the next lesson, started at once.
    QPushButton *cmdDalsiLekce = nullptr;

    // The close step shared by every way out: the practice rows back, the
    // window away, the reset, the focus back in the typing box.
    void zavrit();
    void povolitTlacitka(bool povolit);
    // Appends the shown test to the current identity's history (none under
    // the main identity), then hands it to what follows the history; false
    // when the append failed.
    bool zapsatHistorii();
    // Shows the warning that what follows the history gave, if any.
    void ukazatVarovaniPoZapisu();
    // The note below the buttons for the shown test, and the window's height.
    void ukazatPoznamku();

    KonecTestu &m_konec;
    AppContext &m_sluzby;
    QString m_identita;
    // The lesson "Další lekce" starts; empty when the button is not offered.
    QString m_dalsiLekce;
    std::optional<HotovyTest> m_test;
    bool m_nacteno = false;
    bool m_zavreno = false;
    bool m_historieSelhala = false;
    QString m_varovaniPoZapisu;
    // Keys press nothing until this moment of the monotonic clock.
    qint64 m_strazDo = 0;
};
