#pragma once
// Helpers of the sound tests: wave files made on the spot, and a recorder of
// what the sound server actually plays (the monitor of its default sink).

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QVector>

// A RIFF/WAVE file around raw sample bytes.
QByteArray waveSoubor(const QByteArray &samples, quint16 tag, quint16 channels, quint32 rate, quint16 bits,
                      const QByteArray &extraChunks = {});
// A 16-bit mono sine tone; frequency 0 gives silence.
QByteArray sinusWave(double hz, int ms, int rate = 44100, double amplitude = 0.5);

// True when the sound server answers (`pactl info`).
bool zvukovyServerBezi();

// Records the server's default sink monitor as 16-bit mono at kRate.
//
// The recording process (parec) is one per test program and is kept between
// recordings: from an idle server its first samples take one or two seconds to
// come, after that they keep pace within a few milliseconds. A Nahravka holds
// what arrived between its start() and its stop(); the process is started
// again when it has ended (the server went away) or PULSE_SERVER names
// another server.
class Nahravka {
public:
    static constexpr int kRate = 48000;
    ~Nahravka();
    // Starts recording: once what was played before has arrived (and been
    // left out), the samples from now on are this recording's.
    bool start();
    // Keeps the event loop running for `ms` while recording.
    void cekej(int ms);
    void stop();

    const QVector<qint16> &vzorky() const { return m_vzorky; }
    // Index of the first sample louder than `prah`, or -1.
    qsizetype prvniZvuk(qint16 prah = 1000, qsizetype od = 0) const;
    qsizetype posledniZvuk(qint16 prah = 1000) const;
    // The stretches of sound parted by at least `mezeraMs` of silence, as
    // (first sample, length in samples).
    QVector<QPair<qsizetype, qsizetype>> useky(int mezeraMs = 50, qint16 prah = 1000) const;
    // The share (0..1) of the energy of vzorky[od, od+n) at the frequency.
    double podil(double hz, qsizetype od, qsizetype n) const;
    // Whether some window of `oknoMs` holds each frequency with a share above `prah`.
    bool oknoSFrekvencemi(const QVector<double> &hz, int oknoMs = 20, double prah = 0.15) const;
    bool obsahujeFrekvenci(double hz) const { return oknoSFrekvencemi({hz}); }

private:
    friend class Zaznamnik;
    bool m_nahrava = false;
    QVector<qint16> m_vzorky;
};
