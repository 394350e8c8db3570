#pragma once
// "Výuka": the lesson chooser. The introduction and the 62 lessons; a lesson
// chosen starts as a line-by-line practice of its text after the practice
// settings, the introduction opens its page.

#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class RizeniTestu;

class frmVyuka : public QDialog {
    Q_OBJECT
public:
    explicit frmVyuka(RizeniTestu &rizeni, QWidget *parent = nullptr);

    // Fills the list afresh; nothing selected, "Výuka" disabled.
    void Form_Load();

    // Handlers (public so tests can drive them like events).
    void cmbVyuka_Click();
    void Command1_Click();
    void cmdVyuka_Click();
    void cmdStorno_Click();

    // Opens the chooser modally, centred on the screen.
    static void ukazat(QWidget *parent, RizeniTestu &rizeni);

private:
    QFrame *Frame1 = nullptr;
    QWidget *Image1 = nullptr;
    QLabel *lblPopis = nullptr;
    QLabel *Label1 = nullptr;
    QComboBox *cmbVyuka = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *cmdVyuka = nullptr;
    QPushButton *cmdStorno = nullptr;

    RizeniTestu &m_rizeni;
};
