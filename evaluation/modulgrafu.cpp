/*
 * Builds the chart widgets for the program and hands them out through one exported table of
 * functions. Both builders fill a QChart with series and axes and wrap it through novyPohled, so
 * every chart is drawn without animation or antialiasing. The value axes take the scale the
 * program passes in (TOsaHodnot) rather than computing their own. A third function reads a shown
 * chart back into plain TObsahGrafu data: legend, animation, category labels, axis format and each
 * series' values.
 */
#include "modulgrafu.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

// The view is created with `parent`, so it is destroyed along with it.
QChartView *novyPohled(QChart *chart, QWidget *parent)
{
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto *view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing, false);
    view->setFrameShape(QFrame::NoFrame);
    return view;
}

// Puts the given scale on a value axis: 0 to `maximum`, a tick every `krok` anchored at 0,
// whole-number labels; step 5 and maximum 40 read 0, 5, …, 40.
void celaCisla(QValueAxis *osa, TOsaHodnot o)
{
    osa->setRange(0, o.maximum);
    osa->setTickType(QValueAxis::TicksDynamic);
    osa->setTickAnchor(0);
    osa->setTickInterval(o.krok);
    osa->setLabelFormat(QStringLiteral("%d"));
}

// One bar per point in the given order, labelled by its `popis`; an empty list gives an empty
// chart.
QWidget *grafIntervalu(const QList<TBodGrafu> &data, TOsaHodnot osa, QWidget *parent)
{
    auto *chart = new QChart;
    auto *sada = new QBarSet(QString());
    QStringList popisy;
    popisy.reserve(data.size());
    QList<qreal> hodnoty;
    hodnoty.reserve(data.size());
    for (const TBodGrafu &bod : data) {
        popisy.append(bod.popis);
        hodnoty.append(bod.hodnota);
    }
    sada->append(hodnoty);
    sada->setColor(QColor(0, 0, 160));
    sada->setBorderColor(QColor(0, 0, 96));
    auto *rada = new QBarSeries;
    rada->append(sada);
    rada->setBarWidth(0.7);
    chart->addSeries(rada);

    auto *osaX = new QBarCategoryAxis;
    osaX->append(popisy);
    chart->addAxis(osaX, Qt::AlignBottom);
    rada->attachAxis(osaX);
    auto *osaY = new QValueAxis;
    celaCisla(osaY, osa);
    chart->addAxis(osaY, Qt::AlignLeft);
    rada->attachAxis(osaY);
    chart->legend()->hide();
    return novyPohled(chart, parent);
}

