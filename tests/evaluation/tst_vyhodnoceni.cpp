// The detailed evaluation window on a prepared test state: its tabs for each
// mode and number of samples, the charts and their widening and scrolling
// (a 60-minute test included), the error and pause columns, negative net
// figures kept at 0, the protocol's scroll bar, and red drawn exactly under
// the errors of a protocol with wrong spaces and wrong line breaks.

#include "evaluation/frmvyhodnoceni.h"
#include "ovladace.h"
#include "evaluation/grafy.h"
#include "evaluation/protokolview.h"
#include "evaluation/vypocet.h"
#include "testsupport.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QtTest>

namespace {

// The finished test the window is opened on.
HotovyTest g_test;

// A finished test with `vzorku` samples, `uhozy` characters per sample.
void pripravit(bool vyuka, int vzorku, int uhozy = 20)
{
    ModPromenne &s = g_test.stav;
    // Resets the shared test to a default state before the loops append to its lists. Without it,
    // samples and labels from an earlier test function or data row would pile up in g_test.
    s = ModPromenne();
    s.rezim = vyuka ? Rezim::Vyuka : Rezim::Cviceni;
    s.nazevTestu = QStringLiteral("001 Jaro");
    s.pocetVzorku = static_cast<qint16>(vzorku);
    for (int k = 1; k <= vzorku; ++k) {
        // Sample labels run 5 sec, 10 sec, 15 sec and so on, one per sample. grafBezLegendy
        // expects exactly the first three for three samples.
        const QString popis = QString::number(5 * k) + QStringLiteral(" sec");
        s.popisyRychlosti.append(popis);
        s.popisyPresnosti.append(popis);
        // Keystrokes per sample are uhozy plus k modulo 7. With the default 20 and three samples
        // this gives 21, 22 and 23, the series the speed-chart tests compare against.
        s.uhozyVIntervalu.append(uhozy + k % 7);
        // Errors per sample cycle 1, 2, 0. grafChybVPraxi relies on the third sample holding 0 and
        // the fourth holding 1.
        s.chybyVIntervalu.append(k % 3);
    }
    s.pocetChyb = 2;
    TVysledky &v = g_test.vysledky;
    v = TVysledky();
    v.hrubeUhozy = 123;
    v.chybyTestu = 2;
    v.cisteUhozy = 103;
    v.cisteUhozyMin = 103;
    // okno expects this stored value to show as 1,626, so the label reads it with four decimal
    // places and drops the trailing zero.
    v.procentoChyb = 16260;
    v.dobaTestuText = QStringLiteral("1 : 00");
    v.datumTestu = QStringLiteral("13.12.2026   10:00:00");
    // The red and grey protocol texts differ in one character, which lets okno tell which of them
    // cerveny() and sedy() return.
    v.textCerveny = QStringLiteral("Jaro je tu");
    v.textProtokolu = QStringLiteral("Jaro j_ tu");
}

// Collects every tab caption of TabStrip1 in order. Callers compare the whole list, so both the
// set of tabs and their order count.
QStringList zalozky(const frmVyhodnoceni &dlg)
{
    QStringList z;
    for (int i = 0; i < ovladac<QTabWidget>(&dlg, "TabStrip1")->count(); ++i)
        z << ovladac<QTabWidget>(&dlg, "TabStrip1")->tabText(i);
    return z;
}

// Clicks the tab with this caption.
void zalozka(frmVyhodnoceni &dlg, const QString &text)
{
    // Selects every tab whose caption matches, so with no match nothing changes and with
    // duplicates the last one stays current. Switching tabs this way is what makes a chart page
    // build its chart.
    for (int i = 0; i < ovladac<QTabWidget>(&dlg, "TabStrip1")->count(); ++i)
        if (ovladac<QTabWidget>(&dlg, "TabStrip1")->tabText(i) == text)
            ovladac<QTabWidget>(&dlg, "TabStrip1")->setCurrentIndex(i);
}

// Treats a pixel as red when its red channel exceeds the larger of green and blue by more than 60.
// For example (200, 50, 50) gives 150 and counts, while white or any grey gives 0 and does not.
bool cervena(QRgb p)
{
    return qRed(p) - std::max(qGreen(p), qBlue(p)) > 60;
}

} // namespace

