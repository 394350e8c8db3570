#pragma once
// "Seznam písemností": the practice texts of the practice folder. One is
// previewed, or chosen to start a line-by-line practice; the test's
// parameters were set by the practice settings before the list opened.

#include <QDialog>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

class frmVyukaSeznam : public QDialog {
    Q_OBJECT
public:
    explicit frmVyukaSeznam(QWidget *parent = nullptr);

    // Fills the list afresh; nothing selected, "Ukaž" disabled.
    void Form_Load();
    // The selected text's name, "" when none is selected.
    QString vybranyNazev() const;

    QFrame *Frame1 = nullptr;
    QWidget *Image1 = nullptr;
    QLabel *lblPopis = nullptr;
    QLabel *Label1 = nullptr;
    QListWidget *lstSeznam = nullptr;
    QPushButton *cmdUkaz = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdStorno = nullptr;

    // Handlers (public so tests can drive them like events).
    void lstSeznam_Click();
    void cmdOK_Click();
    void cmdUkaz_Click();
    void cmdStorno_Click();

    // Opens the list modally, centred on the screen.
    static void ukazat(QWidget *parent);

public slots:
    // Esc and the close box cancel as "Storno" does; a start closes without it.
    void reject() override;

private:
    bool m_spousti = false;
};
