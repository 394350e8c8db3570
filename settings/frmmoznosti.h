#pragma once
// The options window: every option of the store's section "Moznosti" on three
// tabs. It works on its own controls until "OK", which checks the entries,
// saves all eighteen options in one write, takes them into the options record
// and applies them to the main window at once; "Storno" changes nothing.

#include "settings/moznostiokna.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

class frmMoznosti : public QDialog {
    Q_OBJECT
public:
    // The window over the options record of the run, `moznosti`.
    explicit frmMoznosti(Moznosti &moznosti, QWidget *parent = nullptr);

    // Opens the window modally, centred on the screen.
    static void ukazat(QWidget *parent, Moznosti &moznosti);

    // The load: the section read again into the options record, the controls
    // filled from it, the first tab in front.
    void Form_Load();
    // The choices the controls hold now.
    VolbyMoznosti volby() const;

    // The colours the three colour fields show (store values, system colours
    // kept as such).
    qint32 barva() const { return m_barva; }
    qint32 barva2() const { return m_barva2; }
    qint32 barvaPisma() const { return m_barvaPisma; }

    // Handlers (public so tests can drive them like events).
    void TabStrip1_Click();
    void cmbTypPozadi_Click();
    void cmbZvukKlik_Click();
    void chkChyba_Click();
    void chkKonec_Click();
    void cmdTest_Click();
    void cmdBarva_Click(int ktera); // 0 odd lines, 1 even lines, 2 the text
    void cmdStandard_Click(int ktera);
    void Prochazet_Click(QLineEdit *box);
    void Prehrat_Click(QLineEdit *box);
    void cmdOK_Click();
    void cmdStorno_Click();

private:
    QFrame *Picture2 = nullptr;
    QWidget *obrazekInformace = nullptr;
    QLabel *lblInformace = nullptr;
    QTabBar *TabStrip1 = nullptr;
    QFrame *teloZalozek = nullptr;
    QWidget *picPozadi = nullptr;
    QWidget *picProstredi = nullptr;
    QWidget *picZvuk = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdStorno = nullptr;

    // Tab "Pozadí".
    QLabel *Label8 = nullptr;
    QComboBox *cmbTypPozadi = nullptr;
    QFrame *Picture1 = nullptr;
    std::array<QLabel *, 2> lblLinka{};
    std::array<QLabel *, 2> lblLinka1{};
    QLabel *lblPismo = nullptr;
    QLabel *Label6 = nullptr;
    QPushButton *cmdBarva = nullptr;
    QLabel *lblBarva = nullptr;
    QPushButton *cmdStandard1 = nullptr;
    QLabel *Label12 = nullptr;
    QPushButton *cmdBarva2 = nullptr;
    QLabel *lblBarva2 = nullptr;
    QPushButton *cmdStandard2 = nullptr;
    QLabel *Label13 = nullptr;
    QPushButton *cmdBarvaPisma = nullptr;
    QLabel *lblBarvaPisma = nullptr;
    QPushButton *cmdStandardPisma = nullptr;

    // Tab "Prostředí".
    QLabel *Label7 = nullptr;
    QComboBox *cmbNecinnost = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *txtLimitRychlost = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *txtChyba = nullptr;
    QLabel *Label9 = nullptr;
    QLineEdit *txtLimitChyba = nullptr;
    QLabel *Label10 = nullptr;
    QComboBox *cmbVelikostPisma = nullptr;
    QCheckBox *chkZobrazKlavesnici = nullptr;
    QCheckBox *chkLimityVisible = nullptr;
    QCheckBox *chkSeznamChyb = nullptr;

    // Tab "Zvuk".
    QLabel *Label4 = nullptr;
    QComboBox *cmbPosunDikt = nullptr;
    QLabel *Label5 = nullptr;
    QComboBox *cmbZvukKlik = nullptr;
    QPushButton *cmdTest = nullptr;
    QCheckBox *chkChyba = nullptr;
    QLineEdit *txtZvukChyba = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *cmdTestChyba = nullptr;
    QCheckBox *chkKonec = nullptr;
    QLineEdit *txtZvukKonec = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *cmdTestKonec = nullptr;

    void vytvoritPozadi();
    void vytvoritProstredi();
    void vytvoritZvuk();
    void nastavitBarvu(int ktera, qint32 barva);
    void ukazatZalozku(int index);
    // The message of a failed check, then the field brought into view with
    // its whole text selected and the focus.
    void ukazatChybu(const ChybaMoznosti &chyba);
    // A sound path as the store keeps it (with "\\" as the separator) is shown
    // with the system's separators; what the box holds is stored in the form it
    // was read in while the learner leaves it as shown.
    void ukazatCestu(QLineEdit *box, const QString &ulozena);
    QString cestaZPole(const QLineEdit *box) const;

    Moznosti &m_moznosti;
    QString m_ulozenaChyba, m_ulozenaKonec;
    qint32 m_barva = 0;
    qint32 m_barva2 = 0;
    qint32 m_barvaPisma = 0;
    // The colour dialog's own colour: the last one chosen in it, black at first.
    qint32 m_barvaDialogu = 0;
};
