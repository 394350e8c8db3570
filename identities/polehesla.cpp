#include "polehesla.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QTimer>

namespace {

// "*" for each character, whatever the desktop style draws.
class StylHvezdicky : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == QStyle::SH_LineEdit_PasswordCharacter)
            return '*';
        if (hint == QStyle::SH_LineEdit_PasswordMaskDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

PoleHesla::PoleHesla(QWidget *parent)
    : QLineEdit(parent)
{
    auto *styl = new StylHvezdicky;
    styl->setParent(this);
    setStyle(styl);
    setEchoMode(QLineEdit::Password);
    // The context menu would offer a paste that bypasses the check below.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
}

PoleHesla::~PoleHesla()
{
    vymazat();
}

void PoleHesla::vymazat()
{
    // The box's own copy is replaced before it is dropped; undo keeps none.
    setText(QString(text().size(), QLatin1Char(' ')));
    clear();
    setModified(false);
}

bool PoleHesla::lzeVlozit(const QMimeData *data)
{
    if (!data || !data->hasText())
        return false;
    // Plain text only: no pictures, files or formatted text.
    for (const QString &format : data->formats()) {
        if (!format.startsWith(QLatin1String("text/plain")) && format != QLatin1String("UTF8_STRING")
            && format != QLatin1String("TEXT") && format != QLatin1String("STRING")
            && format != QLatin1String("COMPOUND_TEXT"))
            return false;
    }
    const QString text = data->text();
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return false;
    }
    return !text.isEmpty();
}

void PoleHesla::vlozit(const QMimeData *data)
{
    if (lzeVlozit(data))
        insert(data->text());
}

void PoleHesla::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::Paste) {
        vlozit(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard));
        event->accept();
        return;
    }
    // Nothing leaves the box through the clipboard.
    if (event == QKeySequence::Copy || event == QKeySequence::Cut) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void PoleHesla::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void PoleHesla::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the X11 selection: the same check applies.
    if (event->button() == Qt::MiddleButton) {
        if (QGuiApplication::clipboard()->supportsSelection())
            vlozit(QGuiApplication::clipboard()->mimeData(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void PoleHesla::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // The whole text is selected when the box gets the focus; after a click
    // too, which would otherwise place the cursor over the selection.
    QTimer::singleShot(0, this, [this] { selectAll(); });
}
