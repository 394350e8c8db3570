#pragma once
// Numbers typed into the test settings boxes.

#include <QLocale>
#include <QString>
#include <optional>

// The value of a settings box: a plain decimal number in the locale's form
// (digits, at most one decimal separator, an optional sign; spaces around it
// allowed), nothing else. "9e9", "inf", "nan", group separators and another
// locale's separator are not numbers here.
std::optional<double> cisloZPole(const QString &text, const QLocale &locale = QLocale());

// The whole number a value is stored as: to the nearest, halves to the even
// neighbour. Nothing when it lies outside the 16-bit range.
std::optional<qint16> zaokrouhlit16(double value);

// Both at once: a box holds a number when it is a plain decimal that rounds
// into the 16-bit range.
std::optional<qint16> cislo16ZPole(const QString &text, const QLocale &locale = QLocale());
