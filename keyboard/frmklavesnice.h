#pragma once
// The keyboard guide: a picture of the Czech keyboard on which the key held
// down lights up, with a line naming the finger that presses it.

#include <QDialog>

class QFrame;
class QLabel;
class ObrazKlavesnice;

class frmKlavesnice : public QDialog {
    Q_OBJECT
public:
    explicit frmKlavesnice(QWidget *parent = nullptr);

    // Opens the guide modally, centred on the screen, and returns when it closes.
    static void ukazat(QWidget *parent);

protected:
    // Keys reach the guide before the dialog or the picture box acts on them
    // (Esc, Tab and the arrows included), whichever of the two has the focus.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QFrame *Picture1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *lblPopis = nullptr;
    ObrazKlavesnice *imgKlavesnice = nullptr;
};
