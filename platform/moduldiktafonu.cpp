// The dictation player module: a recording whose samples the program decodes
// itself (integer PCM, float, A-law, mu-law) is held in memory and played
// through an audio sink that pulls it: a "Play" is heard within a few tens of
// milliseconds, and the position is the time actually played. Any other kind
// of wave file (ADPCM, MPEG and the like) goes to the multimedia player, which
// decodes more kinds but starts more slowly.

#include "moduldiktafonu.h"

#include "platform/wavehlavicka.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QAudioSink>
#include <QEventLoop>
#include <QIODevice>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QtEndian>
#include <array>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// How long an opening may take the multimedia player before it counts as failed.
constexpr int kLimitOtevreniMs = 5000;

// Expands one G.711 mu-law byte to a 16-bit linear sample: the byte is stored inverted, its low
// four bits give the step, bits 4 to 6 the shift and bit 7 the sign.
qint16 zMuLaw(quint8 u)
{
    u = ~u;
    int t = ((u & 0x0F) << 3) + 0x84;
    t <<= (u & 0x70) >> 4;
    return static_cast<qint16>((u & 0x80) ? (0x84 - t) : (t - 0x84));
}

// Expands one G.711 A-law byte: xor with 0x55 undoes the alternate-bit inversion, segment 0 is
// linear, each higher segment doubles the step, and here bit 7 set means a positive sample.
qint16 zALaw(quint8 a)
{
    a ^= 0x55;
    int t = (a & 0x0F) << 4;
    const int segment = (a & 0x70) >> 4;
    if (segment == 0)
        t += 8;
    else
        t = (t + 0x108) << (segment - 1);
    return static_cast<qint16>((a & 0x80) ? t : -t);
}

// Both 256-entry tables are filled once, so readData turns each raw byte into a sample by indexing
// alone.
struct Tabulky {
    std::array<qint16, 256> muLaw{}, aLaw{};
    Tabulky()
    {
        for (int i = 0; i < 256; ++i) {
            muLaw[i] = zMuLaw(quint8(i));
            aLaw[i] = zALaw(quint8(i));
        }
    }
};

// A function-local static, so the tables are built on the first call and then shared by every
// source.
const Tabulky &tabulky()
{
    static const Tabulky t;
    return t;
}

