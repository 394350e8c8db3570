#pragma once
// The click-test window: typing into its box plays the click kind selected in
// the options window (not yet stored), so the learner can hear it first.

#include <QDialog>

class QLineEdit;
class QPushButton;

class frmTestKlik : public QDialog {
    Q_OBJECT
public:
    // `vybranaPozice`: the position selected in the options window's list of
    // click kinds (0 "Stroj" .. 3 "Bez zvuku").
    explicit frmTestKlik(int vybranaPozice, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLineEdit *txtTest = nullptr;
    QPushButton *cmdClose = nullptr;

    void txtTest_Change();
    bool zvukPouzitelny() const;

    int m_pozice;
};
