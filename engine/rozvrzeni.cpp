/*
 * Computes the level-dependent measures and the target area's geometry as plain values with no
 * widgets. pravidloPosunu keeps the three copies chained by moving a copy that has scrolled out to
 * sit below the copy before it. It then decides from the longest typed length when a line step is
 * due, and krokAnimace raises the plane one tick at a time.
 */
#include "rozvrzeni.h"

#include <cmath>

// Level 1 gives 240, level 2 gives 255 and level 3 gives 270 twips.
int vyskaRadku(int n)
{
    return 225 + 15 * n;
}
int velikostPisma(int n)
{
    return 9 + n;
}
int levaKurzoru(int n)
{
    return n >= 3 ? 1065 : 1080;
}
int sirkaKurzoru(int n)
{
    return n >= 3 ? 165 : (n == 2 ? 150 : 135);
}

QString rodinaPismaTextu(const QStringList &installed)
{
    // The order of this list decides, not the installed order: with both "Courier New" and
    // "Liberation Mono" installed, "Courier New" wins.
    for (const char *want : {"Courier New CE", "Courier New", "Liberation Mono"}) {
        for (const QString &f : installed)
            if (f == QLatin1String(want))
                return f;
    }
    return QString();
}

std::array<Pruh, 10> pruhyA(int n)
{
    std::array<Pruh, 10> a;
    // One stripe on every second line: at level 1 the tops are 0, 480, 960 … and each is 240 high.
    for (int i = 0; i < 10; ++i)
        a[i] = {i * 2 * vyskaRadku(n), vyskaRadku(n)};
    return a;
}

std::array<Pruh, 10> pruhyB(int n)
{
    std::array<Pruh, 10> b;
    for (int i = 0; i < 10; ++i)
        b[i] = {240 + i * 2 * vyskaRadku(n), 345};
    return b;
}

void Plocha::doKlidu(int radek)
{
    pozadiTop = 0;
    kopie[0].top = radek;
    kopie[1].top = primoPod(kopie[0]);
    kopie[2].top = primoPod(kopie[1]);
}

void Plocha::navazat()
{
    int prvni = 0;
    // The strict comparison keeps the lowest index when two tops are equal.
    for (int i = 1; i < 3; ++i)
        if (kopie[i].top < kopie[prvni].top)
            prvni = i;
    for (int n = 1; n < 3; ++n)
        kopie[(prvni + n) % 3].top = primoPod(kopie[(prvni + n - 1) % 3]);
}

static qint16 zaokrouhlit(double v)
{
    return static_cast<qint16>(std::nearbyint(v));
}

bool pravidloPosunu(StavPosunu &s, Plocha &p, int delka, const Miry &m)
{
    // A text up to 1000 twips high never scrolls, and nothing is changed.
    if (p.kopie[0].height <= 1000)
        return false;
    const int r = m.radek;
    // Bottoms are measured on the plane.
    auto bottom = [&](int i) { return p.kopie[i].top + p.kopie[i].height - r; };
    // At most one copy moves per call, always below the copy before it in the cycle 2, 0, 1.
    if (bottom(0) < 0)
        p.kopie[0].top = primoPod(p.kopie[2]);
    else if (bottom(1) < 0)
        p.kopie[1].top = primoPod(p.kopie[0]);
    else if (bottom(2) < 0)
        p.kopie[2].top = primoPod(p.kopie[1]);

    if (delka > s.nejdelsiOpis)
        s.nejdelsiOpis = static_cast<qint16>(qMin(delka, 32767));

    if (m.sirkaZnaku > 0 && m.vyskaZnaku > 0) {
        const double naRadek = double(m.sirkaKopie) / m.sirkaZnaku;
        s.znakuNaRadek = zaokrouhlit(naRadek);
        // For example, a copy 9000 wide with characters 120 wide holds 75 a line; an area 2880
        // high with 240-high lines holds 12 lines, so a third holds 300.
        s.tretinaPlochy = zaokrouhlit(naRadek * (double(m.vyskaZadani) / m.vyskaZnaku) / 3.0);
    }

    bool krok = false;
    const int cil = s.nejdelsiOpis + 5;
    // With those numbers the first step comes when the longest text reaches 295. The counter rises
    // at 369, so the next step comes at 370.
    if (s.tretinaPlochy + s.posunuto * s.znakuNaRadek == cil) {
        if (s.posunuOdSrovnani == 2) {
            s.posunuOdSrovnani = 0;
            p.pozadiTop = 0;
            for (auto &k : p.kopie) {
                k.top -= 2 * r;
                k.visible = true;
            }
        }
        krok = true;
    }
    if (s.tretinaPlochy + (s.znakuNaRadek - 1) + s.posunuto * s.znakuNaRadek == cil) {
        s.posunuto += 1;
        s.posunuOdSrovnani += 1;
    }
    return krok;
}

bool krokAnimace(StavPosunu &s, Plocha &p, int n)
{
    s.krokPosunu += 1;
    // Counted from 0, the animation runs n + 14 ticks, and the last one also moves the plane: at
    // level 1 that is 15 ticks and 225 twips.
    p.pozadiTop -= 15;
    // A count left over from an animation that a reset or a change of level
    // cut short may already lie past the end; it ends at once then.
    if (s.krokPosunu >= n + 14) {
        s.krokPosunu = 0;
        return false;
    }
    return true;
}