class TstVyhodnoceni : public QObject {
    Q_OBJECT

private slots:
    // Each test function gets a fresh TestContext that lives until cleanup resets it.
    void init() { m_kontext = std::make_unique<TestContext>(); }
    void cleanup() { m_kontext.reset(); }

    void okno();
    void zalozky_data();
    void zalozky();
    void prepinaniZalozek();
    void rozsireniGrafu_data();
    void rozsireniGrafu();
    void sedesatMinut();
    void grafChybVPraxi();
    void grafBezLegendy();
    void chybiModulGrafu();
    void sedmnactChyb();
    void prodlevyVPraxi();
    void zaporneNaNulu();
    void posuvnikProtokolu_data();
    void posuvnikProtokolu();
    void cervenaPodChybami_data();
    void cervenaPodChybami();

private:
    std::unique_ptr<TestContext> m_kontext;
};

void TstVyhodnoceni::okno()
{
    pripravit(false, 12);
    // Free copying with twelve samples, so the speed tab exists but there is no error-chart tab.
    frmVyhodnoceni dlg(g_test);
    QCOMPARE(dlg.windowTitle(), QString::fromUtf8("Vyhodnocení"));
    QVERIFY(
        ovladac<QLabel>(&dlg, "Label11")->text().startsWith(QString::fromUtf8("Ve vyhodnocení si můžete podrobně")));
    QCOMPARE(ovladac<QPushButton>(&dlg, "cmdZavrit")->text(), QString::fromUtf8("Zavřít"));
    QCOMPARE(ovladac<QLabel>(&dlg, "lblNazev")->text(), QStringLiteral("001 Jaro"));
    // The duration label is the stored duration text with " min" appended.
    QCOMPARE(ovladac<QLabel>(&dlg, "lblDoba")->text(), QStringLiteral("1 : 00 min"));
    QCOMPARE(ovladac<QLabel>(&dlg, "lblDatum")->text(), QStringLiteral("13.12.2026   10:00:00"));
    QCOMPARE(ovladac<QLabel>(&dlg, "lblHrubeUhozy")->text(), QStringLiteral("123"));
    QCOMPARE(ovladac<QLabel>(&dlg, "lblPocetChyb")->text(), QStringLiteral("2"));
    QCOMPARE(ovladac<QLabel>(&dlg, "lblCisteUhozy")->text(), QStringLiteral("103"));
    QCOMPARE(ovladac<QLabel>(&dlg, "lblCisteUhozyMin")->text(), QStringLiteral("103"));
    QCOMPARE(ovladac<QLabel>(&dlg, "lblProcentoChyb")->text(), QStringLiteral("1,626"));
    QCOMPARE(ovladac<ProtokolView>(&dlg, "lblProtokol")->cerveny(), QStringLiteral("Jaro je tu"));
    QCOMPARE(ovladac<ProtokolView>(&dlg, "lblProtokol")->sedy(), QStringLiteral("Jaro j_ tu"));
    QCOMPARE(dlg.findChildren<QWidget *>("picGraf1").size(), 1);
    // The chart is made when its page is first shown.
    QVERIFY(!dlg.findChild<QWidget *>("mchGrafRychlosti"));
    zalozka(dlg, "Graf Rychlosti");
    QCOMPARE(dlg.findChildren<QWidget *>("mchGrafRychlosti").size(), 1);
    zalozka(dlg, "Protokol");
    // The protocol scroll bar moves one unit per arrow step and five per page.
    QCOMPARE(ovladac<QScrollBar>(&dlg, "vscVertikalni")->singleStep(), 1);
    QCOMPARE(ovladac<QScrollBar>(&dlg, "vscVertikalni")->pageStep(), 5);
    QCOMPARE(ovladac<QPushButton>(&dlg, "cmdZkratitRychlost")->text(), QString::fromUtf8("Zkrátit"));
    QCOMPARE(ovladac<QPushButton>(&dlg, "cmdZkratitPresnost")->text(), QString::fromUtf8("&Zkrátit"));
    // The protocol page first; Esc closes.
    QVERIFY(!ovladac<StranaProtokolu>(&dlg, "picProtokol")->isHidden());
    QVERIFY(prvekPole<QWidget>(&dlg, "picGraf", 1)->isHidden());
    QVERIFY(ovladac<QWidget>(&dlg, "picPrehledChyb")->isHidden());
    // The dialog must be shown before Escape, so the visibility check afterwards proves the key
    // closed it.
    dlg.show();
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QVERIFY(!dlg.isVisible());
}

