#pragma once
// The checks of the two test settings windows, apart from the windows: what
// the boxes' texts give, or which message refuses them and which box then
// takes the focus.

#include <QLocale>
#include <QString>
#include <array>

struct KontrolaPoli {
    // Empty when the boxes are accepted.
    QString zprava;
    // The box that gets the focus after the message (index in the window's
    // order), and whether its whole text is selected.
    int pole = -1;
    bool vybrat = false;
    // The accepted values, rounded to whole numbers (halves to even).
    std::array<qint16, 4> hodnoty{};

    bool prijato() const { return zprava.isEmpty(); }
};

// The practice settings: duration, loss per error, speed limit, error limit.
KontrolaPoli kontrolaProcvicovani(const std::array<QString, 4> &pole, const QLocale &locale = QLocale());

// The test settings: duration and loss per error (hodnoty[0], hodnoty[1]).
KontrolaPoli kontrolaTestu(const QString &doba, const QString &chyba, const QLocale &locale = QLocale());
