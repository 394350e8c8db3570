#pragma once
// The wave-audio device on the sound server. The playing itself is done by the
// dictation player module (platform/moduldiktafonu.h), loaded at the first
// file opened; this device checks and reads the file and hands the rest to it.
// Without a usable module nothing opens and the reason names the module.

#include "platform/moduldiktafonu.h"
#include "platform/waveaudio.h"

#include <QStringList>
#include <memory>

class QtWaveAudio : public WaveAudio {
public:
    using Motor = MotorDiktafonu;
    explicit QtWaveAudio(Motor motor = Motor::Automaticky);
    ~QtWaveAudio() override;

    // The open file plays from memory.
    bool zPameti() const { return m_prehravac && m_prehravac->zPameti(); }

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
    Motor m_motor;
    std::unique_ptr<PrehravacDiktafonu> m_prehravac; // made at the first open
};

// Where the module is looked for: empty gives the usual folders (slozkyModulu).
// A module already loaded stays loaded; devices made after this look again.
void nastavitSlozkyModuluDiktafonu(const QStringList &slozky);
// Why nothing opens when the module cannot be had (the end of a sentence that
// names the file).
QString zpravaChybiModulDiktafonu();
