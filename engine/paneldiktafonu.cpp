/*
 * Builds the dictaphone panel's captions, its five buttons and a 100 ms position timer, and drives
 * the dictation recording on the application's wave-audio device. Every action asks zarizeni() for
 * the device, which is null before otevrit and after zavrit, so the actions leave the device alone
 * on a closed panel. After an action, sledovat shows the position and starts the timer only while
 * the recording plays; the timer then stops itself once playing ends. Clicks on the first four
 * buttons end in hotovo, which also calls poPrikazu; Zavřít only calls priZavreni.
 */
#include "paneldiktafonu.h"

#include "app/context.h"
#include "platform/casovac.h"
#include "engine/ovladace.h"
#include "platform/colors.h"
#include "platform/polohy.h"
#include "platform/qcolors.h"
#include "platform/waveaudio.h"
#include "engine/diktat.h"

#include <QLabel>
#include <QPushButton>

using namespace polohy;

namespace {

// The panel's size in twips, the unit that umistit and rozmistit work in.
constexpr int kSirka = 8040;
constexpr int kVyska = 2055;

} // namespace

PanelDiktafonu::PanelDiktafonu(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("picDiktafon"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(2);
    pozadi(this, toQColor(systemColor(15)));
    umistit(this, 0, 0, kSirka, kVyska);

    Label1 = popisek(this, QStringLiteral("Label1"), QStringLiteral("Titulek:"));
    umistit(Label1, 120, 60, 2000, 255);
    Line1 = cara(this, QStringLiteral("Line1"), 120, 345, kSirka - 240);
    lblNazevZvuku = popisek(this, QStringLiteral("lblNazevZvuku"));
    QFont tucne = lblNazevZvuku->font();
    tucne.setBold(true);
    QFont nazev = tucne;
    nazev.setPointSizeF(9.75);
    lblNazevZvuku->setFont(nazev);
    lblNazevZvuku->setAlignment(Qt::AlignCenter);
    umistit(lblNazevZvuku, 120, 420, kSirka - 240, 315);
    Line2 = cara(this, QStringLiteral("Line2"), 120, 780, kSirka - 240);

    Label2 = popisek(this, QStringLiteral("Label2"), QStringLiteral("Aktuální pozice:"));
    umistit(Label2, 120, 900, 1620, 255);
    lblPozice = popisek(this, QStringLiteral("lblPozice"), QStringLiteral("0"));
    lblPozice->setFont(tucne);
    umistit(lblPozice, 1800, 900, 1800, 255);
    Label3 = popisek(this, QStringLiteral("Label3"), QStringLiteral("Délka:"));
    umistit(Label3, 4200, 900, 780, 255);
    lblMax = popisek(this, QStringLiteral("lblMax"));
    lblMax->setFont(tucne);
    umistit(lblMax, 5040, 900, 1800, 255);

    // The buttons stand in one row at top 1380, each 1455 wide with 120 between them, so button i
    // starts at 120 + 1575 * i. For example, the fifth button (i = 4) runs from 6420 to 7875,
    // inside the 8040 width.
    auto tlacitkoVRade = [this](const QString &name, const QString &text, int i) {
        QPushButton *b = tlacitko(this, name, text, 120 + i * 1575, 1380, 1455, 495);
        // The typing box keeps the focus; a click does not take it.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    cmdPlay = tlacitkoVRade(QStringLiteral("cmdPlay"), QStringLiteral("Spusť"), 0);
    cmdStop = tlacitkoVRade(QStringLiteral("cmdStop"), QStringLiteral("Zastav"), 1);
    // The caption is for a step of 5 seconds, the same as m_posun's initial value; otevrit
    // replaces it with the recording's own step.
    cmdPosun = tlacitkoVRade(QStringLiteral("cmdPosun"), titulekPosunu(5), 2);
    cmdZacatek = tlacitkoVRade(QStringLiteral("cmdZacatek"), QStringLiteral("Na začátek"), 3);
    cmdZavrit = tlacitkoVRade(QStringLiteral("cmdZavrit"), QStringLiteral("Zavřít"), 4);
    connect(cmdPlay, &QPushButton::clicked, this, [this] { cmdPlay_Click(); });
    connect(cmdStop, &QPushButton::clicked, this, [this] { cmdStop_Click(); });
    connect(cmdPosun, &QPushButton::clicked, this, [this] { cmdPosun_Click(); });
    connect(cmdZacatek, &QPushButton::clicked, this, [this] { cmdZacatek_Click(); });
    connect(cmdZavrit, &QPushButton::clicked, this, [this] {
        if (priZavreni)
            priZavreni();
    });

    tmrUkazatel = new Casovac(QStringLiteral("tmrUkazatel"), 100, this);
    tmrUkazatel->setHandler([this] { tmrUkazatel_Timer(); });
    // The panel stays hidden until otevrit shows it.
    hide();
}

void PanelDiktafonu::rozmistit(int sirkaObrazovky, int sirkaOkna, int horniZadani)
{
    // The ideal left is centred on the screen, then kept between 0 and the last left at which the
    // panel still fits the window. For example, screen 19200 and window 12000 give a centred left
    // of 5580, capped at 3960. A window narrower than the panel gives left 0.
    const int left = qBound(0, (sirkaObrazovky - kSirka) / 2, qMax(0, sirkaOkna - kSirka));
    move(twipsToPx(left), twipsToPx(horniZadani + 200));
}

WaveAudio *PanelDiktafonu::zarizeni() const
{
    // Null while the panel is closed, so every caller checks the pointer before using the device.
    return m_otevreny ? &app().zarizeniDiktatu() : nullptr;
}

bool PanelDiktafonu::hraje() const
{
    const WaveAudio *z = zarizeni();
    return z && z->Playing();
}

void PanelDiktafonu::otevrit(const QString &nazev, int posun)
{
    // Set first, because zarizeni() and sledovat both depend on it.
    m_otevreny = true;
    WaveAudio &zarizeni = app().zarizeniDiktatu();
    m_posun = posun;
    lblNazevZvuku->setText(nazev);
    cmdPosun->setText(titulekPosunu(posun));
    // Length and position are read from the device as it stands; otevrit does not open or rewind
    // the recording itself.
    lblMax->setText(textSekund(zarizeni.Length()));
    lblPozice->setText(textSekund(zarizeni.Position()));
    show();
    raise();
    sledovat();
}

void PanelDiktafonu::zavrit()
{
    // The timer stops first. The device is then stopped, rewound with Prev and closed, and only
    // after that is the panel marked closed, because zarizeni() returns null once m_otevreny is
    // false.
    tmrUkazatel->stop();
    if (WaveAudio *z = zarizeni()) {
        z->Stop();
        z->Prev();
        z->Close();
    }
    m_otevreny = false;
    hide();
}

void PanelDiktafonu::zastavit()
{
    // The device is stopped only if it is playing. sledovat then shows the position where it
    // stopped and, since nothing plays, leaves the timer off.
    if (WaveAudio *z = zarizeni(); z && z->Playing())
        z->Stop();
    sledovat();
}

void PanelDiktafonu::F1()
{
    WaveAudio *z = zarizeni();
    if (!z)
        return;
    // On a closed panel F1 returns before this point, so not even the position label is refreshed.
    stisknoutF1(*z, m_posun);
    sledovat();
}

void PanelDiktafonu::cmdPlay_Click()
{
    if (WaveAudio *z = zarizeni())
        z->Play();
    hotovo();
}

void PanelDiktafonu::cmdStop_Click()
{
    if (WaveAudio *z = zarizeni())
        z->Stop();
    hotovo();
}

void PanelDiktafonu::cmdPosun_Click()
{
    if (WaveAudio *z = zarizeni())
        stisknoutPosun(*z, m_posun);
    hotovo();
}

void PanelDiktafonu::cmdZacatek_Click()
{
    if (WaveAudio *z = zarizeni()) {
        z->Stop();
        z->Prev();
    }
    hotovo();
}

void PanelDiktafonu::hotovo()
{
    sledovat();
    if (poPrikazu)
        poPrikazu();
}

void PanelDiktafonu::sledovat()
{
    // The tick runs once straight away, so the label is right even when the timer does not start.
    tmrUkazatel_Timer();
    // While the recording plays the position changes and is shown every 100
    // ms; a stopped recording stays where it is and the timer sleeps.
    if (WaveAudio *z = zarizeni(); z && z->Playing())
        tmrUkazatel->start();
}

void PanelDiktafonu::tmrUkazatel_Timer()
{
    WaveAudio *z = zarizeni();
    // With the panel closed there is nothing to read, so the timer stops.
    if (!z) {
        tmrUkazatel->stop();
        return;
    }
    lblPozice->setText(textSekund(z->Position()));
    // The timer stops itself when playback ends, so a finished recording costs no further ticks.
    if (!z->Playing())
        tmrUkazatel->stop();
}