void TstVyhodnoceni::zalozky_data()
{
    QTest::addColumn<bool>("vyuka");
    QTest::addColumn<int>("vzorku");
    QTest::addColumn<QStringList>("ocekavano");

    // The protocol tab comes first and the error overview last. The speed chart appears only from
    // two samples up, and the error chart only in practice with two or more samples; zero samples
    // behaves like one.
    const QString p = "Protokol", r = "Graf Rychlosti", c = "Graf chyb", o = QString::fromUtf8("Přehled chyb");
    QTest::newRow("free copying, 1 sample") << false << 1 << QStringList{p, o};
    QTest::newRow("practice, 1 sample") << true << 1 << QStringList{p, o};
    QTest::newRow("practice, 0 samples") << true << 0 << QStringList{p, o};
    QTest::newRow("free copying, 2 samples") << false << 2 << QStringList{p, r, o};
    QTest::newRow("practice, 2 samples") << true << 2 << QStringList{p, r, c, o};
}

void TstVyhodnoceni::zalozky()
{
    QFETCH(bool, vyuka);
    QFETCH(int, vzorku);
    QFETCH(QStringList, ocekavano);
    pripravit(vyuka, vzorku);
    frmVyhodnoceni dlg(g_test);
    QCOMPARE(::zalozky(dlg), ocekavano);
    // Visiting each expected tab triggers lazy chart creation, so the two checks below learn which
    // chart tabs actually built a chart.
    for (const QString &z : ocekavano)
        zalozka(dlg, z);
    QCOMPARE(dlg.findChild<QWidget *>("mchGrafRychlosti") != nullptr, ocekavano.contains("Graf Rychlosti"));
    QCOMPARE(dlg.findChild<QWidget *>("mchGrafPresnosti") != nullptr, ocekavano.contains("Graf chyb"));
    // With fewer than two samples both shorten buttons stay hidden.
    if (vzorku < 2) {
        QVERIFY(ovladac<QPushButton>(&dlg, "cmdZkratitRychlost")->isHidden());
        QVERIFY(ovladac<QPushButton>(&dlg, "cmdZkratitPresnost")->isHidden());
    }
}

void TstVyhodnoceni::prepinaniZalozek()
{
    // In practice with enough text for a scroll bar: each tab shows its page
    // and only the protocol tab the vertical bar.
    pripravit(true, 4);
    g_test.vysledky.textCerveny = QStringLiteral("slovo ").repeated(400);
    g_test.vysledky.textProtokolu = g_test.vysledky.textCerveny;
    frmVyhodnoceni dlg(g_test);
    // The dialog opens on the protocol tab, so the long text's scroll bar is visible before any
    // switch.
    QVERIFY(!ovladac<QScrollBar>(&dlg, "vscVertikalni")->isHidden());
    const QList<QWidget *> strany{ovladac<StranaProtokolu>(&dlg, "picProtokol"), prvekPole<QWidget>(&dlg, "picGraf", 1),
                                  prvekPole<QWidget>(&dlg, "picGraf", 2), ovladac<QWidget>(&dlg, "picPrehledChyb")};
    // Practice with four samples has all four tabs, so tab index i maps to strany[i]. Starting
    // from index 1 makes each step a real change, and ending at 0 checks that the bar returns with
    // the protocol page.
    for (int i : {1, 2, 3, 0}) {
        ovladac<QTabWidget>(&dlg, "TabStrip1")->setCurrentIndex(i);
        for (int j = 0; j < 4; ++j)
            QCOMPARE(strany[j]->isHidden(), i != j);
        QCOMPARE(ovladac<QScrollBar>(&dlg, "vscVertikalni")->isHidden(), i != 0);
    }
}

void TstVyhodnoceni::rozsireniGrafu_data()
{
    QTest::addColumn<int>("vzorku");
    QTest::addColumn<int>("rozsireni");
    // Ten samples fit the designed chart width; eleven widen it by 150 pixels.
    QTest::newRow("ten samples") << 10 << 0;
    QTest::newRow("eleven samples") << 11 << 150;
}

