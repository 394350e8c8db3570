#include "colors.h"

#include <iterator>

namespace {

// Classic defaults of the system colours a colour value can name (0..30).
constexpr quint32 kSystemColors[] = {
    0xC8C8C8, // 0 scroll bar
    0x3A6EA5, // 1 desktop
    0x99B4D1, // 2 active title bar
    0xBFCDDB, // 3 inactive title bar
    0xF0F0F0, // 4 menu
    0xFFFFFF, // 5 window background
    0x646464, // 6 window frame
    0x000000, // 7 menu text
    0x000000, // 8 window text
    0xFFFFFF, // 9 title bar text
    0xB4B4B4, // 10 active border
    0xF4F7FC, // 11 inactive border
    0xABABAB, // 12 application workspace
    0x3399FF, // 13 highlight
    0xFFFFFF, // 14 highlighted text
    0xF0F0F0, // 15 button face
    0xA0A0A0, // 16 button shadow
    0x6D6D6D, // 17 grey text
    0x000000, // 18 button text
    0x434E54, // 19 inactive title bar text
    0xFFFFFF, // 20 button highlight
    0x696969, // 21 3D dark shadow
    0xE3E3E3, // 22 3D light
    0x000000, // 23 tooltip text
    0xFFFFE1, // 24 tooltip background
    0x000000, // 25 (unused)
    0x0066CC, // 26 hot-tracking
    0xB9D1EA, // 27 active title gradient
    0xD7E4F2, // 28 inactive title gradient
    0x3399FF, // 29 menu highlight
    0xF0F0F0, // 30 menu bar
};

} // namespace

quint32 rgbOf(qint32 value)
{
    const auto u = static_cast<quint32>(value);
    if (u & 0x80000000u) {
        const quint32 n = u & 0xFFu;
        return n < std::size(kSystemColors) ? kSystemColors[n] : 0u;
    }
    return ((u & 0xFF) << 16) | (u & 0xFF00) | ((u >> 16) & 0xFF);
}

qint32 fromRgb(quint32 rgb)
{
    return static_cast<qint32>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

std::optional<qint32> parseColorText(const QString &raw)
{
    QString text = raw.trimmed();
    if (text.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        QString digits = text.mid(2);
        if (digits.endsWith(QLatin1Char('&')))
            digits.chop(1);
        if (digits.isEmpty() || digits.size() > 8)
            return std::nullopt;
        bool ok = false;
        const quint32 u = digits.toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        return static_cast<qint32>(u);
    }
    bool ok = false;
    const qint64 v = text.toLongLong(&ok, 10);
    if (!ok || v < INT32_MIN || v > INT32_MAX)
        return std::nullopt;
    return static_cast<qint32>(v);
}
