/*
 * Implements the device-independent part of the player: the base class keeps the open flag, the
 * resolved file name, the last command and a pending start position, checks files before opening
 * them, and clamps positions to the length. The actual device work goes to the virtual hooks.
 * NoWaveAudio refuses every file. ScriptedWaveAudio logs each hook call in prikazy and tracks a
 * position on a clock that tests advance with ubehnout.
 */
#include "waveaudio.h"

#include "platform/fso.h"
#include "platform/regularni.h"

#include <QFileInfo>

WaveAudio::~WaveAudio() = default;

bool WaveAudio::Open(const QString &path, QString *chyba)
{
    if (m_otevreno)
        Close();
    m_posledni = QStringLiteral("Open");
    // A pending start is dropped even when the open fails.
    m_od.reset();
    QString proc;
    switch (stavSouboru(path, kCapZvuku)) {
    case StavSouboru::Pouzitelny:
        break;
    case StavSouboru::Chybi:
        proc = QStringLiteral("soubor neexistuje");
        break;
    case StavSouboru::NeniSoubor:
        proc = QStringLiteral("nejde o běžný soubor");
        break;
    case StavSouboru::PrilisVelky:
        proc = QStringLiteral("soubor je větší než 64 MB");
        break;
    }
    const QString cesta = Fso::resolve(path);
    // The device is asked only when every check passed. If it fails without giving a reason,
    // `chyba` receives an empty string.
    if (proc.isEmpty() && otevrit(cesta, &proc)) {
        m_otevreno = true;
        m_soubor = cesta;
        return true;
    }
    if (chyba)
        *chyba = proc;
    return false;
}

void WaveAudio::Play()
{
    m_posledni = QStringLiteral("Play");
    // The pending start is used up before the open check, so a setFrom followed by Play with
    // nothing open is lost.
    const std::optional<qint64> od = m_od;
    m_od.reset();
    if (!m_otevreno)
        return;
    const qint64 d = delka();
    qint64 start = od ? *od : pozice();
    // With length 5000, a start of 8000 becomes 5000 and -20 becomes 0. With length 0 (unknown),
    // only negative starts are raised to 0.
    start = qMax<qint64>(0, d > 0 ? qMin(start, d) : start);
    hratOd(start);
}

void WaveAudio::Stop()
{
    m_posledni = QStringLiteral("Stop");
    if (m_otevreno)
        zastavit();
}

void WaveAudio::Prev()
{
    m_posledni = QStringLiteral("Prev");
    if (!m_otevreno)
        return;
    zastavit();
    // Stopping first means the device only moves the position while stopped, as presunout expects.
    presunout(0);
}

void WaveAudio::Close()
{
    m_posledni = QStringLiteral("Close");
    m_od.reset();
    if (!m_otevreno)
        return;
    zavrit();
    m_otevreno = false;
    m_soubor.clear();
}

qint64 WaveAudio::Position() const
{
    if (!m_otevreno)
        return 0;
    const qint64 d = delka();
    const qint64 p = qMax<qint64>(0, pozice());
    // Same clamp as Play: position 7000 with length 5000 reports 5000.
    return d > 0 ? qMin(p, d) : p;
}

// --- no device ------------------------------------------------------------

bool NoWaveAudio::otevrit(const QString &, QString *chyba)
{
    if (chyba)
        *chyba = QStringLiteral("nebylo nalezeno zvukové zařízení");
    return false;
}

// --- scripted device ------------------------------------------------------

bool ScriptedWaveAudio::otevrit(const QString &path, QString *chyba)
{
    const QString nazev = QFileInfo(path).fileName();
    prikazy << QStringLiteral("otevrit ") + nazev;
    if (odmitat) {
        if (chyba)
            *chyba = QStringLiteral("soubor není ve formátu WAV, který lze přehrát");
        return false;
    }
    // The length is looked up by the file name without its folder and falls back to delkaMs.
    m_delka = delky.value(nazev, delkaMs);
    m_pozice = 0;
    m_hraje = false;
    return true;
}

void ScriptedWaveAudio::zavrit()
{
    prikazy << QStringLiteral("zavrit");
    m_hraje = false;
    m_pozice = 0;
    m_delka = 0;
}

void ScriptedWaveAudio::hratOd(qint64 ms)
{
    prikazy << QStringLiteral("hrat %1").arg(ms);
    m_pozice = ms;
    // Starting at or past the end leaves nothing playing; a file of length 0 plays on until
    // stopped.
    m_hraje = m_delka <= 0 || ms < m_delka;
}

void ScriptedWaveAudio::zastavit()
{
    prikazy << QStringLiteral("zastavit");
    m_hraje = false;
}

void ScriptedWaveAudio::presunout(qint64 ms)
{
    prikazy << QStringLiteral("presunout %1").arg(ms);
    m_pozice = ms;
}

void ScriptedWaveAudio::ubehnout(qint64 ms)
{
    if (!m_hraje)
        return;
    m_pozice += ms;
    // Length 1000, position 900, ubehnout(200) gives position 1000 and playback stops.
    if (m_delka > 0 && m_pozice >= m_delka) {
        m_pozice = m_delka;
        m_hraje = false;
    }
}
