/*
 * Builds WAVE file images for the tests, checks whether a PulseAudio server answers, and records
 * what that server plays and analyses the recording. A single `parec` process, held by the
 * `Zaznamnik` singleton, reads the default monitor as 16-bit mono. Its output goes into whichever
 * `Nahravka` most recently called `start`. Samples arrive only while the event loop runs, so a
 * test calls `start`, waits with `cekej`, calls `stop`, and only then uses the search and
 * frequency methods on `m_vzorky`.
 */
#include "zvuktest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QtEndian>
#include <cmath>

QByteArray waveSoubor(const QByteArray &samples, quint16 tag, quint16 channels, quint32 rate, quint16 bits,
                      const QByteArray &extraChunks)
{
    auto u16 = [](QByteArray &b, quint16 v) { b.append(char(v & 0xFF)).append(char(v >> 8)); };
    auto u32 = [&](QByteArray &b, quint32 v) {
        u16(b, quint16(v & 0xFFFF));
        u16(b, quint16(v >> 16));
    };
    QByteArray fmt;
    u16(fmt, tag);
    u16(fmt, channels);
    u32(fmt, rate);
    // Block align rounds bits up to whole bytes per channel: 2 channels at 24 bits give 2 * 3 = 6,
    // and 12 bits count as 2 bytes.
    const quint16 align = quint16(channels * ((bits + 7) / 8));
    u32(fmt, rate * align);
    u16(fmt, align);
    u16(fmt, bits);
    // `extraChunks` sit before the format chunk, so tests can check that the decoder skips chunks
    // it doesn't know.
    QByteArray body = "WAVE";
    body += extraChunks;
    body += "fmt ";
    u32(body, quint32(fmt.size()));
    body += fmt;
    body += "data";
    u32(body, quint32(samples.size()));
    body += samples;
    // RIFF chunks have even lengths, so an odd data chunk gets a pad byte that its size field
    // leaves out but the RIFF size includes.
    if (samples.size() & 1)
        body += '\0';
    QByteArray file = "RIFF";
    // The RIFF size counts everything after its own field, starting with "WAVE".
    u32(file, quint32(body.size()));
    return file + body;
}

QByteArray sinusWave(double hz, int ms, int rate, double amplitude)
{
    // For example, 44100 Hz for 250 ms gives 11025 samples, which is 22050 bytes.
    const int n = rate * ms / 1000;
    QByteArray pcm(n * 2, Qt::Uninitialized);
    for (int i = 0; i < n; ++i) {
        const double v = amplitude * std::sin(2 * M_PI * hz * i / rate);
        qToLittleEndian<qint16>(qint16(std::lround(v * 32767)), pcm.data() + 2 * i);
    }
    return waveSoubor(pcm, 1, 1, quint32(rate), 16);
}