QWidget *grafVyvoje(const TRadaVyvoje &rada, TOsaHodnot osa, QWidget *parent)
{
    auto *chart = new QChart;
    auto *rychlost = new QLineSeries;
    rychlost->setName(QStringLiteral("Čisté úhozy za minutu"));
    auto *nejlepsi = new QLineSeries;
    nejlepsi->setName(QStringLiteral("Nejlepší dosud"));
    auto *chyby = new QLineSeries;
    chyby->setName(QStringLiteral("Procento chyb"));

    double nejvicChyb = 0;
    QDateTime od, po;
    for (const TBodVyvoje &bod : rada.body) {
        const qreal x = bod.kdy.toMSecsSinceEpoch();
        rychlost->append(x, bod.cisteZaMinutu);
        chyby->append(x, bod.procentoChyb);
        nejvicChyb = std::max(nejvicChyb, bod.procentoChyb);
        // The earliest and latest moments are found by comparison, so the range holds even when
        // the points are not in time order.
        if (!od.isValid() || bod.kdy < od)
            od = bod.kdy;
        if (!po.isValid() || bod.kdy > po)
            po = bod.kdy;
    }
    // The first and last tests stand a little inside the axis; a single
    // moment still gets a day's width.
    if (!od.isValid()) {
        // With no points the range is centred on today's midnight, so the axis still gets a valid
        // range.
        od = QDateTime(QDate::currentDate(), QTime(0, 0));
        po = od;
    }
    // The margin is a thirtieth of the span but at least 12 hours: a span of 60 days gets 2 days
    // on each side; a single test gets 12 hours on each side.
    const qint64 okraj = std::max<qint64>(od.secsTo(po) / 30, 12 * 3600);
    od = od.addSecs(-okraj);
    po = po.addSecs(okraj);
    // The personal best so far as a level across the whole chart.
    if (!rada.body.isEmpty()) {
        // The level is the last point's `nejlepsiDosud`, drawn from edge to edge of the widened
        // range.
        nejlepsi->append(od.toMSecsSinceEpoch(), rada.body.last().nejlepsiDosud);
        nejlepsi->append(po.toMSecsSinceEpoch(), rada.body.last().nejlepsiDosud);
    }

    QPen pero(QColor(0, 0, 160));
    pero.setWidth(2);
    rychlost->setPen(pero);
    rychlost->setPointsVisible(true);
    QPen carkovane(QColor(0, 150, 0));
    carkovane.setStyle(Qt::DashLine);
    carkovane.setWidth(2);
    nejlepsi->setPen(carkovane);
    QPen cervene(QColor(200, 0, 0));
    cervene.setWidth(2);
    chyby->setPen(cervene);
    chyby->setPointsVisible(true);

    // The best so far goes beneath the speed it follows.
    chart->addSeries(nejlepsi);
    chart->addSeries(rychlost);
    chart->addSeries(chyby);

    auto *osaX = new QDateTimeAxis;
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    osaX->setFormat(format);
    osaX->setRange(od, po);
    // One tick per test, but no fewer than 2 and no more than 7.
    osaX->setTickCount(std::clamp<int>(static_cast<int>(rada.body.size()), 2, 7));
    chart->addAxis(osaX, Qt::AlignBottom);
    auto *osaRychlosti = new QValueAxis;
    celaCisla(osaRychlosti, osa);
    osaRychlosti->setTitleText(QStringLiteral("Čisté úhozy za minutu"));
    chart->addAxis(osaRychlosti, Qt::AlignLeft);
    auto *osaChyb = new QValueAxis;
    // The highest error percentage is rounded up to a multiple of 5, at least 5: 7.2 gives 10, 0
    // gives 5.
    osaChyb->setRange(0, std::max(5.0, std::ceil(nejvicChyb / 5.0) * 5.0));
    osaChyb->setLabelFormat(QStringLiteral("%.0f %%"));
    osaChyb->setTitleText(QStringLiteral("Procento chyb"));
    chart->addAxis(osaChyb, Qt::AlignRight);

    // Both series and axes have already been added to the chart, as attachAxis requires.
    for (QLineSeries *s : {rychlost, nejlepsi}) {
        s->attachAxis(osaX);
        s->attachAxis(osaRychlosti);
    }
    chyby->attachAxis(osaX);
    chyby->attachAxis(osaChyb);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return novyPohled(chart, parent);
}

TObsahGrafu obsahUkazanehoGrafu(const QWidget *graf)
{
    TObsahGrafu obsah;
    const auto *view = qobject_cast<const QChartView *>(graf);
    if (!view || !view->chart())
        return obsah;
    QChart *chart = view->chart();
    obsah.legenda = chart->legend()->isVisible();
    obsah.animace = chart->animationOptions() != QChart::NoAnimation;
    // Labels come from the category axis; the label format comes from the first value axis in the
    // chart's list.
    for (QAbstractAxis *osa : chart->axes()) {
        if (auto *kategorie = qobject_cast<QBarCategoryAxis *>(osa))
            obsah.popisy = kategorie->categories();
        if (auto *hodnoty = qobject_cast<QValueAxis *>(osa); hodnoty && obsah.formatOsy.isEmpty())
            obsah.formatOsy = hodnoty->labelFormat();
    }
    // One entry in `rady` and one in `nazvyRad` for each series, so the two lists stay parallel; a
    // bar series gives all its sets' values in one list, a line series its y values, any other
    // kind an empty list.
    for (QAbstractSeries *s : chart->series()) {
        QList<qreal> hodnoty;
        if (auto *bary = qobject_cast<QBarSeries *>(s)) {
            for (QBarSet *sada : bary->barSets())
                for (int i = 0; i < sada->count(); ++i)
                    hodnoty.append(sada->at(i));
        } else if (auto *cara = qobject_cast<QLineSeries *>(s)) {
            for (const QPointF &b : cara->points())
                hodnoty.append(b.y());
        }
        obsah.rady.append(hodnoty);
        obsah.nazvyRad.append(s->name());
    }
    return obsah;
}

} // namespace

// The table is static, so the returned pointer stays valid while the module is loaded.
extern "C" Q_DECL_EXPORT const TModulGrafu *tastroModulGrafu()
{
    static const TModulGrafu modul{kVerzeModuluGrafu, grafIntervalu, grafVyvoje, obsahUkazanehoGrafu};
    return &modul;
}
