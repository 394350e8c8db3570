#pragma once
// A block of monospaced text wrapped at word boundaries with a fixed line
// height, as the target text and its copies are shown: its height fits the
// text (the empty line after a final line break included), and it paints only
// the lines that are visible.

#include <QColor>
#include <QStringList>
#include <QWidget>

class TextBlok : public QWidget {
    Q_OBJECT
public:
    explicit TextBlok(QWidget *parent = nullptr);

    // The text with CR LF or LF line breaks.
    void setText(const QString &text);
    QString text() const { return m_text; }
    void setTextFont(const QFont &font);
    void setLineHeight(int px);
    int lineHeight() const { return m_lineHeight; }
    void setColor(const QColor &color);
    QColor color() const { return m_color; }

    // The height in pixels that the text needs at a width.
    int fittedHeight(int widthPx) const;
    // Characters that fit on one line at a width.
    int charsPerLine(int widthPx) const;
    // The wrapped lines at a width.
    QStringList wrap(int widthPx) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_text;
    QStringList m_paragraphs;
    QStringList m_lines; // wrapped at the current width
    int m_lineHeight = 16;
    QColor m_color = Qt::black;
};

// Wraps paragraphs at `chars` characters a line, breaking after a space where
// one lies within the line and inside a word otherwise.
QStringList zalomitText(const QStringList &paragraphs, int chars);
