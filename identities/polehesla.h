#pragma once
// The password box of the identity windows: one "*" per character, nothing
// copied out of it, and nothing put into it but a single line of plain text
// (typed, or pasted from a clipboard that holds plain text only).

#include <QLineEdit>

class PoleHesla : public QLineEdit {
    Q_OBJECT
public:
    explicit PoleHesla(QWidget *parent = nullptr);
    ~PoleHesla() override;

    // Empties the box and overwrites the text it held.
    void vymazat();
    // Whether a clipboard's content may be pasted: plain text only, on one
    // line, without control characters.
    static bool lzeVlozit(const class QMimeData *data);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void vlozit(const class QMimeData *data);
};
