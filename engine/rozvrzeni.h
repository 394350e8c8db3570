#pragma once
// Measures of the three text sizes and the pure geometry of the main window's
// target area: the stripes, the three copies of the target text on the
// scrolling plane and the scroll rule. All values are in twips.

#include <QStringList>
#include <array>

// Font level n = 1, 2, 3 (small, medium, large).
int vyskaRadku(int n);    // 225 + 15n
int velikostPisma(int n); // 9 + n points
int levaKurzoru(int n);   // left of the cursor box
int sirkaKurzoru(int n);  // width of the cursor box

// The family the text lines are set in: "Courier New CE", "Courier New" or its
// metric-compatible stand-in "Liberation Mono", the first one installed; ""
// when none is.
QString rodinaPismaTextu(const QStringList &installed);

struct Pruh {
    int top = 0;
    int height = 0;
};
// Stripes of kind A (`lbllinka1`, index 0..9 for 1..10) and kind B (`lblLinka`).
std::array<Pruh, 10> pruhyA(int n);
std::array<Pruh, 10> pruhyB(int n);

// One copy of the target text on the scrolling plane.
struct Kopie {
    int top = 0;
    int height = 0; // fitted height less one line
    bool visible = false;
    bool operator==(const Kopie &) const = default;
};

struct Plocha {
    std::array<Kopie, 3> kopie;
    int pozadiTop = 0; // top of the scrolling plane inside the target area

    // Copy 1 one line below the top, 2 and 3 directly below; the plane at rest.
    void doKlidu(int radek);
    // After the copies were fitted again (their heights changed): the topmost
    // keeps its place and the others follow it directly below, in the order
    // in which the scroll rule moves them (1, 2, 3, 1, ...).
    void navazat();
    bool operator==(const Plocha &) const = default;
};

// The measures the scroll rule reads.
struct Miry {
    int sirkaKopie = 0;  // width of copy 1
    int sirkaZnaku = 0;  // width of one character (w)
    int vyskaZnaku = 0;  // height of one line of the measuring label (h)
    int vyskaZadani = 0; // height of the visible target area
    int radek = 0;       // line height of the level
};

// What the scroll rule remembers between two changes of the typed text.
struct StavPosunu {
    qint16 nejdelsiOpis = 0; // the longest the typed text has been
    qint16 znakuNaRadek = 0;
    qint16 tretinaPlochy = 0;
    qint16 posunuto = 0; // line steps so far
    qint16 posunuOdSrovnani = 0;
    qint16 krokPosunu = 0; // tick of the running animation
};

// Runs the scroll rule after a counted change of the typed text of length
// `delka`. Gives true when a line step is due (the animation must start).
bool pravidloPosunu(StavPosunu &s, Plocha &p, int delka, const Miry &m);

// One tick of the scroll animation at level n. Gives false when the animation ends.
bool krokAnimace(StavPosunu &s, Plocha &p, int n);

// Where a copy moves to: directly below another.
inline int primoPod(const Kopie &k)
{
    return k.top + k.height;
}
