#include "wave.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace {

constexpr quint16 kFormatPcm = 1;
constexpr quint16 kFormatFloat = 3;
constexpr quint16 kFormatExtensible = 0xFFFE;

quint16 u16(const char *p)
{
    return qFromLittleEndian<quint16>(p);
}
quint32 u32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}

std::optional<ZvukovaData> fail(QString *chyba, const char *reason)
{
    if (chyba)
        *chyba = QString::fromUtf8(reason);
    return std::nullopt;
}

} // namespace

std::optional<ZvukovaData> dekodujWave(const QByteArray &bytes, QString *chyba)
{
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return fail(chyba, "not a RIFF/WAVE file");

    // The RIFF size is often wrong in files written by careless tools; the
    // chunks are walked up to the real end of the file instead.
    bool haveFormat = false;
    quint16 tag = 0, channels = 0, bits = 0, blockAlign = 0;
    quint32 rate = 0;
    const char *samples = nullptr;
    qsizetype sampleBytes = 0;

    qsizetype pos = 12;
    while (pos + 8 <= size) {
        const char *id = data + pos;
        const qsizetype chunk = u32(data + pos + 4);
        const char *body = data + pos + 8;
        const qsizetype available = size - (pos + 8);
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (chunk < 16 || chunk > available)
                return fail(chyba, "damaged format chunk");
            tag = u16(body);
            channels = u16(body + 2);
            rate = u32(body + 4);
            blockAlign = u16(body + 12);
            bits = u16(body + 14);
            if (tag == kFormatExtensible) {
                if (chunk < 40)
                    return fail(chyba, "damaged extensible format chunk");
                const quint16 validBits = u16(body + 18);
                tag = u16(body + 24); // the first two bytes of the sub-format GUID
                if (validBits != 0 && validBits > bits)
                    return fail(chyba, "damaged extensible format chunk");
            }
            haveFormat = true;
        } else if (std::memcmp(id, "data", 4) == 0) {
            if (!haveFormat)
                return fail(chyba, "data before the format chunk");
            samples = body;
            // A data chunk cut short by a crash keeps what is there.
            sampleBytes = qMin(chunk, available);
            break;
        }
        if (chunk > available)
            break;
        pos += 8 + chunk + (chunk & 1);
    }
    if (!haveFormat)
        return fail(chyba, "no format chunk");
    if (!samples)
        return fail(chyba, "no data chunk");
    if (channels == 0 || channels > 8)
        return fail(chyba, "unsupported channel count");
    if (rate < 1000 || rate > 384000)
        return fail(chyba, "unsupported sample rate");

    using Vzorek = FormatZvuku::Vzorek;
    Vzorek out = Vzorek::Int16;
    int inBytes = 0;
    if (tag == kFormatPcm) {
        switch (bits) {
        case 8:
            out = Vzorek::UInt8;
            inBytes = 1;
            break;
        case 16:
            out = Vzorek::Int16;
            inBytes = 2;
            break;
        case 24:
            out = Vzorek::Int32;
            inBytes = 3;
            break;
        case 32:
            out = Vzorek::Int32;
            inBytes = 4;
            break;
        default:
            return fail(chyba, "unsupported sample size");
        }
    } else if (tag == kFormatFloat) {
        switch (bits) {
        case 32:
            out = Vzorek::Float;
            inBytes = 4;
            break;
        case 64:
            out = Vzorek::Float;
            inBytes = 8;
            break;
        default:
            return fail(chyba, "unsupported sample size");
        }
    } else {
        return fail(chyba, "compressed wave files are not supported");
    }
    if (blockAlign != channels * inBytes)
        return fail(chyba, "damaged format chunk");

    ZvukovaData result;
    result.format.frekvence = int(rate);
    result.format.kanaly = channels;
    result.format.vzorek = out;

    const qsizetype frames = sampleBytes / blockAlign; // a torn last frame is dropped
    const qsizetype count = frames * channels;
    if (inBytes == 3) {
        result.pcm.resize(count * 4);
        auto *dst = reinterpret_cast<qint32 *>(result.pcm.data());
        const auto *src = reinterpret_cast<const uchar *>(samples);
        for (qsizetype i = 0; i < count; ++i, src += 3)
            dst[i] = qint32(quint32(src[0]) << 8 | quint32(src[1]) << 16 | quint32(src[2]) << 24);
    } else if (tag == kFormatFloat && inBytes == 8) {
        result.pcm.resize(count * 4);
        auto *dst = reinterpret_cast<float *>(result.pcm.data());
        for (qsizetype i = 0; i < count; ++i)
            dst[i] = float(qFromLittleEndian<double>(samples + i * 8));
    } else {
        result.pcm = QByteArray(samples, count * inBytes);
        if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN) {
            // Wave files are little-endian; Qt plays native order.
            char *p = result.pcm.data();
            for (qsizetype i = 0; i < count; ++i, p += inBytes)
                std::reverse(p, p + inBytes);
        }
    }
    return result;
}
