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
