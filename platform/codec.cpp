/*
 * Converts between Qt strings and code page 1250 bytes using one 128-entry table for bytes
 * 0x80..0xFF; bytes below 0x80 map to themselves. Decoding indexes the table directly. Encoding
 * searches it for each UTF-16 unit, and fitsCp1250 uses the same search to tell whether encoding
 * would lose anything. decodeForeignText chooses UTF-8 or the code page through looksLikeUtf8,
 * then rewrites every line end as CR LF.
 */
#include "codec.h"

#include <QStringDecoder>
#include <array>

namespace {

// Code page 1250, bytes 0x80..0xFF. The five bytes the code page leaves
// undefined map to the C1 control of the same number, so they round-trip.
constexpr std::array<char16_t, 128> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

int encodeOne(char16_t c)
{
    // ASCII passes through unchanged; any other unit is searched for linearly, and its table index
    // plus 0x80 is the byte, or -1 when absent.
    if (c < 0x80)
        return c;
    for (int i = 0; i < 128; ++i)
        if (kHigh[i] == c)
            return 0x80 + i;
    return -1;
}

} // namespace

QString decodeCp1250(const QByteArray &bytes)
{
    QString out;
    // Each byte gives exactly one UTF-16 unit, so the output is sized once and filled by index.
    out.resize(bytes.size());
    QChar *d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        d[i] = QChar(b < 0x80 ? char16_t(b) : kHigh[b - 0x80]);
    }
    return out;
}

QByteArray encodeCp1250(const QString &text)
{
    QByteArray out;
    // Sized at one byte per unit, the most encoding can produce; a surrogate pair gives one byte
    // for two units, so the buffer is trimmed to n afterwards.
    out.resize(text.size());
    char *d = out.data();
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const int b = encodeOne(c);
        if (b >= 0) {
            d[n++] = static_cast<char>(b);
        } else {
            // A surrogate pair is one character: write one "?" for it.
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            d[n++] = '?';
        }
    }
    out.resize(n);
    return out;
}

bool fitsCp1250(const QString &text)
{
    // Returns false at the first unit encodeOne cannot map; an empty text fits.
    for (QChar ch : text)
        if (encodeOne(ch.unicode()) < 0)
            return false;
    return true;
}

bool looksLikeUtf8(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return true;
    // Input with no byte at or above 0x80, including empty input, is not called UTF-8 and takes
    // the code page path, where those bytes decode to the same characters.
    bool vysoke = false;
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) {
            vysoke = true;
            break;
        }
    if (!vysoke)
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    // hasError covers the whole input, so an invalid sequence anywhere sends all the bytes to code
    // page 1250.
    return !utf8.hasError();
}

QString decodeForeignText(const QByteArray &bytes)
{
    QString text;
    if (looksLikeUtf8(bytes)) {
        // The byte order mark is dropped before decoding so it doesn't become a leading U+FEFF in
        // the text.
        const QByteArray b = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
        text = QString::fromUtf8(b).normalized(QString::NormalizationForm_C);
    } else {
        text = decodeCp1250(bytes);
    }
    // Bare LF (and bare CR) line ends become CR LF.
    QString out;
    out.reserve(text.size() + text.size() / 32);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            out += QLatin1String("\r\n");
            // A CR followed by LF is written once as CR LF; e.g. "a\rb\nc\r\n" becomes
            // "a\r\nb\r\nc\r\n".
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            out += QLatin1String("\r\n");
        } else {
            out += c;
        }
    }
    return out;
}
