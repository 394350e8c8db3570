#pragma once
// The exercise catalogue: lists the exercise texts of the program folder,
// previews one, and starts a timed free-copying test on the chosen one. Whoever
// opens it has already set the test's duration and loss per error.

#include <QDialog>

class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class frmTest : public QDialog {
    Q_OBJECT
public:
    explicit frmTest(QWidget *parent = nullptr);

    // Fills the list afresh; nothing selected, "Ukaž" disabled.
    void Form_Load();
    // The selected exercise's name, "" when none is selected.
    QString vybranyNazev() const;

    QFrame *Frame1 = nullptr;
    QWidget *Image1 = nullptr;
    QLabel *lblPopis = nullptr;
    QLabel *Label1 = nullptr;
    QListWidget *lstSeznam = nullptr;
    QPushButton *cmdUkaz = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *Command2 = nullptr;

    // Handlers (public so tests can drive them like events).
    void lstSeznam_Click();
    void cmdOK_Click();
    void cmdUkaz_Click();
    void Command2_Click();

    // Opens the catalogue modally, centred on the screen.
    static void ukazat(QWidget *parent);

public slots:
    // Esc and the close box cancel like "Storno"; a successful start closes
    // without it.
    void reject() override;

private:
    bool m_spousti = false;
};
