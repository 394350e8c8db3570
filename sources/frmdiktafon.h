#pragma once
// The dictation chooser: lists the recordings of the dictation folder, plays a
// preview of one, or takes any wave file from the file-open dialog, and opens
// the dictaphone panel of the main window on the chosen recording. The sound
// effects are released while it is open; cancelling brings them back.

#include <QDialog>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class RizeniTestu;

class frmDiktafon : public QDialog {
    Q_OBJECT
public:
    explicit frmDiktafon(RizeniTestu &rizeni, QWidget *parent = nullptr);

    // Opens the chooser modally, centred on the screen.
    static void ukazat(QWidget *parent, RizeniTestu &rizeni);

    // The load: the sound effects released, the list filled, nothing selected.
    void Form_Load();
    QString vybranyNazev() const;
    // "Přehrát" has been used since the chooser opened or since the last
    // recording was opened for the panel.
    bool nahled() const { return m_nahled; }

    // Handlers (public so tests can drive them like events).
    void lstDiktafon_Click();
    void lstDiktafon_DblClick();
    void cmdSpustit_Click();
    void cmdStop_Click();
    void cmdOK_Click();
    void cmdOtevrit_Click();
    void cmdStorno_Click();

public slots:
    // Esc and the close box cancel like "Storno"; opening the panel closes
    // the chooser without it.
    void reject() override;

private:
    QFrame *Frame1 = nullptr;
    QWidget *Image1 = nullptr;
    QLabel *lblPopis = nullptr;
    QListWidget *lstDiktafon = nullptr;
    QPushButton *cmdOtevrit = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdSpustit = nullptr;
    QPushButton *cmdStop = nullptr;
    QPushButton *cmdStorno = nullptr;

    // Opens the recording for the panel and, once it has loaded, the panel;
    // a recording that does not load says so and opens nothing.
    bool otevritPanel(const QString &cesta);

    RizeniTestu &m_rizeni;
    bool m_nahled = false;
    bool m_otevira = false;
};
