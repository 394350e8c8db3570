#pragma once
// The typing boxes of both modes: a key reaches the window's handler before it
// acts on the text, and nothing can be pasted, dropped or dragged out.

#include <QPlainTextEdit>
#include <functional>

class TypingBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TypingBox(QWidget *parent = nullptr);
    // Runs before a key acts on the text; true when the key is consumed.
    std::function<bool(QKeyEvent *)> onKeyDown;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;
};
