#pragma once
// "Správce identit ...": add identities, and remove one after its password
// has been given and the removal confirmed. The list is filled when the
// window opens and after each change; a removal acts on the name selected at
// the moment of the click.

#include "app/identita.h"

#include <QDialog>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class OvereniHesla;

class frmSpravaIdentit : public QDialog {
    Q_OBJECT
public:
    explicit frmSpravaIdentit(AktualniIdentita &aktualni, QWidget *parent = nullptr);
    ~frmSpravaIdentit() override;

    void Form_Load();
    void lstIdentity_Click();
    void Command1_Click();
    void cmdOdebrat_Click();
    void cmdOK_Click();
    QString vybranaIdentita() const;
    // True while a password is being checked.
    bool pracuje() const;

    // Loads the manager (it centres itself), lets pending window events run
    // and shows it modally.
    static void ukazat(QWidget *parent, AktualniIdentita &aktualni);

private:
    QFrame *Picture1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label4 = nullptr;
    QListWidget *lstIdentity = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *cmdOdebrat = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *cmdOK = nullptr;

    void naplnit(const QString &vybrat);
    void overeno(const QString &jmeno, bool plati);
    void pracovat(bool ano);

    AktualniIdentita &m_aktualni;
    OvereniHesla *m_overeni = nullptr;
    bool m_cekani = false;
};
