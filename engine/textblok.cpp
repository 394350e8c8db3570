/*
 * Wraps and paints the text block. setText splits the text into paragraphs, and zalomitText breaks
 * them at a character count taken from the advance of "A". The lines are wrapped again whenever
 * the text, the font or the width changes, and are painted one per fixed line height.
 */
#include "textblok.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

QStringList zalomitText(const QStringList &paragraphs, int chars)
{
    chars = qMax(1, chars);
    QStringList lines;
    for (const QString &p : paragraphs) {
        if (p.isEmpty()) {
            lines << QString();
            continue;
        }
        qsizetype pos = 0;
        while (pos < p.size()) {
            // The rest fits, so it becomes the last line and no break is searched for.
            if (p.size() - pos <= chars) {
                lines << p.mid(pos);
                break;
            }
            // A space may stand just past the edge: it hangs there.
            qsizetype brk = -1;
            // The search starts one past the line's end, so "abcd ef" at 4 characters gives "abcd
            // " and "ef". A space at pos itself is never a break.
            for (qsizetype k = pos + chars; k > pos; --k) {
                if (p[k] == QLatin1Char(' ')) {
                    brk = k;
                    break;
                }
            }
            // With no space the word is cut: "abcdef" at 4 gives "abcd" and "ef".
            if (brk < 0) {
                lines << p.mid(pos, chars);
                pos += chars;
            } else {
                lines << p.mid(pos, brk - pos + 1);
                pos = brk + 1;
            }
        }
    }
    return lines;
}

TextBlok::TextBlok(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void TextBlok::setText(const QString &text)
{
    m_text = text;
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // A final line break leaves an empty last paragraph, and so an empty last line.
    m_paragraphs = plain.split(QLatin1Char('\n'));
    m_lines = wrap(width());
    update();
}

void TextBlok::setTextFont(const QFont &font)
{
    setFont(font);
    m_lines = wrap(width());
    update();
}

void TextBlok::setLineHeight(int px)
{
    // Only the painting changes, because wrapping depends on the font and the width alone.
    m_lineHeight = qMax(1, px);
    update();
}

void TextBlok::setColor(const QColor &color)
{
    m_color = color;
    update();
}

int TextBlok::charsPerLine(int widthPx) const
{
    const int w = QFontMetrics(font()).horizontalAdvance(QLatin1Char('A'));
    return w > 0 ? qMax(1, widthPx / w) : 1;
}

QStringList TextBlok::wrap(int widthPx) const
{
    // Empty text has no lines and a height of 0, not one empty line.
    if (m_text.isEmpty())
        return {};
    return zalomitText(m_paragraphs, charsPerLine(widthPx));
}

int TextBlok::fittedHeight(int widthPx) const
{
    return int(wrap(widthPx).size()) * m_lineHeight;
}

void TextBlok::resizeEvent(QResizeEvent *)
{
    m_lines = wrap(width());
}

void TextBlok::paintEvent(QPaintEvent *event)
{
    if (m_lines.isEmpty())
        return;
    QPainter p(this);
    p.setFont(font());
    p.setPen(m_color);
    const QFontMetrics fm(font());
    // Centres the font's height in the line: a line height of 20, a font height of 16 and an
    // ascent of 13 put the baseline 15 below the line's top.
    const int ascentOffset = (m_lineHeight - fm.height()) / 2 + fm.ascent();
    const QRect r = event->rect();
    const int first = qMax(0, r.top() / m_lineHeight);
    const int last = qMin(int(m_lines.size()) - 1, r.bottom() / m_lineHeight);
    for (int i = first; i <= last; ++i)
        p.drawText(0, i * m_lineHeight + ascentOffset, m_lines[i]);
}
