#pragma once
// "Trénink slabých kláves": before the drill starts, which keys it trains and
// why, the keys open and how far each is from the target, the target speed
// (kept per identity in the keystroke statistics) and the drill's length.
// "Začít" makes the drill and starts it as a line-by-line practice.

#include "sources/plantreninku.h"
#include "training/ulozisteuhozu.h"

#include <QDialog>
#include <QString>
#include <optional>

class QLabel;
class QPushButton;
class QSpinBox;
class RizeniTestu;

class frmTrenink : public QDialog {
    Q_OBJECT
public:
    // The drill of the identity `identita`: its figures and its target speed
    // are read here, from the statistics the context holds (none, or none
    // that can be read: the drill of a beginner).
    frmTrenink(RizeniTestu &rizeni, const QString &identita, QWidget *parent = nullptr);

    // The statistics' warning that arose while the window read them, shown
    // once (the store says each problem once a run); nothing when none.
    void ukazatVarovani();

    // Opens the window modally, centred on the screen.
    static void ukazat(QWidget *parent, RizeniTestu &rizeni, const QString &identita);

private:
    // The keys and lines again, for the target speed in the box.
    void obnovit();
    void cmdZacit_Click();

    RizeniTestu &m_rizeni;
    QString m_identita;
    QString m_poradi;
    std::optional<QList<SouhrnKlavesy>> m_klavesy;
    std::optional<int> m_ulozenyCil; // the target speed kept for the identity
    TPlanTreninku m_plan;
    QString m_varovani;

    QLabel *lblZacatecnik = nullptr;
    QLabel *lblFokus = nullptr;
    QLabel *lblOtevrene = nullptr;
    QLabel *lblDalsi = nullptr;
    QSpinBox *spnCil = nullptr;
    QSpinBox *spnDelka = nullptr;
    QPushButton *cmdZacit = nullptr;
    QPushButton *cmdZrusit = nullptr;
};
