#pragma once
// The splash window: borderless, off the task bar, a frame of the menu text
// colour around the splash picture.

#include <QWidget>

class frmUvod : public QWidget {
    Q_OBJECT
public:
    explicit frmUvod(QWidget *parent = nullptr);

private:
    QWidget *Picture1 = nullptr;
};
