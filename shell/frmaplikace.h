#pragma once
// The about window: the program's picture, its version and "Zpět".

#include <QDialog>

class QLabel;
class QPushButton;

class frmAplikace : public QDialog {
    Q_OBJECT
public:
    explicit frmAplikace(QWidget *parent = nullptr);

    // Opens the window modally, centred on the screen, and returns when it closes.
    static void ukazat(QWidget *parent);

private:
    QWidget *Picture1 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *Command1 = nullptr;
};