void TstVyhodnoceni::rozsireniGrafu()
{
    QFETCH(int, vzorku);
    QFETCH(int, rozsireni);
    pripravit(false, vzorku);
    frmVyhodnoceni dlg(g_test);
    zalozka(dlg, "Graf Rychlosti");
    const int navrzena = ovladac<QWidget>(&dlg, "picGraf1")->width();
    // The designed width of the speed-chart page, the base to which any widening is added.
    QCOMPARE(navrzena, 537);
    QCOMPARE(ovladac<QWidget>(&dlg, "mchGrafRychlosti")->width(), navrzena + rozsireni);
    // plnaSirka[0] keeps the full width of the speed chart.
    QCOMPARE(dlg.plnaSirka[0], navrzena + rozsireni);
    QCOMPARE(ovladac<QScrollBar>(&dlg, "hscScroll1")->isHidden(), rozsireni == 0);
    QCOMPARE(ovladac<QPushButton>(&dlg, "cmdZkratitRychlost")->isHidden(), rozsireni == 0);
    // The scroll range equals the extra width, 150 for eleven samples and 0 for ten, so the
    // maximum brings the chart's right edge into view.
    QCOMPARE(ovladac<QScrollBar>(&dlg, "hscScroll1")->maximum(), rozsireni);
}

void TstVyhodnoceni::sedesatMinut()
{
    // 720 samples: the chart is 36,137 pixels wide, past what 16 bits hold,
    // and it opens, scrolls to its end and paints there.
    pripravit(false, 720, 25);
    frmVyhodnoceni dlg(g_test);
    // The full width is known before the speed tab is shown. The maximum is that width minus the
    // designed 537: 36137 − 537 = 35600.
    QCOMPARE(dlg.plnaSirka[0], 36137);
    QCOMPARE(ovladac<QScrollBar>(&dlg, "hscScroll1")->maximum(), 35600);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    zalozka(dlg, "Graf Rychlosti");
    QCOMPARE(ovladac<QWidget>(&dlg, "mchGrafRychlosti")->width(), 36137);
    ovladac<QScrollBar>(&dlg, "hscScroll1")->setValue(ovladac<QScrollBar>(&dlg, "hscScroll1")->maximum());
    // Scrolling to the maximum slides the chart left by the same amount.
    QCOMPARE(ovladac<QWidget>(&dlg, "mchGrafRychlosti")->x(), -35600);
    const QImage obraz = ovladac<QWidget>(&dlg, "picGraf1")->grab().toImage();
    QCOMPARE(obraz.width(), ovladac<QWidget>(&dlg, "picGraf1")->width());
    // The last bars are drawn in the visible part.
    int modre = 0;
    // Counts strongly blue, barely red pixels in the grabbed page, taken as bar pixels.
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            if (qBlue(obraz.pixel(x, y)) > 120 && qRed(obraz.pixel(x, y)) < 40)
                ++modre;
    QVERIFY(modre > 100);

    // Shorten and widen again.
    QTest::mouseClick(ovladac<QPushButton>(&dlg, "cmdZkratitRychlost"), Qt::LeftButton);
    // Shortening returns the chart and its scroll value to the left edge.
    QCOMPARE(ovladac<QWidget>(&dlg, "mchGrafRychlosti")->x(), 0);
    QCOMPARE(ovladac<QScrollBar>(&dlg, "hscScroll1")->value(), 0);
    // The shortened chart is 60 pixels narrower than its page.
    QCOMPARE(ovladac<QWidget>(&dlg, "mchGrafRychlosti")->width(), prvekPole<QWidget>(&dlg, "picGraf", 1)->width() - 60);
    QVERIFY(ovladac<QScrollBar>(&dlg, "hscScroll1")->isHidden());
    QCOMPARE(ovladac<QPushButton>(&dlg, "cmdZkratitRychlost")->text(), QString::fromUtf8("Rozšířit"));
    QTest::mouseClick(ovladac<QPushButton>(&dlg, "cmdZkratitRychlost"), Qt::LeftButton);
    QCOMPARE(ovladac<QWidget>(&dlg, "mchGrafRychlosti")->width(), 36137);
    QVERIFY(!ovladac<QScrollBar>(&dlg, "hscScroll1")->isHidden());
    QCOMPARE(ovladac<QPushButton>(&dlg, "cmdZkratitRychlost")->text(), QString::fromUtf8("Zkrátit"));
}

