#pragma once
// "Výuka": the lesson chooser. The introduction and the 62 lessons; a lesson
// chosen starts as a line-by-line practice of its text after the practice
// settings, the introduction opens its page. The lessons the identity has done
// carry their best run, and the lesson to take next is selected.

#include <QDialog>
#include <QStringList>
#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class RizeniTestu;

class frmVyuka : public QDialog {
    Q_OBJECT
public:
    // `souborHistorie`: the current identity's history file, whose records
    // mark the lessons done; empty for the main identity, which keeps none.
    explicit frmVyuka(RizeniTestu &rizeni, QWidget *parent = nullptr, const QString &souborHistorie = QString());

    // Fills the list afresh, the lessons done marked, and selects the lesson
    // to take next.
    void Form_Load();

    // Handlers (public so tests can drive them like events).
    void cmbVyuka_Click();
    void Command1_Click();
    void cmdVyuka_Click();
    void cmdStorno_Click();

    // Opens the chooser modally, centred on the screen.
    static void ukazat(QWidget *parent, RizeniTestu &rizeni, const QString &souborHistorie = QString());
    // Starts the lesson captioned `lekce` at once, with the practice settings
    // of the test set up before (the result window's "Další lekce"). False,
    // with a message and nothing started, when its text cannot be read.
    static bool zahajitLekci(RizeniTestu &rizeni, const QString &lekce);

private:
    // The lines of the lesson captioned `lekce`; nothing, once the learner is
    // told, when its text cannot be read.
    static std::optional<QStringList> nacistLekci(const QString &lekce);

    QFrame *Frame1 = nullptr;
    QWidget *Image1 = nullptr;
    QLabel *lblPopis = nullptr;
    QLabel *Label1 = nullptr;
    QComboBox *cmbVyuka = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *cmdVyuka = nullptr;
    QPushButton *cmdStorno = nullptr;

    RizeniTestu &m_rizeni;
    QString m_souborHistorie;
};