// The samples of the data chunk, handed to the audio sink as it asks for them
// and turned on the way into a format it plays.
class ZdrojVzorku : public QIODevice {
public:
    // Picks the sink format from the header: A-law, mu-law and 16-bit PCM become Int16, 8-bit PCM
    // stays UInt8, any other PCM width becomes Int32, and float (4 or 8 bytes) becomes Float.
    // `soubor` is kept by reference and must outlive this source; here it is
    // PrehravacQt::m_soubor.
    ZdrojVzorku(const QByteArray &soubor, const WaveHlavicka &h)
        : m_soubor(soubor)
        , m_h(h)
    {
        m_format.setSampleRate(int(h.frekvence));
        m_format.setChannelCount(h.kanaly);
        if (h.format == WaveHlavicka::ALaw || h.format == WaveHlavicka::MuLaw
            || (h.format == WaveHlavicka::Pcm && h.bitu == 16))
            m_format.setSampleFormat(QAudioFormat::Int16);
        else if (h.format == WaveHlavicka::Pcm && h.bitu == 8)
            m_format.setSampleFormat(QAudioFormat::UInt8);
        else if (h.format == WaveHlavicka::Pcm)
            m_format.setSampleFormat(QAudioFormat::Int32);
        else
            m_format.setSampleFormat(QAudioFormat::Float);
        // Opened at once so the sink can read from its start; Unbuffered sends each read straight
        // to readData, so m_snimek counts exactly the frames the sink has taken.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    const QAudioFormat &format() const { return m_format; }
    // Clamped to the data, so a seek past the end leaves the source at its end: atEnd is true and
    // the sink gets nothing.
    void nastavitSnimek(qint64 snimek) { m_snimek = qBound<qint64>(0, snimek, m_h.snimku()); }

    // Sequential, so a position is set only through nastavitSnimek before a sink starts, never by
    // seeking the device.
    bool isSequential() const override { return true; }
    bool atEnd() const override { return m_snimek >= m_h.snimku(); }
    // Counted in output bytes, which differ from file bytes: mono mu-law takes 1 byte per frame in
    // the file but gives 2.
    qint64 bytesAvailable() const override { return (m_h.snimku() - m_snimek) * m_format.bytesPerFrame(); }

protected:
    // Converts whole frames only, at most maxlen divided by the output frame size and no more than
    // remain. Input frames are read at the header's zarovnani stride from zacatekDat. Example:
    // 24-bit stereo, maxlen 100, output frame 8 bytes gives 12 frames and 24 samples, reading 72
    // file bytes and returning 96.
    qint64 readData(char *data, qint64 maxlen) override
    {
        const int naSnimek = m_format.bytesPerFrame();
        const qint64 snimku = qMin(maxlen / naSnimek, m_h.snimku() - m_snimek);
        // Returning 0 at the end, or when maxlen holds less than one frame, leaves the sink
        // without data, so it goes idle; dohrano looks for that.
        if (snimku <= 0)
            return 0;
        const char *z = m_soubor.constData() + m_h.zacatekDat + m_snimek * m_h.zarovnani;
        const qint64 vzorku = snimku * m_h.kanaly;
        switch (m_h.format) {
        case WaveHlavicka::MuLaw:
        case WaveHlavicka::ALaw: {
            const auto &t = m_h.format == WaveHlavicka::MuLaw ? tabulky().muLaw : tabulky().aLaw;
            auto *ven = reinterpret_cast<qint16 *>(data);
            for (qint64 i = 0; i < vzorku; ++i)
                ven[i] = t[quint8(z[i])];
            break;
        }
        case WaveHlavicka::Pcm:
            if (m_h.bitu == 8) {
                // 8-bit PCM is unsigned both in WAV and in UInt8, so the bytes pass unchanged.
                std::memcpy(data, z, size_t(vzorku));
            } else if (m_h.bitu == 16) {
                auto *ven = reinterpret_cast<qint16 *>(data);
                for (qint64 i = 0; i < vzorku; ++i)
                    ven[i] = qFromLittleEndian<qint16>(z + 2 * i);
            } else if (m_h.bitu == 24) {
                auto *ven = reinterpret_cast<qint32 *>(data);
                for (qint64 i = 0; i < vzorku; ++i) {
                    const auto *b = reinterpret_cast<const quint8 *>(z + 3 * i);
                    // The three little-endian bytes fill the top 24 bits of an Int32, so the sign
                    // comes from the top byte and the level matches 32-bit: bytes 01 00 80 become
                    // 0x80000100, a negative sample near the minimum.
                    ven[i] = qint32(quint32(b[0]) << 8 | quint32(b[1]) << 16 | quint32(b[2]) << 24);
                }
            } else {
                auto *ven = reinterpret_cast<qint32 *>(data);
                for (qint64 i = 0; i < vzorku; ++i)
                    ven[i] = qFromLittleEndian<qint32>(z + 4 * i);
            }
            break;
        default: // float
            if (m_h.bitu == 32) {
                auto *ven = reinterpret_cast<float *>(data);
                for (qint64 i = 0; i < vzorku; ++i)
                    ven[i] = qFromLittleEndian<float>(z + 4 * i);
            } else {
                // 8-byte samples are narrowed to float, the one float sample format the sink is
                // given.
                auto *ven = reinterpret_cast<float *>(data);
                for (qint64 i = 0; i < vzorku; ++i)
                    ven[i] = float(qFromLittleEndian<double>(z + 8 * i));
            }
            break;
        }
        // The counter moves only by the frames actually converted; atEnd, bytesAvailable and the
        // next read all rely on it.
        m_snimek += snimku;
        return snimku * naSnimek;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const QByteArray &m_soubor;
    WaveHlavicka m_h;
    QAudioFormat m_format;
    qint64 m_snimek = 0;
};

// Plays one file either from memory, through a QAudioSink pulling a ZdrojVzorku, or through
// QMediaPlayer. After otevrit at most one of m_sink and m_prehravac is set, and each public method
// branches on which.
class PrehravacQt final : public PrehravacDiktafonu {
public:
    explicit PrehravacQt(MotorDiktafonu motor)
        : m_motor(motor)
    {
    }
    // Closing first stops the sink and the player before the members they read are destroyed.
    ~PrehravacQt() override { zavrit(); }

    bool otevrit(const QString &path, const QByteArray &obsah, QString *chyba) override;
    void zavrit() override;
    void hratOd(qint64 ms) override;
    void zastavit() override;
    void presunout(qint64 ms) override;
    qint64 pozice() const override;
    qint64 delka() const override;
    bool zni() const override;
    bool zPameti() const override { return m_sink != nullptr; }

private:
    bool otevritVPameti(const QAudioDevice &zarizeni);
    bool otevritPrehravac(const QString &path, QString *chyba);
    bool dohrano() const;

    MotorDiktafonu m_motor;
    QByteArray m_soubor;
    // Empty when the bytes give no header; it is kept in the player mode too, so delka can fall
    // back on it.
    std::optional<WaveHlavicka> m_hlavicka;

    // In memory.
    std::unique_ptr<ZdrojVzorku> m_zdroj;
    QAudioDevice m_zarizeni; // the output the sink plays to
    std::unique_ptr<QAudioSink> m_sink;
    qint64 m_startMs = 0;  // where the current play began
    qint64 m_poziceMs = 0; // the position while stopped
    // Stays true from hratOd to zastavit even after the sound has played out; pozice and zni check
    // dohrano for that.
    bool m_hraje = false;

    // The multimedia player.
    std::unique_ptr<QAudioOutput> m_vystup;
    std::unique_ptr<QMediaPlayer> m_prehravac;
};

// Always starts from a closed state and closes again on failure, so no half-open player remains.
// `chyba` must point to a string, as it is written without a check.
bool PrehravacQt::otevrit(const QString &path, const QByteArray &obsah, QString *chyba)
{
    zavrit();
    m_soubor = obsah;
    m_hlavicka = precistWaveHlavicku(m_soubor);
    const QAudioDevice zarizeni = QMediaDevices::defaultAudioOutput();
    if (zarizeni.isNull()) {
        *chyba = QStringLiteral("nebylo nalezeno zvukové zařízení");
        zavrit();
        return false;
    }
    // Memory is tried only in the automatic mode and for kinds the header calls jednoduchy; if the
    // device rejects the format, the multimedia player is tried next.
    if (m_motor == MotorDiktafonu::Automaticky && m_hlavicka && m_hlavicka->jednoduchy() && otevritVPameti(zarizeni))
        return true;
    // The player reads the file itself.
    m_soubor.clear();
    if (otevritPrehravac(path, chyba))
        return true;
    zavrit();
    return false;
}

// The format check comes before any sink is made, so an unsupported rate or sample format leaves
// m_sink null and zPameti false. The sink is made idle here; sound starts only in hratOd.
bool PrehravacQt::otevritVPameti(const QAudioDevice &zarizeni)
{
    m_zdroj = std::make_unique<ZdrojVzorku>(m_soubor, *m_hlavicka);
    if (!zarizeni.isFormatSupported(m_zdroj->format())) {
        m_zdroj.reset();
        return false;
    }
    // Kept because hratOd makes a new sink on this device for each play.
    m_zarizeni = zarizeni;
    m_sink = std::make_unique<QAudioSink>(zarizeni, m_zdroj->format());
    m_poziceMs = 0;
    m_hraje = false;
    return true;
}

// Blocks in a local event loop, so the player's signals still arrive, until the file has loaded,
// failed, or kLimitOtevreniMs has passed.
bool PrehravacQt::otevritPrehravac(const QString &path, QString *chyba)
{
    m_vystup = std::make_unique<QAudioOutput>();
    m_prehravac = std::make_unique<QMediaPlayer>();
    m_prehravac->setAudioOutput(m_vystup.get());
    auto hotovo = [this] {
        const auto s = m_prehravac->mediaStatus();
        return s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferedMedia || s == QMediaPlayer::InvalidMedia
            || m_prehravac->error() != QMediaPlayer::NoError;
    };
    QEventLoop cekani;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &cekani, &QEventLoop::quit);
    QObject::connect(m_prehravac.get(), &QMediaPlayer::mediaStatusChanged, &cekani, [&] {
        if (hotovo())
            cekani.quit();
    });
    QObject::connect(m_prehravac.get(), &QMediaPlayer::errorOccurred, &cekani, &QEventLoop::quit);
    m_prehravac->setSource(QUrl::fromLocalFile(path));
    // Checked first because setSource may already have reached a final status, and then no signal
    // would come to end the loop.
    if (!hotovo()) {
        limit.start(kLimitOtevreniMs);
        // Input waits: a second click must not open again while this one does.
        cekani.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // A status still at LoadingMedia means the time limit ran out; any other status, or an error,
    // means the file could not be decoded.
    const auto s = m_prehravac->mediaStatus();
    if ((s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferedMedia)
        && m_prehravac->error() == QMediaPlayer::NoError)
        return true;
    *chyba = s == QMediaPlayer::LoadingMedia ? QStringLiteral("soubor se nepodařilo načíst")
                                             : QStringLiteral("soubor není ve formátu WAV, který lze přehrát");
    return false;
}

// The sink is stopped and freed before the source it reads, and the player before its audio
// output. Each step checks or resets its member, so a second call changes nothing.
void PrehravacQt::zavrit()
{
    if (m_sink)
        m_sink->stop();
    m_sink.reset();
    m_zdroj.reset();
    if (m_prehravac)
        m_prehravac->stop();
    m_prehravac.reset();
    m_vystup.reset();
    m_soubor.clear();
    m_hlavicka.reset();
    m_hraje = false;
    m_poziceMs = 0;
    m_startMs = 0;
}

// The position is rounded down to a whole frame, and the start time is taken back from that frame,
// so pozice counts from the frame actually played. Example at 44100 Hz and 1001 ms: frame 44144,
// m_startMs 1000.
void PrehravacQt::hratOd(qint64 ms)
{
    if (m_prehravac) {
        m_prehravac->setPosition(ms);
        m_prehravac->play();
        return;
    }
    if (!m_sink)
        return;
    // Every play gets a new sink: a stopped sink started again on the same
    // source sometimes stays silent (its stream never asks for data), so a
    // learner's F1 would play nothing.
    m_sink->stop();
    m_sink = std::make_unique<QAudioSink>(m_zarizeni, m_zdroj->format());
    const quint32 f = m_hlavicka->frekvence;
    const qint64 snimek = ms * f / 1000;
    // Set before start, because the new sink begins pulling as soon as it starts.
    m_zdroj->nastavitSnimek(snimek);
    m_startMs = snimek * 1000 / f;
    m_sink->start(m_zdroj.get());
    m_hraje = true;
}

// The player pauses, keeping its position. In memory, the position is read while m_hraje and the
// sink's count still describe this play, and only then is the sink stopped.
void PrehravacQt::zastavit()
{
    if (m_prehravac) {
        if (m_prehravac->playbackState() == QMediaPlayer::PlayingState)
            m_prehravac->pause();
        return;
    }
    if (!m_hraje)
        return;
    m_poziceMs = pozice();
    m_sink->stop();
    m_hraje = false;
}

// In memory this only records the position reported while stopped; the source moves at the next
// hratOd, which is given its own start.
void PrehravacQt::presunout(qint64 ms)
{
    if (m_prehravac)
        m_prehravac->setPosition(ms);
    else
        m_poziceMs = ms;
}

// Played out means the sink is idle and the source is at its end; idle alone could also mean the
// source simply had nothing ready.
bool PrehravacQt::dohrano() const
{
    return m_sink && m_sink->state() == QAudio::IdleState && m_zdroj->atEnd();
}

// In memory: the start of this play plus the time the sink has processed, capped at delka.
// Example: start 1000 ms and processedUSecs 2 500 000 give 3500 ms.
qint64 PrehravacQt::pozice() const
{
    if (m_prehravac) {
        if (m_prehravac->mediaStatus() == QMediaPlayer::EndOfMedia)
            return delka();
        return m_prehravac->position();
    }
    if (!m_hraje)
        return m_poziceMs;
    if (dohrano())
        return delka();
    return qMin(delka(), m_startMs + m_sink->processedUSecs() / 1000);
}

qint64 PrehravacQt::delka() const
{
    if (m_prehravac && m_prehravac->duration() > 0)
        return m_prehravac->duration();
    // The player knows no length for some files (an odd-sized data chunk):
    // the header tells it.
    return m_hlavicka ? m_hlavicka->delkaMs() : 0;
}

// For the player, EndOfMedia counts as silent even while the state still says playing.
bool PrehravacQt::zni() const
{
    if (m_prehravac)
        return m_prehravac->playbackState() == QMediaPlayer::PlayingState
            && m_prehravac->mediaStatus() != QMediaPlayer::EndOfMedia;
    return m_hraje && !dohrano();
}

// Returns a new player on the heap; the caller owns it and deletes it through the virtual
// destructor.
PrehravacDiktafonu *vytvorit(MotorDiktafonu motor)
{
    return new PrehravacQt(motor);
}

} // namespace

// The one symbol the program looks up by name. The static table lasts as long as the module is
// loaded, and its verze lets the program refuse a module of another version.
extern "C" Q_DECL_EXPORT const TModulDiktafonu *tastroModulDiktafonu()
{
    static const TModulDiktafonu modul{kVerzeModuluDiktafonu, vytvorit};
    return &modul;
}