void TstVyhodnoceni::grafChybVPraxi()
{
    // The error page's button reads "&Zkrátit" and shortens on its first click.
    pripravit(true, 12);
    frmVyhodnoceni dlg(g_test);
    zalozka(dlg, "Graf chyb");
    QVERIFY(ovladac<QWidget>(&dlg, "mchGrafPresnosti"));
    // Twelve samples widen the error chart by 200. The extra widths expected in this file (150 for
    // 11 samples, 200 for 12 and 35,600 for 720) all equal 50 per sample beyond eight.
    QCOMPARE(ovladac<QWidget>(&dlg, "mchGrafPresnosti")->width(), ovladac<QWidget>(&dlg, "picGraf2")->width() + 200);
    // Series 0 holds the per-sample errors, k modulo 3 from pripravit, so index 2 (k = 3) is 0 and
    // index 3 (k = 4) is 1.
    QCOMPARE(obsahGrafu(ovladac<QWidget>(&dlg, "mchGrafPresnosti")).rady.value(0).value(2), 0.0); // 3 % 3
    QCOMPARE(obsahGrafu(ovladac<QWidget>(&dlg, "mchGrafPresnosti")).rady.value(0).value(3), 1.0);
    // Calls the handler directly with index 1, the error chart's button, as the caption check
    // below confirms.
    dlg.cmdZkratit_Click(1);
    QCOMPARE(ovladac<QPushButton>(&dlg, "cmdZkratitPresnost")->text(), QString::fromUtf8("Rozšířit"));
    QCOMPARE(ovladac<QWidget>(&dlg, "mchGrafPresnosti")->width(), prvekPole<QWidget>(&dlg, "picGraf", 2)->width() - 60);
    // The speed chart is left alone.
    zalozka(dlg, "Graf Rychlosti");
    // plnaSirka[0] still matches, so the handler changed only the error chart.
    QCOMPARE(ovladac<QWidget>(&dlg, "mchGrafRychlosti")->width(), dlg.plnaSirka[0]);
}

void TstVyhodnoceni::grafBezLegendy()
{
    pripravit(false, 3);
    frmVyhodnoceni dlg(g_test);
    zalozka(dlg, "Graf Rychlosti");
    const TObsahGrafu g = obsahGrafu(ovladac<QWidget>(&dlg, "mchGrafRychlosti"));
    QCOMPARE(g.popisy, (QStringList{"5 sec", "10 sec", "15 sec"}));
    // Three samples give one series of 21, 22 and 23 from pripravit.
    QCOMPARE(g.rady, (QList<QList<qreal>>{{21, 22, 23}}));
    QVERIFY(!g.legenda);
    QVERIFY(!g.animace);
    // Axis labels use an integer format.
    QCOMPARE(g.formatOsy, QStringLiteral("%d"));
}

void TstVyhodnoceni::chybiModulGrafu()
{
    // Without the chart module the chart tabs say why they are empty, and
    // every other page still works; once it is back, charts are made again.
    QTemporaryDir prazdna;
    // Points the chart module search at an empty temporary folder so loading fails. The scope
    // guard restores the default search even if a check below returns early.
    nastavitSlozkyModuluGrafu({prazdna.path()});
    auto zpet = qScopeGuard([] { nastavitSlozkyModuluGrafu({}); });
    pripravit(false, 3);
    {
        // The inner scope destroys this first dialog before the module search is restored and a
        // second dialog is built.
        frmVyhodnoceni dlg(g_test);
        zalozka(dlg, "Graf Rychlosti");
        // Without the module, the chart's object name belongs to a QLabel that carries the
        // explanation.
        auto *zprava = qobject_cast<QLabel *>(ovladac<QWidget>(&dlg, "mchGrafRychlosti"));
        QVERIFY(zprava);
        QCOMPARE(zprava->text(), zpravaChybiModulGrafu());
        QVERIFY(zprava->text().contains(QStringLiteral("libtastro-grafy.so")));
        // A message label yields no series.
        QVERIFY(obsahGrafu(zprava).rady.isEmpty());
        zalozka(dlg, "Protokol");
        QCOMPARE(
            ovladac<QTabWidget>(&dlg, "TabStrip1")->tabText(ovladac<QTabWidget>(&dlg, "TabStrip1")->currentIndex()),
            QStringLiteral("Protokol"));
    }
    // Restores the default search before the second dialog; the guard repeats it at exit.
    nastavitSlozkyModuluGrafu({});
    frmVyhodnoceni dlg(g_test);
    zalozka(dlg, "Graf Rychlosti");
    // With the module back, the same name is a real chart again, holding the three-sample series.
    QVERIFY(!qobject_cast<QLabel *>(ovladac<QWidget>(&dlg, "mchGrafRychlosti")));
    QCOMPARE(obsahGrafu(ovladac<QWidget>(&dlg, "mchGrafRychlosti")).rady, (QList<QList<qreal>>{{21, 22, 23}}));
}

