/*
 * Turns a whole wave file held in memory into interleaved PCM in the machine's byte order.
 * dekodujWave takes the header from the strict reader and checks it: channel counts must be 1..8,
 * rates 1000..384000 Hz, and the format must be integer PCM or float with a sample size it can
 * map. It then copies or converts the data block sample by sample. Each refusal goes through fail,
 * which fills the caller's reason only when one was asked for.
 */
#include "wave.h"

#include "platform/wavehlavicka.h"

#include <QtEndian>
#include <algorithm>

namespace {

std::optional<ZvukovaData> fail(QString *chyba, const char *reason)
{
    if (chyba)
        *chyba = QString::fromUtf8(reason);
    return std::nullopt;
}

} // namespace

std::optional<ZvukovaData> dekodujWave(const QByteArray &bytes, QString *chyba)
{
    const std::optional<WaveHlavicka> h = precistWaveHlavickuPrisne(bytes, chyba);
    if (!h)
        return std::nullopt;
    const quint16 channels = h->kanaly, bits = h->bitu, blockAlign = h->zarovnani;
    const quint32 rate = h->frekvence;
    if (channels == 0 || channels > 8)
        return fail(chyba, "unsupported channel count");
    if (rate < 1000 || rate > 384000)
        return fail(chyba, "unsupported sample rate");

    using Vzorek = FormatZvuku::Vzorek;
    Vzorek out = Vzorek::Int16;
    int inBytes = 0;
    if (h->format == WaveHlavicka::Pcm) {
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
    } else if (h->format == WaveHlavicka::Float) {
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
    // The copy loops below step inBytes per sample, so a block size that disagrees with channels
    // times sample width would misread every frame; stereo 24-bit, for example, must say 6.
    if (blockAlign != channels * inBytes)
        return fail(chyba, "damaged format chunk");

    ZvukovaData result;
    result.format.frekvence = int(rate);
    result.format.kanaly = channels;
    result.format.vzorek = out;

    const char *samples = bytes.constData() + h->zacatekDat;
    // With 1000 data bytes and a block of 6, this gives 166 frames and 332 samples, and the last 4
    // bytes are left out.
    const qsizetype frames = h->delkaDat / blockAlign; // a torn last frame is dropped
    const qsizetype count = frames * channels;
    if (inBytes == 3) {
        result.pcm.resize(count * 4);
        auto *dst = reinterpret_cast<qint32 *>(result.pcm.data());
        const auto *src = reinterpret_cast<const uchar *>(samples);
        // Each 3-byte little-endian sample is placed in the top 24 bits of an int32, so full scale
        // is kept: bytes 01 02 03 give 0x03020100.
        for (qsizetype i = 0; i < count; ++i, src += 3)
            dst[i] = qint32(quint32(src[0]) << 8 | quint32(src[1]) << 16 | quint32(src[2]) << 24);
    } else if (h->format == WaveHlavicka::Float && inBytes == 8) {
        // Each double is narrowed to a float, so the output takes count times 4 bytes, half the
        // input.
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
