#pragma once
// The two layers of a protocol in one widget: the typed text in red beneath
// the marked text in dark grey, laid out together in a monospaced bold font.
// It keeps its width and grows in height to fit its text, like a word-wrapping
// label; it paints only the lines it is asked to, so a long protocol scrolls
// smoothly.

#include "evaluation/protokol.h"

#include <QWidget>

class ProtokolView : public QWidget {
    Q_OBJECT
public:
    explicit ProtokolView(QWidget *parent = nullptr);

    // The font of the protocol: "Courier New" 9.75 point bold, or the
    // metric-compatible Liberation Mono where it is missing.
    static QFont pismo();
    static const QColor &barvaSeda();
    static const QColor &barvaCervena();

    // Sets both layers and lays them out anew at the current width; the
    // height follows.
    void setVrstvy(const QString &cerveny, const QString &sedy);
    QString cerveny() const { return m_cerveny; }
    QString sedy() const { return m_sedy; }

    const QList<TRadekProtokolu> &radky() const { return m_radky; }
    int sloupcu() const { return m_sloupcu; }
    int vyskaRadku() const { return m_vyskaRadku; }
    // Where the cell of a line and column is drawn.
    QRectF bunka(int radek, int sloupec) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rozvrhnout();

    QString m_cerveny;
    QString m_sedy;
    QList<TRadekProtokolu> m_radky;
    // Per line: the grey text, and the red text (spaces where no red shows),
    // empty when the line has no red.
    QStringList m_sede;
    QStringList m_cervene;
    QList<bool> m_poBunkach;
    int m_sloupcu = 1;
    int m_vyskaRadku = 1;
    qreal m_sirkaZnaku = 1;
    int m_ascent = 0;
    int m_sirkaRozvrhu = -1;
};