void TstVyhodnoceni::sedmnactChyb()
{
    pripravit(false, 2);
    ModPromenne &s = g_test.stav;
    // Seventeen distinct wrong characters, a to q, counted 1 to 17.
    for (int k = 0; k < 17; ++k) {
        s.chybneZnaky.append(QString(QChar('a' + k)));
        s.pocetChybnych.append(static_cast<qint16>(k + 1));
    }
    frmVyhodnoceni dlg(g_test);
    // Each entry ends with a line feed. The first column takes sixteen entries, and q, the
    // seventeenth, spills into the second column with its count of 17.
    QCOMPARE(prvekPole<QLabel>(&dlg, "lblSeznamChyb", 0)->text().count('\n'), 16);
    QCOMPARE(prvekPole<QLabel>(&dlg, "lblSeznamChyb", 1)->text(), QStringLiteral("q\n"));
    QCOMPARE(prvekPole<QLabel>(&dlg, "lblSeznamChyb1", 1)->text(), QStringLiteral("17\n"));
    // The dash columns follow the same split: sixteen in the first, one in the second.
    QCOMPARE(ovladac<QLabel>(&dlg, "lblPomlcka1")->text(), QStringLiteral("-\n"));
    QCOMPARE(ovladac<QLabel>(&dlg, "lblPomlcka")->text().count('\n'), 16);
    QVERIFY(prvekPole<QLabel>(&dlg, "lblSeznamChyb1", 0)->text().startsWith(QStringLiteral("1\n2\n")));
    // Sixteen rows fit in a column.
    QLabel *l = prvekPole<QLabel>(&dlg, "lblSeznamChyb", 0);
    // The column label must be tall enough for sixteen lines in its own font.
    QVERIFY(l->fontMetrics().lineSpacing() * 16 <= l->height());
    // Free copying has no pauses.
    for (int n = 0; n < 3; ++n)
        QVERIFY(prvekPole<QLabel>(&dlg, "lblSeznamProdlev", n)->text().isEmpty());
    // Label14, heading the pause columns, is disabled in free copying.
    QVERIFY(!ovladac<QLabel>(&dlg, "Label14")->isEnabled());
}

void TstVyhodnoceni::prodlevyVPraxi()
{
    pripravit(true, 2);
    ModPromenne &s = g_test.stav;
    s.psaneZnaky = QStringList{"f", "_", "j"};
    s.pocetPsanych = {4, 2, 1};
    // The first two pause rows are both expected to read 0,25, and 10000/4 and 5000/2 are both
    // 2500; a zero pause reads 0.
    s.prodlevy = {10000, 5000, 0};
    frmVyhodnoceni dlg(g_test);
    QVERIFY(ovladac<QLabel>(&dlg, "Label14")->isEnabled());
    QCOMPARE(prvekPole<QLabel>(&dlg, "lblSeznamProdlev", 0)->text(), QStringLiteral("f\n_\nj\n"));
    QCOMPARE(prvekPole<QLabel>(&dlg, "lblProdleva", 0)->text(), QStringLiteral("0,25\n0,25\n0\n"));
    QCOMPARE(prvekPole<QLabel>(&dlg, "lblPomlckaProdlevy", 0)->text(), QStringLiteral("-\n-\n-\n"));
    // Three entries fit in the first column, so the second stays empty.
    QVERIFY(prvekPole<QLabel>(&dlg, "lblSeznamProdlev", 1)->text().isEmpty());
}

void TstVyhodnoceni::zaporneNaNulu()
{
    pripravit(false, 2);
    // A negative per-minute net figure is shown as 0.
    g_test.vysledky.cisteUhozyMin = -42;
    frmVyhodnoceni dlg(g_test);
    QCOMPARE(ovladac<QLabel>(&dlg, "lblCisteUhozyMin")->text(), QStringLiteral("0"));
    // The window shows its own copy: the finished test it was handed stays as it was.
    QCOMPARE(g_test.vysledky.cisteUhozyMin, qint16(-42));
}

