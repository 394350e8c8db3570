// The keyboard heat map: a key's tint follows its measure, keys without a
// figure stay as drawn, and the figure is written on the key.

#include "testsupport.h"

#include "keyboard/klavesy.h"
#include "keyboard/mapaklaves.h"

#include <QImage>
#include <QtTest>

namespace {

// The colour at the top middle of a key, above where its figure is written.
QColor barvaKlavesy(const QImage &obraz, const MapaKlaves &m, int kod)
{
    const QRect r = m.obdelnikKlavesy(kod);
    const qreal dpr = obraz.devicePixelRatio();
    return obraz.pixelColor(QPoint(int((r.center().x()) * dpr), int((r.top() + r.height() / 4) * dpr)));
}

} // namespace

class TstMapaKlaves : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinCzechLocale(); }
    void stupnice();
    void barvyKlaves();
};

void TstMapaKlaves::stupnice()
{
    // Green for strong, yellow halfway, red for weak; out-of-range and NaN
    // measures are held to the ends.
    QCOMPARE(MapaKlaves::barvaMiry(0).hue(), 120);
    QCOMPARE(MapaKlaves::barvaMiry(0.5).hue(), 60);
    QCOMPARE(MapaKlaves::barvaMiry(1).hue(), 0);
    QCOMPARE(MapaKlaves::barvaMiry(7), MapaKlaves::barvaMiry(1));
    QCOMPARE(MapaKlaves::barvaMiry(-1), MapaKlaves::barvaMiry(0));
    QCOMPARE(MapaKlaves::barvaMiry(std::nan("")), MapaKlaves::barvaMiry(0));
}

void TstMapaKlaves::barvyKlaves()
{
    MapaKlaves m;
    m.resize(m.sizeHint());
    const QImage pred = m.grab().toImage();
    const QColor jPred = barvaKlavesy(pred, m, 'J');
    m.nastavit({{'A', {1.0, QStringLiteral("12 %")}}, {'F', {0.0, QStringLiteral("0 %")}}}, QStringLiteral("0 %"),
               QStringLiteral("10 % a více"));
    const QImage po = m.grab().toImage();
    const QColor a = barvaKlavesy(po, m, 'A');
    const QColor f = barvaKlavesy(po, m, 'F');
    QVERIFY2(a.red() > a.green() + 60, qPrintable(a.name()));
    QVERIFY2(f.green() > f.red() + 60, qPrintable(f.name()));
    // A key without a figure is drawn as before.
    QCOMPARE(barvaKlavesy(po, m, 'J'), jPred);
    // The figure is written: the key's lower half differs from its tint.
    const QRect r = m.obdelnikKlavesy('A');
    const qreal dpr = po.devicePixelRatio();
    bool text = false;
    for (int x = r.left() + 2; x < r.right() - 2 && !text; ++x)
        for (int y = r.center().y(); y < r.bottom() - 2 && !text; ++y)
            text = po.pixelColor(QPoint(int(x * dpr), int(y * dpr))).lightness() < 60;
    QVERIFY(text);
    QVERIFY(m.obdelnikKlavesy(kKodStrednik).isEmpty());
}

QTEST_MAIN(TstMapaKlaves)
#include "tst_mapaklaves.moc"
