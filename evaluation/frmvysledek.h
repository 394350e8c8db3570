#pragma once
// The result window: opened modally at the end of a test, it puts the main
// window's live displays back to rest, evaluates the test, shows the six
// results and appends the test to the current identity's history. Every way
// of closing it resets the test, so the same text can be typed again at once.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class frmZaklad;

class frmVysledek : public QDialog {
    Q_OBJECT
public:
    explicit frmVysledek(frmZaklad &zaklad);

    // The load, in its prescribed order. The buttons stay disabled until it is
    // done: the load lets events run, and a close in the middle of it would
    // reset the test it is evaluating.
    void Form_Load();
    // Centres and shows the window modally without waiting for it, loads it,
    // and then warns when the test could not be recorded in the history.
    void otevrit();
    // The end of a test: opens the window and returns when it has closed.
    static void ukazat(frmZaklad &zaklad);

    bool nacteno() const { return m_nacteno; }
    // The history append of this load failed (the warning was shown).
    bool historieSelhala() const { return m_historieSelhala; }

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

    // Handlers (public so tests can drive them like events).
    void cmdOK_Click();
    void cmdUloz_Click();
    void cmdPodrobne_Click();

public slots:
    // The close box.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The close step shared by every way out: the practice rows back, the
    // window away, the reset, the focus back in the typing box.
    void zavrit();
    void povolitTlacitka(bool povolit);

    frmZaklad &m_zaklad;
    bool m_nacteno = false;
    bool m_zavreno = false;
    bool m_historieSelhala = false;
};