void TstVyhodnoceni::posuvnikProtokolu_data()
{
    QTest::addColumn<int>("slov");
    QTest::addColumn<bool>("posuvnik");
    // Five words fit the page; four hundred need the scroll bar.
    QTest::newRow("short protocol") << 5 << false;
    QTest::newRow("long protocol") << 400 << true;
}

void TstVyhodnoceni::posuvnikProtokolu()
{
    QFETCH(int, slov);
    QFETCH(bool, posuvnik);
    pripravit(false, 1);
    QString text;
    for (int i = 0; i < slov; ++i)
        text += QStringLiteral("slovo ");
    g_test.vysledky.textCerveny = text;
    g_test.vysledky.textProtokolu = text;
    frmVyhodnoceni dlg(g_test);
    // The bar shows exactly when the text overflows, and in both rows it sits directly to the
    // right of the page, even while hidden.
    QCOMPARE(!ovladac<QScrollBar>(&dlg, "vscVertikalni")->isHidden(), posuvnik);
    // The bar sits at the right edge of the protocol page.
    QCOMPARE(ovladac<QScrollBar>(&dlg, "vscVertikalni")->x(),
             ovladac<StranaProtokolu>(&dlg, "picProtokol")->x()
                 + ovladac<StranaProtokolu>(&dlg, "picProtokol")->width());
    if (!posuvnik)
        return;
    // The range is the content height minus the page height, so the maximum brings the bottom of
    // the content to the page's bottom edge.
    QCOMPARE(ovladac<QScrollBar>(&dlg, "vscVertikalni")->maximum(),
             ovladac<QWidget>(&dlg, "picPosun")->height() - ovladac<StranaProtokolu>(&dlg, "picProtokol")->height());
    ovladac<QScrollBar>(&dlg, "vscVertikalni")->setValue(ovladac<QScrollBar>(&dlg, "vscVertikalni")->maximum());
    // The content widget moves up by the scroll value.
    QCOMPARE(ovladac<QWidget>(&dlg, "picPosun")->y(), -ovladac<QScrollBar>(&dlg, "vscVertikalni")->maximum());
    // The end of the protocol is in view.
    QVERIFY(ovladac<ProtokolView>(&dlg, "lblProtokol")->y() + ovladac<ProtokolView>(&dlg, "lblProtokol")->height()
                + ovladac<QWidget>(&dlg, "picPosun")->y()
            <= ovladac<StranaProtokolu>(&dlg, "picProtokol")->height());
}

void TstVyhodnoceni::cervenaPodChybami_data()
{
    QTest::addColumn<QString>("zadani");
    QTest::addColumn<QString>("napsano");

    const QString zadani = QString::fromUtf8(
        "Ráno se nad rybníkem zvedala mlha a z rákosí se ozýval křik divokých kachen. Dědeček vzal "
        "rybářský prut, starou plátěnou tašku a vydal se pěšinou k vodě. Cestou potkal souseda, který "
        "vezl na trakaři dříví z lesa a tvářil se ustaraně. Prý se v noci přihnala bouřka.");
    // Spaces typed for letters, Enter in the middle of lines, a missing and a wrong letter.
    QString chyby = zadani;
    // Each replace alters a single word, so the typed text keeps the target's layout around it.
    chyby.replace(QString::fromUtf8("rybníkem"), QString::fromUtf8("ryb íkem"));
    chyby.replace(QString::fromUtf8("divokých"), QString::fromUtf8("div kých"));
    // An Enter typed where a space belongs, in the middle of a line.
    chyby.replace(QString::fromUtf8("plátěnou tašku"), QString::fromUtf8("plátěnou\r\ntašku"));
    chyby.replace(QString::fromUtf8("souseda"), QString::fromUtf8("sousda"));
    chyby.replace(QString::fromUtf8("trakaři"), QString::fromUtf8("trakaži"));
    chyby.replace(QString::fromUtf8("ustaraně"), QString::fromUtf8("us araně"));
    QTest::newRow("wrong spaces and line breaks") << zadani << chyby;
    QString enter = zadani;
    // Two line breaks typed in a row put an empty line into the typed text; the second edit types
    // spaces in place of two letters.
    enter.replace(QString::fromUtf8("mlha a"), QString::fromUtf8("mlha\r\n\r\na"));
    enter.replace(QString::fromUtf8("k vodě"), QString::fromUtf8("k v de"));
    QTest::newRow("empty line typed") << zadani << enter;
}

