#include "typingbox.h"

#include <QAction>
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
    if (event->type() == QEvent::ShortcutOverride) {
        auto *k = static_cast<QKeyEvent *>(event);
        // Nothing can be pasted here, so the paste key is left to the window:
        // it is the shortcut of the lesson chooser (Ctrl+V).
        if (k->matches(QKeySequence::Paste)) {
            event->ignore();
            return true;
        }
        // The window's menu shortcuts win over the box's own editing keys (on
        // X11 the box takes Ctrl+E and Ctrl+K for moving to and deleting up to
        // the end of the line), as they do in every other box of the program.
        // The clipboard and undo keys stay the box's: they are refused there.
        const bool schranka = k->matches(QKeySequence::Copy) || k->matches(QKeySequence::Cut)
            || k->matches(QKeySequence::Undo) || k->matches(QKeySequence::Redo) || k->matches(QKeySequence::SelectAll);
        if (!schranka && (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const QKeySequence klavesa(k->keyCombination());
            for (const QAction *a : window()->findChildren<QAction *>()) {
                if (a->shortcuts().contains(klavesa)) {
                    event->ignore();
                    return true;
                }
            }
        }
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