bool zvukovyServerBezi()
{
    QProcess p;
    p.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    // The server counts as running only if `pactl info` ends normally with exit code 0 within 5 s.
    return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The test program's one parec, and the recording its samples go to.
class Zaznamnik {
public:
    static Zaznamnik &jeden()
    {
        // Made once a QCoreApplication exists, as its child: it goes, and the
        // process is ended, when the application does.
        static Zaznamnik *z = new Zaznamnik;
        return *z;
    }

    bool zacit(Nahravka *n)
    {
        // The target is cleared first so that samples flushed below reach no recording.
        m_cil = nullptr;
        // `bezi` also fails when `PULSE_SERVER` has changed since `parec` started, so a test that
        // switches servers gets a new process.
        if (!bezi() && !spustit())
            return false;
        // What the server played before now arrives within some tens of
        // milliseconds; it is read and left out.
        QTest::qWait(100);
        precti();
        if (!bezi())
            return false;
        n->m_vzorky.clear();
        n->m_nahrava = true;
        m_cil = n;
        return true;
    }

    void skoncit(Nahravka *n)
    {
        // A `stop` from a recording that is no longer the target does nothing, so it can't detach
        // the newer one.
        if (m_cil != n)
            return;
        precti();
        m_cil = nullptr;
        n->m_nahrava = false;
    }

private:
    Zaznamnik()
    {
        m_parec = new QProcess(QCoreApplication::instance());
        QObject::connect(m_parec, &QProcess::readyReadStandardOutput, [this] { precti(); });
        // Ended before the application deletes its children, with no warning
        // of a process destroyed while running.
        qAddPostRoutine([] { jeden().ukoncit(); });
    }

    void ukoncit()
    {
        m_cil = nullptr;
        if (m_parec->state() != QProcess::NotRunning) {
            m_parec->kill();
            m_parec->waitForFinished(2000);
        }
    }

    bool bezi() const { return m_parec->state() == QProcess::Running && m_server == qgetenv("PULSE_SERVER"); }

    bool spustit()
    {
        ukoncit();
        m_zbytek.clear();
        m_prijato = 0;
        m_server = qgetenv("PULSE_SERVER");
        m_parec->start(QStringLiteral("parec"),
                       {QStringLiteral("--device=@DEFAULT_MONITOR@"), QStringLiteral("--raw"),
                        QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(Nahravka::kRate),
                        QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=10")});
        if (!m_parec->waitForStarted(5000))
            return false;
        QElapsedTimer t;
        t.start();
        // A started process does not mean the stream flows, so this waits up to 5 s for the first
        // sample; `qWait` lets `readyRead` call `precti`.
        while (m_prijato == 0 && m_parec->state() == QProcess::Running && t.elapsed() < 5000)
            QTest::qWait(10);
        return m_prijato > 0;
    }

    void precti()
    {
        if (m_parec->state() == QProcess::NotRunning && m_parec->bytesAvailable() == 0)
            return;
        m_zbytek += m_parec->readAllStandardOutput();
        // An odd trailing byte stays in `m_zbytek` for the next read: 5 bytes give 2 samples and
        // leave 1 byte.
        const qsizetype n = m_zbytek.size() / 2;
        // `m_prijato` counts samples since the last start, and `spustit` uses it only to see that
        // data has arrived.
        m_prijato += n;
        if (m_cil) {
            QVector<qint16> &v = m_cil->m_vzorky;
            v.reserve(v.size() + n);
            for (qsizetype i = 0; i < n; ++i)
                v.append(qFromLittleEndian<qint16>(m_zbytek.constData() + 2 * i));
        }
        m_zbytek.remove(0, n * 2);
    }

    QProcess *m_parec;
    QByteArray m_server;
    QByteArray m_zbytek;
    qint64 m_prijato = 0;
    Nahravka *m_cil = nullptr;
};

Nahravka::~Nahravka()
{
    stop();
}

bool Nahravka::start()
{
    return Zaznamnik::jeden().zacit(this);
}

void Nahravka::cekej(int ms)
{
    QTest::qWait(ms);
}

void Nahravka::stop()
{
    if (m_nahrava)
        Zaznamnik::jeden().skoncit(this);
}

qsizetype Nahravka::prvniZvuk(qint16 prah, qsizetype od) const
{
    for (qsizetype i = od; i < m_vzorky.size(); ++i)
        if (std::abs(int(m_vzorky[i])) > prah)
            return i;
    return -1;
}

qsizetype Nahravka::posledniZvuk(qint16 prah) const
{
    for (qsizetype i = m_vzorky.size() - 1; i >= 0; --i)
        if (std::abs(int(m_vzorky[i])) > prah)
            return i;
    return -1;
}

QVector<QPair<qsizetype, qsizetype>> Nahravka::useky(int mezeraMs, qint16 prah) const
{
    QVector<QPair<qsizetype, qsizetype>> out;
    const qsizetype mezera = kRate * mezeraMs / 1000;
    qsizetype zacatek = -1, posledni = -1;
    for (qsizetype i = 0; i < m_vzorky.size(); ++i) {
        if (std::abs(int(m_vzorky[i])) <= prah)
            continue;
        // A loud sample more than `mezera` samples after the previous one closes the segment as
        // (start, length). With loud samples 0..9 and 100 and `mezera` 50, this gives (0, 10) and
        // then a segment starting at 100.
        if (zacatek >= 0 && i - posledni > mezera) {
            out.append({zacatek, posledni - zacatek + 1});
            zacatek = -1;
        }
        if (zacatek < 0)
            zacatek = i;
        posledni = i;
    }
    if (zacatek >= 0)
        out.append({zacatek, posledni - zacatek + 1});
    return out;
}

double Nahravka::podil(double hz, qsizetype od, qsizetype n) const
{
    // Goertzel: the energy at one frequency against the window's whole energy.
    const double w = 2 * M_PI * hz / kRate;
    const double c = 2 * std::cos(w);
    double s1 = 0, s2 = 0, celkem = 0;
    for (qsizetype i = od; i < od + n && i < m_vzorky.size(); ++i) {
        const double x = m_vzorky[i];
        const double s0 = x + c * s1 - s2;
        s2 = s1;
        s1 = s0;
        celkem += x * x;
    }
    if (celkem <= 0)
        return 0;
    // The squared magnitude at `hz` is computed from the last two filter states.
    const double vykon = s1 * s1 + s2 * s2 - c * s1 * s2;
    // For a pure tone at `hz` filling the window, power ≈ (A·n/2)² and energy ≈ A²·n/2, so the
    // ratio comes out near 1.
    return 2 * vykon / (double(n) * celkem);
}

bool Nahravka::oknoSFrekvencemi(const QVector<double> &hz, int oknoMs, double prah) const
{
    const qsizetype n = kRate * oknoMs / 1000;
    // Each window of `n` samples overlaps the one before it by half.
    for (qsizetype od = 0; od + n <= m_vzorky.size(); od += n / 2) {
        bool vse = true;
        for (double f : hz)
            vse = vse && podil(f, od, n) > prah;
        if (vse)
            return true;
    }
    return false;
}
