#pragma once
// A heat map over the drawn Czech keyboard: each key that has a figure is
// tinted from green (strong) through yellow to red (weak) and carries its
// figure; a scale below says what the colours mean. Keys without a figure
// stay as drawn.

#include "keyboard/hodnotaklavesy.h"

#include <QMap>
#include <QString>
#include <QWidget>

class ObrazKlavesnice;

class MapaKlaves : public QWidget {
    Q_OBJECT
public:
    explicit MapaKlaves(QWidget *parent = nullptr);

    // The keys' figures by key code, and the scale's two ends ("0 % chyb",
    // "10 % chyb a více").
    void nastavit(const QMap<int, HodnotaKlavesy> &hodnoty, const QString &silna, const QString &slaba);
    const QMap<int, HodnotaKlavesy> &hodnoty() const { return m_hodnoty; }

    // The colour of a measure, and where a key lies in this widget (empty for
    // a key without a picture).
    static QColor barvaMiry(double mira);
    QRect obdelnikKlavesy(int kod) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class Vrstva;
    ObrazKlavesnice *m_obraz = nullptr;
    Vrstva *m_vrstva = nullptr;
    QMap<int, HodnotaKlavesy> m_hodnoty;
    QString m_silna;
    QString m_slaba;
};
