#pragma once
// The wave-audio device on the sound server. A recording whose samples the
// program decodes itself (integer PCM, float, A-law, mu-law) is held in memory
// and played through an audio sink that pulls it: a "Play" is heard within a
// few tens of milliseconds, and the position is the time actually played.
// Any other kind of wave file (ADPCM, MPEG and the like) goes to the
// multimedia player, which decodes more kinds but starts more slowly.

#include "platform/waveaudio.h"
#include "platform/wavehlavicka.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <memory>

class QAudioOutput;
class QAudioSink;
class QMediaPlayer;
class ZdrojVzorku;

class QtWaveAudio : public WaveAudio {
public:
    enum class Motor {
        Automaticky, // in memory when the kind allows, else the multimedia player
        Prehravac,   // always the multimedia player (for comparisons)
    };
    explicit QtWaveAudio(Motor motor = Motor::Automaticky);
    ~QtWaveAudio() override;

    // The open file plays from memory.
    bool zPameti() const { return m_sink != nullptr; }

protected:
    bool otevrit(const QString &path, QString *chyba) override;
    void zavrit() override;
    void hratOd(qint64 ms) override;
    void zastavit() override;
    void presunout(qint64 ms) override;
    qint64 pozice() const override;
    qint64 delka() const override;
    bool zni() const override;

private:
    bool otevritVPameti(const QAudioDevice &zarizeni);
    bool otevritPrehravac(const QString &path, QString *chyba);
    bool dohrano() const;

    Motor m_motor;
    QByteArray m_soubor;
    std::optional<WaveHlavicka> m_hlavicka;

    // In memory.
    std::unique_ptr<ZdrojVzorku> m_zdroj;
    QAudioDevice m_zarizeni; // the output the sink plays to
    std::unique_ptr<QAudioSink> m_sink;
    qint64 m_startMs = 0;  // where the current play began
    qint64 m_poziceMs = 0; // the position while stopped
    bool m_hraje = false;

    // The multimedia player.
    std::unique_ptr<QAudioOutput> m_vystup;
    std::unique_ptr<QMediaPlayer> m_prehravac;
};
