#pragma once
// The sound effects service: the program's one sound output device and the
// short sounds played while typing (the keystroke click, the error sound, the
// end-of-test sound, and a preview for the options window).
//
// A buffer is a wave file decoded in full when it is loaded. Each buffer owns
// its own output stream, so different buffers sound together (the sound server
// mixes them) and playing one only restarts its stream: no file access, no
// decoding, no new buffer. The stream is opened when the buffer is loaded and
// kept corked (paused at the server) while nothing plays, so the first sound
// does not wait for a connection to the sound server and an idle stream wakes
// nothing. The sound server is PulseAudio (or a server that speaks its
// protocol), reached through libpulse.
//
// Failures are never thrown: a load that cannot be done gives an empty buffer,
// and playing an empty slot does nothing.

#include "app/moznosti.h"
#include "sound/wave.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>

class PulseSpojeni;
class PulseProud;

class ZvukBuffer {
public:
    ZvukBuffer(std::shared_ptr<PulseSpojeni> zarizeni, ZvukovaData data);
    ~ZvukBuffer();
    ZvukBuffer(const ZvukBuffer &) = delete;
    ZvukBuffer &operator=(const ZvukBuffer &) = delete;

    // Stops, rewinds and plays once. A sound still playing is cut off.
    void prehratOdZacatku();
    // Plays once from the current position: a buffer still playing goes on,
    // one that has played to its end (or never played) starts from the beginning.
    void prehrat();
    // True from a start until the sound has had time to play to its end.
    bool hraje() const;

    const ZvukovaData &data() const { return m_data; }
    // How many times the stream was (re)started; for tests and diagnostics.
    int pocetSpusteni() const { return m_spusteni; }

    // The stream is open and corked: nothing plays and nothing is fed.
    bool spi() const;
    // A new stream on another connection (the old server went away).
    void prepojit(std::shared_ptr<PulseSpojeni> zarizeni);

private:
    void otevritProud(std::shared_ptr<PulseSpojeni> zarizeni);
    void dodej();
    void uspat();

    ZvukovaData m_data;
    std::unique_ptr<PulseProud> m_proud;
    qint64 m_odeslano = 0;
    QTimer m_dodavka; // feeds the rest of a sound longer than the stream's buffer
    QTimer m_uspani;  // corks the stream a while after its sound has ended
    QElapsedTimer m_odStartu;
    int m_spusteni = 0;
};

using ZvukovyBuffer = std::unique_ptr<ZvukBuffer>;

class Zvuky {
public:
    Zvuky();
    ~Zvuky();
    Zvuky(const Zvuky &) = delete;
    Zvuky &operator=(const Zvuky &) = delete;

    // Sound effects are usable: the device exists and no sound file was
    // reported missing. Every caller that plays a sound tests it first.
    bool zvukOK = false;
    // The device was created at the last initialisation.
    bool zvukZarizeniOK = false;

    ZvukovyBuffer bufferKlik;
    ZvukovyBuffer bufferChyba;
    ZvukovyBuffer bufferKonec;
    ZvukovyBuffer bufferTest;

    // Connects to the sound server as the device and sets both flags; when
    // none answers, shows the failure message and clears both.
    void InicializaceZvuku();
    // Releases the device and all four buffers; the flags stay as they are.
    void UvolnitZvuk();
    // Takes the device again and reloads the click and the error and end
    // sounds that are switched on in the options followed.
    void ObnovitZvuk();
    // The options record whose sounds this service plays: each change of it
    // reloads them (NacistPoMoznostech).
    void sledovatMoznosti(Moznosti &moznosti);
    // A buffer decoded from a wave file on the current device; empty when the
    // device is released, the file cannot be read or it is no playable wave.
    ZvukovyBuffer NacistZvuk(const QString &cesta);
    // Kind 1..4: bufferKlik := that kind's file below the program folder.
    // Any other kind loads nothing and leaves bufferKlik as it was.
    void NacistKlik(qint16 druh);
    // Stop, rewind, play once. An empty slot does nothing.
    void PrehratOdZacatku(const ZvukovyBuffer &buffer) { PrehratOdZacatku(buffer.get()); }
    void PrehratOdZacatku(ZvukBuffer *buffer);
    // Play once from the current position. An empty slot does nothing.
    void Prehrat(const ZvukovyBuffer &buffer) { Prehrat(buffer.get()); }
    void Prehrat(ZvukBuffer *buffer);

    bool maZarizeni() const { return bool(m_zarizeni); }
    // Why the last load gave an empty buffer ("" after a successful one).
    QString chybaNacteni() const { return m_chybaNacteni; }

private:
    // A play that finds the sound server gone (stopped, restarted) asks, at
    // most every few seconds, for a new connection once the play is over; the
    // sounds come back without a message as soon as a server answers again.
    void hlidatSpojeni();
    void obnovitPoVypadku();

    std::shared_ptr<PulseSpojeni> m_zarizeni;
    QString m_chybaNacteni;
    std::unique_ptr<QObject> m_kontext; // owns the pending reconnection
    Moznosti *m_moznosti = nullptr;
    std::unique_ptr<QObject> m_kontextMoznosti; // owns the connection to the options' changes
    QMetaObject::Connection m_spojeniMoznosti;
    QElapsedTimer m_posledniObnova;
    qint64 m_odstupObnovyMs = 2000; // the pause before the next try
    bool m_obnovaCeka = false;
};

// The message shown when no sound device can be had.
QString zpravaZvukNelzeInicializovat();

// The store keys of the click kinds 1..4 and their files below the program folder.
QString klikFileLiteral(int kind); // "\Zvuk\Klik1.wav" ... ; "" outside 1..4

// The first-run check of the six shipped sound files: at the first one missing,
// shows its message, clears zvukOK and checks no further. True when all exist.
bool PrvniKontrolaZvuku(Zvuky &zvuky);

// The sound part of the options load: the sounds of "Klik", "ZvukChyba" and
// "ZvukKonec" prepared in the order `poradi` the store holds those keys, each
// checked (a missing or damaged file is said and turns the sound effects off,
// and nothing more is tried), while the sound effects are usable. The click
// kind "Klik" is taken only while they are: otherwise it is 0.
void PripravitZvuky(Zvuky &zvuky, TOptions &o, const QStringList &poradi);
// After the repair step: the error and end sounds whose file it named,
// loaded without a check, while the sound effects are usable.
void NacistDoplneneZvuky(Zvuky &zvuky, const TOptions &o, bool chyba, bool konec);

// The reload after the options window's "OK", from the options just taken:
// the error and end sounds that are switched on, then the click kind. Nothing
// while sound effects are not usable.
void NacistPoMoznostech(Zvuky &zvuky, const TOptions &options);
