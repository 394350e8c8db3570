#pragma once
// "Zkouška nanečisto...": the learner chooses an exam norm, and the exam
// starts on an exercise long enough for its time.

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class RizeniTestu;

class frmZkouska : public QDialog {
    Q_OBJECT
public:
    explicit frmZkouska(RizeniTestu &rizeni, QWidget *parent = nullptr);

    // Opens the window modally.
    static void ukazat(QWidget *parent, RizeniTestu &rizeni);

private:
    void vybranaNorma();
    void cmdZacit_Click();

    RizeniTestu &m_rizeni;
    QListWidget *lstNormy = nullptr;
    QLabel *lblPozadavky = nullptr;
    QLabel *lblPravidla = nullptr;
    QPushButton *cmdZacit = nullptr;
    QPushButton *cmdStorno = nullptr;
};
