#pragma once
// "Moje klávesy": how the current identity types each key, over every test
// recorded in the keystroke statistics. The keyboard as a heat map (error
// rate, speed against the target, or the change of the last 7 days against
// the time before), a table of keys from the weakest to the strongest and the
// words typed wrong most often. An identity with nothing recorded is told how
// to start.

#include "sources/mojeklavesy.h"
#include "training/hodnotyklaves.h"
#include "training/ulozisteuhozu.h"

#include <QDialog>
#include <functional>

class MapaKlaves;
class Platform;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;

// What the window shows, read from the store at once.
struct DataMychKlaves {
    QMap<int, Cetnosti> vse;
    QMap<int, Cetnosti> predtim;     // before the last 7 days
    QMap<int, Cetnosti> poslednich7; // the last 7 days, today included
    QList<ChybneSlovo> slova;
};
// The figures of `identita` with today the UTC day `dnes`; nothing when the
// store cannot be read.
std::optional<DataMychKlaves> nacistMojeKlavesy(UlozisteUhozu &uloziste, const QString &identita, qint64 dnes);

class frmMojeKlavesy : public QDialog {
    Q_OBJECT
public:
    // The figures of `identita` from `uloziste` (null: the statistics cannot
    // be used), today being the UTC day `dnes`, speeds against `cil`.
    frmMojeKlavesy(UlozisteUhozu *uloziste, const QString &identita, qint64 dnes, double cil,
                   QWidget *parent = nullptr);

    // Opens the window modally; a problem of the store is told once through
    // `platform` first.
    static void ukazat(QWidget *parent, UlozisteUhozu *uloziste, Platform &platform, const QString &identita,
                       double cil, std::function<void()> trenink);

    // "Trénink slabých kláves...": the drill's window (the button shows only
    // when it is given).
    void nastavitTrenink(std::function<void()> trenink);

    // The map's measure, as the options above it choose it.
    void zvolitMeritko(MeritkoMapy meritko);
    MeritkoMapy meritko() const { return m_meritko; }

private:
    void naplnit();

    std::optional<DataMychKlaves> m_data;
    double m_cil;
    MeritkoMapy m_meritko = MeritkoMapy::Chybovost;
    std::function<void()> m_trenink;

    QLabel *lblPrazdno = nullptr;
    QWidget *picObsah = nullptr;
    QRadioButton *optChybovost = nullptr;
    QRadioButton *optRychlost = nullptr;
    QRadioButton *optZmena = nullptr;
    MapaKlaves *mapaKlaves = nullptr;
    QTreeWidget *lstKlavesy = nullptr;
    QTreeWidget *lstSlova = nullptr;
    QPushButton *cmdTrenink = nullptr;
    QPushButton *cmdZavrit = nullptr;
};
