#pragma once
// The history browser: lists the tests of the current identity's history, or
// of the test file last opened, shows one of them in full, deletes one or all
// of them, charts the learner's progress and exports the list as CSV. It is
// the only place where tests are deleted.

#include "evaluation/soubortestu.h"
#include "platform/fso.h"
#include "evaluation/stranaprotokolu.h"
#include "evaluation/tisk.h"
#include "evaluation/vyvoj.h"

#include <QDialog>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QTreeWidget;

class Platform;
class UlozisteIdentit;

// The file the browser works on: the opened test file `otevrenySoubor` under
// the main identity or once a file was opened, else the history of the
// identity `identita`; and whether it is that opened test file (which ought
// to hold a test, as an identity's new history need not). `identita` names
// whose history it is (empty for an opened file): the printed result says so.
struct SouborProhlizece {
    QString soubor;
    bool otevreny = false;
    QString identita;
};
SouborProhlizece souborProhlizece(const QString &identita, const QString &otevrenySoubor,
                                  const UlozisteIdentit &identity);

// The protocol page's controls are the window's own under their names.
class frmUzivatel : public QDialog, private OvladaceProtokolu {
    Q_OBJECT
public:
    // The browser on `soubor`; its messages and dialogs go through `platform`.
    frmUzivatel(const SouborProhlizece &soubor, Platform &platform, QWidget *parent = nullptr);

    // Reads the chosen file and fills the list.
    void Form_Load();
    // Opens the browser modally, centred on the screen, and loads it; with
    // `mojeKlavesy` an identity's history offers "Moje klávesy...".
    // `casyTestu` gives the moments the keystroke statistics know of the
    // identity's tests, read when the progress is first charted.
    static void ukazat(QWidget *parent, const SouborProhlizece &soubor, Platform &platform,
                       std::function<void()> mojeKlavesy = {}, std::function<CasyTestu()> casyTestu = {});

    // "Moje klávesy...": the identity's keystroke figures. The button shows
    // only on an identity's history, once this is given.
    void nastavitMojeKlavesy(std::function<void()> mojeKlavesy);
    // Where the progress takes the tests' moments from before reading their
    // dates (an identity's history only).
    void nastavitCasyTestu(std::function<CasyTestu()> casyTestu);

    // Which keys are held down right now; the real keyboard unless a test
    // replaces it.
    std::function<Qt::KeyboardModifiers()> drzeneKlavesy;

    // The records the list shows, entry n being record n.
    const TSouborTestu &soubor() const { return m_soubor; }
    bool rezimVse() const { return m_rezimVse; }

    // Handlers (public so tests can drive them like events).
    void ListView1_Click();
    void cmdVybrat_Click();
    void cmdVymazat_Click();
    void cmdZpet_Click();
    void cmdZavrit_Click();
    void cmdExportovat_Click();
    void TabStrip1_Click();
    void vscVertikalni_Change();
    void cmdTisk_Click();
    void cmdUlozitPdf_Click();

public slots:
    // Esc is "Zpět" on the protocol page and does nothing on the list; the
    // close box is "Zavřít".
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QFrame *Picture1 = nullptr;
    QLabel *Label1 = nullptr;
    QTabWidget *TabStrip1 = nullptr;
    QWidget *picSeznam = nullptr;
    QTreeWidget *ListView1 = nullptr;
    QPushButton *cmdVybrat = nullptr;
    QPushButton *cmdVymazat = nullptr;

    StranaProtokolu *picProtokol = nullptr;
    QPushButton *cmdZpet = nullptr;
    QPushButton *cmdZavrit = nullptr;
    // Beside "Zpět" on the protocol page: the test shown, on paper or as PDF.
    QPushButton *cmdTisk = nullptr;
    QPushButton *cmdUlozitPdf = nullptr;

    // The progress page and the export.
    QWidget *picVyvoj = nullptr;
    QLabel *lblVyvoj = nullptr;
    QWidget *grafVyvoje = nullptr; // made when the page is first shown
    QPushButton *cmdExportovat = nullptr;
    QPushButton *cmdMojeKlavesy = nullptr;
    std::function<void()> m_mojeKlavesy;
    std::function<CasyTestu()> m_casyTestu;

    void vytvoritOvladace();
    void naplnitSeznam();
    void povolitTlacitka();
    void prepnoutRezim(bool vse);
    int vybranyZaznam() const;
    void smazatJeden();
    void smazatVse();
    void obnovitVyvoj();
    bool svislyPosuvnikViditelny() const;
    // "Zpět" and the print buttons, shown with the protocol page.
    void tlacitkaProtokolu(bool ukazat);
    // The test on the protocol page, to print or save.
    DokumentVysledku dokument() const;

    SouborProhlizece m_zdroj;
    // An identity's history is never reached through a link; a test file
    // the learner opened is followed where it leads.
    Links odkazy() const { return m_zdroj.otevreny ? Links::Follow : Links::Refuse; }
    Platform &m_platform;
    TSouborTestu m_soubor;
    bool m_rezimVse = false;
    bool m_naProtokolu = false;
    bool m_vyvojPlatny = false;
};
