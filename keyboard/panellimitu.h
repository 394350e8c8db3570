#pragma once
// The frame `frmLimity` of the live limit indicators: a speed bar and an error
// bar, each with its caption, its number and its share of the limit. The timer
// `tmrLimit` steps them twenty times a second while a practice runs; the frame
// shows what the step returns and touches only the controls that change.

#include <QGroupBox>
#include <functional>

#include "keyboard/limity.h"

class Casovac;
class QLabel;

class PanelLimitu : public QGroupBox {
    Q_OBJECT
public:
    explicit PanelLimitu(QWidget *parent = nullptr);

    // The timer: started by the first keystroke of a practice, stopped by
    // every end of a test and by the reset.
    void spustit();
    void zastavit();
    bool bezi() const;
    // The rest state: bars at 975 twips, "0" and "0 %".
    void doKlidu();
    // What a tick reads from the running practice: the clock, the practice
    // record, the test's limits and the option that shows the indicators
    // (the main window gives it).
    std::function<VstupLimitu()> vstup;
    // One tick over the running practice (what the timer runs).
    void tik();
    // Shows the given state, changing only what differs from what is shown.
    void zobrazit(const UkazateleLimitu &stav);
    const UkazateleLimitu &zobrazeno() const { return m_stav; }

private:
    QLabel *lblLimitRychlosti = nullptr; // caption, index 0 of its control array
    QWidget *picLimitRychlosti = nullptr;
    QWidget *picStred1 = nullptr;
    QLabel *lblZRychlost = nullptr;
    QLabel *lblCRychlost = nullptr;
    QLabel *lblRychlost = nullptr;
    QLabel *lblProcentoRychlosti = nullptr;
    QLabel *lblLimitChyb = nullptr;
    QWidget *picLimitChyby = nullptr;
    QWidget *picStred2 = nullptr;
    QLabel *lblCChyby = nullptr;
    QLabel *lblZChyby = nullptr;
    QLabel *lblChyby = nullptr;
    QLabel *lblProcentoChyb = nullptr;

    Casovac *tmrLimit = nullptr;

    UkazateleLimitu m_stav;
};
