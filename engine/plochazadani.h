#pragma once
// The target area of free copying: the visible area `picZadani`, the plane
// `PicPozadi` that scrolls inside it with the striped background and the three
// copies of the target text, the scroll rule run after each counted change and
// its animation `tmrPosun1`, and the separator under the area. The geometry
// itself (the copies, the plane, the rule) is the widget-free model of
// engine/rozvrzeni.h; this panel shows what the model says.

#include "engine/rozvrzeni.h"

#include <QWidget>
#include <array>

class Casovac;
class Prechod;
class QLabel;
class TextBlok;

class PlochaZadani : public QWidget {
    Q_OBJECT
public:
    explicit PlochaZadani(QWidget *parent);

    // The target text (its ending already regular) in the three copies, fitted
    // and placed as the reader places them: copy 1 one line below the plane's
    // top, 2 and 3 directly below it, and 2 and 3 shown only for a text taller
    // than 2000 twips.
    void nastavitText(const QString &text);
    QString text() const;
    // The display at rest: the plane at the top, the copies in their places.
    void doKlidu();
    // After a counted change of the typed text (length `delka`): the scroll
    // rule, and the animation when a line step is due.
    void posunout(int delka);
    // A new test: the scroll rule forgets the typed text.
    void vymazatPosun();
    void zastavitAnimaci();
    // Font level n (1 to 3): the stripes, the copies' font and line height,
    // fitted and placed again, and the measuring label.
    void nastavitUroven(int n);
    int uroven() const { return m_uroven; }
    // The measuring label `lblVelikostPisma` in the text size of level n.
    void nastavitMerici(int n);
    // What the options say: stripes shown or not, their colours (B: `lblLinka`,
    // A: `lbllinka1`) and the colour of the target text.
    void ukazatPruhy(bool ukazat);
    void nastavitBarvuPruhuB(const QColor &barva);
    void nastavitBarvuPruhuA(const QColor &barva);
    void nastavitBarvuTextu(const QColor &barva);
    // The welcome of a first look, shown in the area until something is
    // started (a text set here, or a lesson or dictation told by the window).
    void skrytUvitani();
    bool uvitaniViditelne() const;
    // Places the area for an inner window size W x H (twips); the panel itself
    // lies at left 120, top 1365, and reaches the window's right edge.
    void rozmistit(int W, int H);

    // The model and the measures the scroll rule reads (twips), for tests.
    const Plocha &plocha() const { return m_plocha; }
    const StavPosunu &posun() const { return m_posun; }
    Miry miry() const;

    void tmrPosun1_Timer();

private:
    QWidget *picZadani = nullptr;
    QWidget *PicPozadi = nullptr;
    Prechod *picVlevo = nullptr;
    Prechod *picVpravo = nullptr;
    std::array<QLabel *, 11> lbllinka1{};  // 1..10
    std::array<QLabel *, 11> lblLinka{};   // 1..10
    std::array<TextBlok *, 4> lblZadani{}; // 1..3
    QLabel *lblVelikostPisma = nullptr;
    Prechod *picStred = nullptr;
    Prechod *picStredKonec = nullptr;
    Casovac *tmrPosun1 = nullptr;
    QLabel *lblUvitani = nullptr;

    void rozmistitPruhy();
    void napasovatKopie();
    void umistitKopie();
    int sirkaKopii() const;

    Plocha m_plocha;
    StavPosunu m_posun;
    int m_uroven = 1;
    int m_W = 0;
};
