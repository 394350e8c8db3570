#pragma once
// "Vytvoření nové identity": a name and a password for a new identity. The
// password is hashed off the window thread; the store and the identity file
// are changed only once every check has passed.

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class HashHesla;
class PoleHesla;

class frmNovaIdentita : public QDialog {
    Q_OBJECT
public:
    explicit frmNovaIdentita(QWidget *parent = nullptr);
    ~frmNovaIdentita() override;

    void cmdOK_Click();
    void cmdStorno_Click();
    // True while the password is being hashed.
    bool pracuje() const;

    // Opens the window modally, centred; gives the name of the identity made
    // ("" when none was).
    static QString vytvorit(QWidget *parent);

public slots:
    // Esc and the close box do what "Storno" does.
    void reject() override;

private:
    QFrame *Picture1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *txtJmeno = nullptr;
    QLabel *Label5 = nullptr;
    PoleHesla *txtHeslo = nullptr;
    QLabel *Label6 = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdStorno = nullptr;

    void zahashovano(const QString &hash);
    void pracovat(bool ano);

    HashHesla *m_hash = nullptr;
    QString m_jmeno;
    bool m_cekani = false;
};
