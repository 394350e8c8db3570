#pragma once
// Colour values as the settings store keeps them: 0x00BBGGRR for a colour given
// by its bytes, 0x800000nn for system colour number nn.

#include <QString>
#include <optional>

constexpr qint32 kSystemColorFlag = static_cast<qint32>(0x80000000u);
constexpr qint32 systemColor(int n)
{
    return static_cast<qint32>(0x80000000u | static_cast<quint32>(n));
}

// The 0xRRGGBB colour a value stands for on screen (system colours take their
// classic defaults; an unknown system colour is black).
quint32 rgbOf(qint32 value);
// The 0x00BBGGRR value of a 0xRRGGBB colour.
qint32 fromRgb(quint32 rgb);

// Reads "&H8000000F" (two's complement hexadecimal, an optional trailing "&")
// or a signed decimal text such as "-2147483633". Gives nothing for any other text.
std::optional<qint32> parseColorText(const QString &text);
