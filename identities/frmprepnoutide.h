#pragma once
// "Přepnout identitu ...": choose an identity and give its password to work
// under it. The list is filled when the window opens (after pruning the
// identities whose file has gone) and again after the identity manager has
// closed, keeping the selected name; the password is checked once per OK, off
// the window thread.

#include "app/identita.h"

#include <QDialog>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class OvereniHesla;
class PoleHesla;

class frmPrepnoutIde : public QDialog {
    Q_OBJECT
public:
    explicit frmPrepnoutIde(AktualniIdentita &aktualni, QWidget *parent = nullptr);
    ~frmPrepnoutIde() override;

    void Form_Load();
    void lstIdentita_Click();
    void cmdOK_Click();
    void cmdSpravaIdentit_Click();
    void cmdStorno_Click();
    // The selected name, "" when none is selected.
    QString vybranaIdentita() const;
    // True while a password is being checked.
    bool pracuje() const;

    // A double-click on a name: the password box of a protected identity
    // takes the focus; the main identity switches at once.
    void lstIdentita_DblClick();

    // Opens the window modally, with `vybrat` selected and its password box
    // ready when it names an identity of the list.
    static void ukazat(QWidget *parent, AktualniIdentita &aktualni, const QString &vybrat = QString());

public slots:
    void reject() override;

private:
    QFrame *Picture1 = nullptr;
    QLabel *Label1 = nullptr;
    QListWidget *lstIdentita = nullptr;
    QLabel *Label2 = nullptr;
    PoleHesla *txtHeslo = nullptr;
    QLabel *Label3 = nullptr;
    QPushButton *cmdSpravaIdentit = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdStorno = nullptr;

    void naplnit(const QString &vybrat);
    void overeno(const QString &jmeno, bool plati);
    void pracovat(bool ano);

    AktualniIdentita &m_aktualni;
    OvereniHesla *m_overeni = nullptr;
    bool m_cekani = false;
};
