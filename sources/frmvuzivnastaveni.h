#pragma once
// "Uživatelské nastavení procvičování": the keystrokes lost per error and the
// two limits of a line-by-line practice, asked before every practice. The
// duration is always one minute.

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class RizeniTestu;

class frmVUzivNastaveni : public QDialog {
    Q_OBJECT
public:
    explicit frmVUzivNastaveni(RizeniTestu &rizeni, QWidget *parent = nullptr);

    // The boxes from the options: duration 1, loss, speed and error limits.
    void Form_Load();

    // Handlers (public so tests can drive them like events). "Pokračovat"
    // checks the boxes; accepted, it clears the main window, writes the test
    // parameters and closes the window as accepted.
    void cmdOK_Click();
    void cmdStorno_Click();

    // Opens the window modally, centred on the screen; true when the values
    // were accepted and the practice may go on to its text.
    static bool ukazat(QWidget *parent, RizeniTestu &rizeni);

private:
    QFrame *Frame1 = nullptr;
    QWidget *Image1 = nullptr;
    QLabel *lblPopis = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *lblDoba = nullptr;
    QLabel *lblChyba = nullptr;
    QLabel *lblLRychlost = nullptr;
    QLabel *lblLChyba = nullptr;
    QLineEdit *txtDoba = nullptr;
    QLineEdit *txtChyba = nullptr;
    QLineEdit *txtLRychlost = nullptr;
    QLineEdit *txtLChyba = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdStorno = nullptr;

    RizeniTestu &m_rizeni;
};
