#include "typingbox.h"

#include <QKeyEvent>
#include <QMimeData>

TypingBox::TypingBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setTabChangesFocus(true);
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

bool TypingBox::event(QEvent *event)
{
    // Nothing can be pasted here, so the paste key is left to the window: it
    // is the shortcut of the lesson chooser (Ctrl+V).
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
        event->ignore();
        return true;
    }
    return QPlainTextEdit::event(event);
}

void TypingBox::keyPressEvent(QKeyEvent *event)
{
    if (onKeyDown && onKeyDown(event))
        return;
    QPlainTextEdit::keyPressEvent(event);
}

// The typed text must be typed: nothing is pasted or dropped into the box, by
// shortcut, context menu, middle click or drag. The clipboard is left alone.
bool TypingBox::canInsertFromMimeData(const QMimeData *) const
{
    return false;
}
void TypingBox::insertFromMimeData(const QMimeData *) { }
// Nor can typed text be dragged or copied out to be pasted back.
QMimeData *TypingBox::createMimeDataFromSelection() const
{
    return new QMimeData;
}