void TstVyhodnoceni::cervenaPodChybami()
{
    // The protocol of a real evaluation: every red pixel lies in a cell whose
    // typed character differs from its grey mark, and every such cell shows red.
    QFETCH(QString, zadani);
    QFETCH(QString, napsano);
    pripravit(false, 1);
    ModPromenne &s = g_test.stav;
    s.zadaniCil = zadani;
    s.napsanyText = napsano;
    // Start and end sixty seconds apart give the evaluation a one-minute duration.
    s.TestParameters.zahajeni = 36000;
    s.TestParameters.ukonceni = 36060;
    // Runs the full evaluation, filling g_test.vysledky with the protocol layers the dialog then
    // draws.
    Vyhodnotit(s, g_test.vysledky, QStringLiteral("13.12.2026   10:01:00"));
    // At least one error is needed for the red checks to test anything.
    QVERIFY(g_test.vysledky.chybyTestu > 0);

    frmVyhodnoceni dlg(g_test);
    ProtokolView *v = ovladac<ProtokolView>(&dlg, "lblProtokol");
    // More than three rows ensure the wrapped text and its line breaks span several lines.
    QVERIFY(v->radky().size() > 3);
    // Renders onto white, so anti-aliased edges blend toward white rather than toward
    // uninitialised memory.
    QImage obraz(v->size(), QImage::Format_RGB32);
    obraz.fill(Qt::white);
    v->render(&obraz);

    int cervenychBunek = 0;
    for (int r = 0; r < v->radky().size(); ++r) {
        const TRadekProtokolu &radek = v->radky().at(r);
        // One flag per cell, two more than the column count. Cells beyond the row stay false, and
        // the stray check below bounds-checks any index past the end.
        QList<bool> cervenaBunka(v->sloupcu() + 2, false);
        for (int c = 0; c < radek.size(); ++c) {
            cervenaBunka[c] = radek.at(c).cervena();
            if (!cervenaBunka[c])
                continue;
            ++cervenychBunek;
            // Rounds the cell outward to whole pixels, so a partly covered edge pixel is still
            // searched.
            const QRect bunka = v->bunka(r, c).toAlignedRect();
            bool nejakaCervena = false;
            for (int y = bunka.top(); y <= bunka.bottom() && !nejakaCervena; ++y)
                for (int x = bunka.left(); x <= bunka.right() && !nejakaCervena; ++x)
                    nejakaCervena = cervena(obraz.pixel(x, y));
            QVERIFY2(nejakaCervena, qPrintable(QStringLiteral("no red at line %1, column %2").arg(r).arg(c)));
        }
        // No red pixel outside the red cells (a pixel of slack for the bold glyphs).
        const int y0 = r * v->vyskaRadku();
        for (int y = y0; y < y0 + v->vyskaRadku() && y < obraz.height(); ++y) {
            for (int x = 0; x < obraz.width(); ++x) {
                if (!cervena(obraz.pixel(x, y)))
                    continue;
                // The column is x divided by the left edge of cell 1, one cell width, with x − 1
                // and x + 1 giving a pixel of slack. With cells 10 wide, a red pixel at x = 30
                // maps to columns 2 and 3 and passes if either is red.
                const int c0 = static_cast<int>((x - 1) / v->bunka(0, 1).left());
                const int c1 = static_cast<int>((x + 1) / v->bunka(0, 1).left());
                QVERIFY2((c0 >= 0 && c0 < cervenaBunka.size() && cervenaBunka[c0])
                             || (c1 >= 0 && c1 < cervenaBunka.size() && cervenaBunka[c1]),
                         qPrintable(QStringLiteral("stray red at %1,%2 (line %3)").arg(x).arg(y).arg(r)));
            }
        }
    }
    // The test data must yield at least one red cell.
    QVERIFY(cervenychBunek > 0);
}

QTEST_MAIN(TstVyhodnoceni)
#include "tst_vyhodnoceni.moc"
