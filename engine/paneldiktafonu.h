#pragma once
// The dictaphone panel `picDiktafon`: the small player of a dictation over the
// target area, with the recording's name, its position and length, the five
// player buttons and the position timer `tmrUkazatel`.
//
// The panel drives the recording open on the wave-audio device it is given;
// what opening and closing it does to the rest of the main window is the main
// window's (frmZaklad::otevritDiktafon, zavritDiktafon).

#include <QFrame>
#include <functional>

class Casovac;
class QLabel;
class QPushButton;
class WaveAudio;

class PanelDiktafonu : public QFrame {
    Q_OBJECT
public:
    explicit PanelDiktafonu(QWidget *parent);

    // Left edge centred on a screen `sirkaObrazovky` twips wide (kept inside a
    // window `sirkaOkna` wide), top 200 below the top of the target area.
    void rozmistit(int sirkaObrazovky, int sirkaOkna, int horniZadani);

    // Shows the panel for the recording open on the wave-audio device
    // (MMControl1), named `nazev`, with a step back of `posun` seconds.
    void otevrit(const QString &nazev, int posun);
    // Stop, rewind and close the recording; the panel hides.
    void zavrit();
    // The recording stops where it is (the end of a scored dictation).
    void zastavit();
    bool otevreny() const { return m_otevreny; }
    // The recording is being heard.
    bool hraje() const;

    // F1 in the typing box: a stopped recording steps back and plays on, a
    // playing one stops.
    void F1();
    // The position shown; the timer sleeps once the recording is not playing.
    void tmrUkazatel_Timer();

    // After every button but "Zavřít": the focus back to the typing box.
    std::function<void()> poPrikazu;
    // "Zavřít": the main window closes the dictation.
    std::function<void()> priZavreni;

    // Button handlers (public so tests can drive them like events).
    void cmdPlay_Click();
    void cmdStop_Click();
    void cmdPosun_Click();
    void cmdZacatek_Click();

private:
    QLabel *Label1 = nullptr; // "Titulek:"
    QFrame *Line1 = nullptr;
    QLabel *lblNazevZvuku = nullptr;
    QFrame *Line2 = nullptr;
    QLabel *Label2 = nullptr; // "Aktuální pozice:"
    QLabel *lblPozice = nullptr;
    QLabel *Label3 = nullptr; // "Délka:"
    QLabel *lblMax = nullptr;
    QPushButton *cmdPlay = nullptr;
    QPushButton *cmdStop = nullptr;
    QPushButton *cmdPosun = nullptr;
    QPushButton *cmdZacatek = nullptr;
    QPushButton *cmdZavrit = nullptr;
    Casovac *tmrUkazatel = nullptr;

    // The position shown now, and the timer on while sound is coming out.
    void sledovat();
    void hotovo();

    // The device is asked for each time: it may go before the panel at shutdown.
    WaveAudio *zarizeni() const;
    bool m_otevreny = false;
    int m_posun = 5;
};
