#pragma once
// The password prompt of a removal ("Ověření"). It gives the typed password
// to its caller and keeps nothing: the caller checks it and wipes it.

#include <QDialog>
#include <optional>

class QLabel;
class QPushButton;
class PoleHesla;

class frmHeslo : public QDialog {
    Q_OBJECT
public:
    explicit frmHeslo(QWidget *parent = nullptr);

    void cmdOK_Click();
    void cmdStorno_Click();

    // Opens the prompt modally, centred. The typed password after "OK";
    // nothing after "Storno", Esc or the close box (the prompt was cancelled).
    static std::optional<QString> zeptat(QWidget *parent);

public slots:
    void reject() override;

private:
    QLabel *Label1 = nullptr;
    PoleHesla *txtHeslo = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdStorno = nullptr;

    std::optional<QString> m_zadane;
};
