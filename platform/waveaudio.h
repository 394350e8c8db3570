#pragma once
// The wave-audio device that plays dictation recordings: one open file at a
// time, positions and lengths in milliseconds, commands named as the player
// of a dictaphone names them. It remembers the last command given and a start
// position for the next "Play".
//
// "Stop" keeps the position (it is a pause); "Prev" goes back to the
// beginning. Commands given while no file is open do nothing but count as the
// last command. Every platform gives its own device (Platform::CreateWaveAudio):
// the window toolkit's plays through the sound server, tests script one.

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

class WaveAudio {
public:
    virtual ~WaveAudio();

    // Closes what is open, then opens the file. A file must be a regular file
    // of at most 64 MB that the device can play; otherwise nothing is open
    // afterwards and `chyba` says why, in words for the user.
    bool Open(const QString &path, QString *chyba = nullptr);
    // Plays from the start position set for this play, or else from the
    // current position; returns at once and the sound plays on.
    void Play();
    void Stop();
    void Prev();
    void Close();
    // The next "Play" starts at `ms`.
    void setFrom(qint64 ms) { m_od = ms; }

    bool IsOpen() const { return m_otevreno; }
    QString FileName() const { return m_soubor; }
    // 0 when nothing is open or the length cannot be told.
    qint64 Length() const { return m_otevreno ? qMax<qint64>(0, delka()) : 0; }
    qint64 Position() const;
    // Sound is coming out: played and not yet stopped or run to its end.
    bool Playing() const { return m_otevreno && zni(); }
    QString LastCommand() const { return m_posledni; }

protected:
    // The device's own work, for a file that passed the checks above.
    virtual bool otevrit(const QString &path, QString *chyba) = 0;
    virtual void zavrit() = 0;
    virtual void hratOd(qint64 ms) = 0;
    virtual void zastavit() = 0;
    virtual void presunout(qint64 ms) = 0; // the position, while stopped
    virtual qint64 pozice() const = 0;
    virtual qint64 delka() const = 0;
    virtual bool zni() const = 0;

private:
    bool m_otevreno = false;
    QString m_soubor;
    QString m_posledni;
    std::optional<qint64> m_od;
};

// A device with no sound output: nothing opens.
class NoWaveAudio : public WaveAudio {
protected:
    bool otevrit(const QString &, QString *chyba) override;
    void zavrit() override { }
    void hratOd(qint64) override { }
    void zastavit() override { }
    void presunout(qint64) override { }
    qint64 pozice() const override { return 0; }
    qint64 delka() const override { return 0; }
    bool zni() const override { return false; }
};

// A device for tests: it opens any regular file (or refuses all), gives each
// the length set for it, and plays on a clock that the test advances.
class ScriptedWaveAudio : public WaveAudio {
public:
    // The length of an opened file: by its name without folder, else `delkaMs`.
    qint64 delkaMs = 120000;
    QHash<QString, qint64> delky;
    // Open fails for every file (as for a file the device cannot decode).
    bool odmitat = false;
    // What the device was told to do, in order: "otevrit NAME", "hrat MS",
    // "zastavit", "presunout MS", "zavrit".
    QStringList prikazy;

    // Lets `ms` pass: a playing file moves on and stops at its end.
    void ubehnout(qint64 ms);

protected:
    bool otevrit(const QString &path, QString *chyba) override;
    void zavrit() override;
    void hratOd(qint64 ms) override;
    void zastavit() override;
    void presunout(qint64 ms) override;
    qint64 pozice() const override { return m_pozice; }
    qint64 delka() const override { return m_delka; }
    bool zni() const override { return m_hraje; }

private:
    qint64 m_pozice = 0;
    qint64 m_delka = 0;
    bool m_hraje = false;
};
