#pragma once
// The detailed evaluation: opened from the result window over it, it shows the
// finished test in up to four tabs: the protocol (results and the typed text
// with every error in red), the speed chart, the error chart (practice only)
// and the overview of erroneous characters and pauses. It reads the results
// and the test state; it only changes negative net figures to 0.

#include "evaluation/hotovytest.h"
#include "evaluation/podrobne.h"
#include "evaluation/stranaprotokolu.h"

#include <QDialog>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class QTabWidget;
class Platform;

// The protocol page's controls are the window's own under their names.
class frmVyhodnoceni : public QDialog, private OvladaceProtokolu {
    Q_OBJECT
public:
    // The finished test `test`.
    explicit frmVyhodnoceni(const HotovyTest &test, QWidget *parent = nullptr);

    // Fills the window from the results and the test state; the constructor
    // runs it.
    void Form_Load();
    // Opens the window modally, centred on the screen, over `parent`; with
    // `stranaKlavesnice` the test's heat map is the last tab.
    static void ukazat(QWidget *parent, const HotovyTest &test, Platform &platform,
                       const std::function<QWidget *(QWidget *rodic)> &stranaKlavesnice = {});

    // The page "Klávesnice" (the keystrokes on the keyboard), made by the
    // keystroke statistics, as the last tab.
    void pridatStranuKlavesnice(QWidget *strana);

    // The charts' full widths after the load (32-bit: a long test's chart is
    // wider than 32,767 pixels).
    qint32 plnaSirka[2] = {0, 0};

    // Handlers (public so tests can drive them like events).
    void TabStrip1_Click();
    void vscVertikalni_Change();
    void hscScroll_Change(int graf);
    void cmdZkratit_Click(int graf);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QFrame *Picture1 = nullptr;
    QLabel *Label11 = nullptr;
    QTabWidget *TabStrip1 = nullptr;

    StranaProtokolu *picProtokol = nullptr;

    // The two graph pages: [0] speed, [1] errors.
    QWidget *picGraf[2] = {nullptr, nullptr};
    QWidget *picGraf1 = nullptr;
    QWidget *picGraf2 = nullptr;
    // The charts, made when their page is first shown.
    QWidget *mchGrafRychlosti = nullptr;
    QWidget *mchGrafPresnosti = nullptr;
    QScrollBar *hscScroll1 = nullptr;
    QScrollBar *hscScroll2 = nullptr;
    QPushButton *cmdZkratitRychlost = nullptr;
    QPushButton *cmdZkratitPresnost = nullptr;

    QWidget *picPrehledChyb = nullptr;
    QLabel *Label14 = nullptr;
    QLabel *lblSeznamChyb[2] = {nullptr, nullptr};
    QLabel *lblPomlcka = nullptr;
    QLabel *lblPomlcka1 = nullptr;
    QLabel *lblSeznamChyb1[2] = {nullptr, nullptr};
    QLabel *lblSeznamProdlev[3] = {nullptr, nullptr, nullptr};
    QLabel *lblPomlckaProdlevy[3] = {nullptr, nullptr, nullptr};
    QLabel *lblProdleva[3] = {nullptr, nullptr, nullptr};

    QPushButton *cmdZavrit = nullptr;
    QWidget *m_stranaKlavesnice = nullptr;

    void vytvoritOvladace();
    void vytvoritGraf(int graf);
    bool svislyPosuvnikViditelny() const;

    QPushButton *m_zkratit[2] = {nullptr, nullptr};
    QScrollBar *m_posuvnik[2] = {nullptr, nullptr};
    QWidget *m_okno[2] = {nullptr, nullptr};
    QWidget *m_graf[2] = {nullptr, nullptr};
    QList<TBodGrafu> m_data[2];
    bool m_maGraf[2] = {false, false};
    bool m_vyuka = false;
    // The test shown; its negative net figures are shown as 0.
    HotovyTest m_test;
};
