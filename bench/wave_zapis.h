#pragma once
// Writes 16-bit mono PCM samples as a wave file, for the sound benchmarks'
// own click sounds.

#include <QByteArray>
#include <QtEndian>

inline QByteArray zapsatWave(const QByteArray &pcm, int rate)
{
    QByteArray w = "RIFF";
    auto u32 = [&w](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        w.append(b, 4);
    };
    auto u16 = [&w](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        w.append(b, 2);
    };
    u32(36 + pcm.size());
    w += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    w += "data";
    u32(pcm.size());
    return w + pcm;
}
