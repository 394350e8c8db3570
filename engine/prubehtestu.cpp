/*
 * Runs one typing test without widgets. The set-up methods fill the shared state m_s. The typing
 * entry points (zmenaOpisu for free copying and dictation, uhozVyuky for practice) count the first
 * keystroke, start the clock and append to the keystroke log m_uhozy. vyhodnotit turns the ended
 * state into a finished test. For free copying, zaznamenatZmenu keeps m_puvod parallel to the
 * typed text, one log index per character or -1 for a character that was not logged, so the
 * comparison can be tied back to keystrokes. Vymazat clears the start, clock and log between
 * tests.
 */
#include "prubehtestu.h"

#include "engine/hodiny.h"
#include "evaluation/zadani.h"

#include <QStringView>
#include <algorithm>

namespace {

// Keystrokes a test is expected to hold: room for them is made at its start,
// so that the log does not allocate while the learner types. Fast typists
// reach about ten keystrokes a second.
qsizetype ocekavanychUhozu(const ModPromenne &s)
{
    // Practice expects twice the characters of all its lines, at least 1024: 300 characters give
    // 1024, 800 give 1600.
    if (s.vyuka()) {
        qsizetype znaku = 0;
        for (const QString &r : s.radkyTextu)
            znaku += r.size();
        return qMax<qsizetype>(1024, znaku * 2);
    }
    // Copying expects 12 keystrokes a second over the whole duration, kept between 1024 and 2^20:
    // 10 minutes give 7200.
    return std::clamp<qsizetype>(qsizetype(s.TestParameters.dobaTestu) * 60 * 12, 1024, qsizetype(1) << 20);
}

} // namespace

PrubehTestu::PrubehTestu() = default;

// --- set-up ---------------------------------------------------------------------------

void PrubehTestu::Vymazat()
{
    ModPromenne &s = m_s;
    s.zaznamVyuky.clear();
    s.uplynulo = 0;
    s.hotoveRadky = 0;
    s.napsanyText.clear();
    s.ignorovatVstup = false;
    s.testZahajen = false;
    s.pocetChyb = 0;
    s.poziceChyb.clear();
    s.znakyChyb.clear();
    s.posledniTikHodin = 0;
    s.posledniVzorek = 0;
    s.pocetVzorku = 0;
    s.delkaPriVzorku = 0;
    s.TestParameters.ukonceni = 0;
    s.TestParameters.zahajeni = 0;
    s.TestParameters.startHodin = 0;
    s.chybneZnaky.clear();
    s.pocetChybnych.clear();
    s.psaneZnaky.clear();
    s.pocetPsanych.clear();
    s.prodlevy.clear();
    s.casPoslednihoUhozu = 0;
    s.konecZaznel = false;
    // The clock flag and the no-corrections deletion mode are cleared too, so the next test starts
    // its clock on its first counted keystroke; m_diktat and the target are left as they are.
    m_hodiny = false;
    m_mazaniBezOprav = false;
    m_uhozy.vymazat();
    m_puvod.clear();
}

void PrubehTestu::pridatZadani(const QString &text)
{
    // Five or three copies are appended; a long text replaces the target.
    const QString cil = sestavitCil(text);
    // A result as long as its input means no copies were made, and it replaces the target;
    // otherwise the copies are appended to the target already there.
    if (cil.size() == text.size())
        m_s.zadaniCil = cil;
    else
        m_s.zadaniCil += cil;
}

void PrubehTestu::zahajitVyuku(const QString &nazev, const QStringList &radky)
{
    m_s.radkyTextu = radky;
    m_s.nazevTestu = nazev;
    m_s.rezim = Rezim::Vyuka;
    obnovitRadky();
}

void PrubehTestu::obnovitRadky()
{
    m_radek = radekTextu(m_s.radkyTextu, 0);
}

void PrubehTestu::pripravitDiktat(const QString &nazev, qint16 doba, qint16 ztrata, const QString &prepis)
{
    m_diktat = true;
    m_s.rezim = Rezim::Cviceni;
    m_s.bezOprav = false;
    m_s.nazevTestu = nazev;
    m_s.TestParameters.dobaTestu = doba;
    m_s.TestParameters.ztrataZaChybu = ztrata;
    // The transcript's ending is made regular here, before the target is built from it.
    m_s.zadaniCil = sestavitCil(upravitKonec(prepis));
}

void PrubehTestu::zrusitDiktat()
{
    // Only a dictation set up by pripravitDiktat is undone; any other test's mode and target stay.
    if (!m_diktat)
        return;
    m_diktat = false;
    m_s.rezim = Rezim::Zadny;
    m_s.nazevTestu.clear();
    m_s.zadaniCil.clear();
}

// --- typing ---------------------------------------------------------------------------

bool PrubehTestu::zapocitatUhoz(double ted)
{
    bool zahajen = false;
    // Only for the first counted keystroke: it takes the start in whole seconds, empties the log,
    // and reserves room in the log and in m_puvod.
    if (!m_s.testZahajen) {
        m_s.testZahajen = true;
        m_s.TestParameters.zahajeni = celeSekundy(ted);
        m_uhozy.vymazat();
        m_konecNecinnosti = 0;
        m_uhozy.rezervovat(ocekavanychUhozu(m_s));
        m_puvod.reserve(m_uhozy.kapacita());
        zahajen = true;
    }
    // Every counted keystroke restarts the idle count that necinnost raises each second.
    m_s.necinnost = 0;
    return zahajen;
}

void PrubehTestu::spustitHodiny(double ted)
{
    // The last tick and the last sample both start here, so the first step and the first sample
    // are measured from the first keystroke.
    m_s.posledniTikHodin = ted;
    m_s.posledniVzorek = ted;
    m_s.TestParameters.startHodin = celeSekundy(ted);
    m_hodiny = true;
}

void PrubehTestu::zaznamenatZmenu(const QString &pred, const QString &po, const Okamzik &ted, bool zapocitat)
{
    // Where the two texts differ: typing at the end is the usual case, and a
    // prefix test is cheaper than a search.
    qsizetype p = 0;
    qsizetype konec = 0; // the common tail's length
    const QStringView a(pred), b(po);
    // An append gives p = old length, and a truncation gives p = new length; both have no common
    // tail.
    if (b.size() > a.size() && b.startsWith(a)) {
        p = a.size();
    } else if (b.size() < a.size() && a.startsWith(b)) {
        p = b.size();
    } else {
        // For "abXcd" to "abYZcd", p stops at 2 and konec reaches 2, since it is bounded by mez -
        // p so the head and tail never overlap; then odebrano = 1 and pridano = 2.
        const qsizetype mez = qMin(a.size(), b.size());
        while (p < mez && a[p] == b[p])
            ++p;
        while (konec < mez - p && a[a.size() - 1 - konec] == b[b.size() - 1 - konec])
            ++konec;
    }
    const qsizetype odebrano = a.size() - p - konec;
    const qsizetype pridano = b.size() - p - konec;
    // The removed characters' entries leave m_puvod first, so it stays aligned with the typed
    // text.
    if (odebrano > 0)
        m_puvod.remove(p, odebrano);
    // Uncounted changes, and the space-and-delete of a test without corrections, keep the
    // alignment with -1 entries but log nothing.
    if (!zapocitat || m_mazaniBezOprav) {
        if (pridano > 0)
            m_puvod.insert(p, pridano, -1);
        return;
    }
    // A pure deletion is one entry at p, of the kind klavesaOpisu announced; the announcement is
    // used once and falls back to JinaUprava.
    if (pridano == 0) {
        if (odebrano > 0) {
            Uhoz u;
            u.druh = m_dalsiMazani;
            u.pozice = qint32(p);
            m_uhozy.pridat(u, ted.ms);
        }
        m_dalsiMazani = Uhoz::JinaUprava;
        return;
    }
    m_dalsiMazani = Uhoz::JinaUprava;
    m_puvod.insert(p, pridano, -1);
    // Each inserted character gets its own entry at the same millisecond, so a paste of three
    // characters logs three keystrokes, and m_puvod records each entry's index.
    for (qsizetype k = 0; k < pridano; ++k) {
        const QChar c = b[p + k];
        // The line break of Enter is CR LF: one keystroke.
        if (c == QLatin1Char('\n') && k > 0 && b[p + k - 1] == QLatin1Char('\r')) {
            m_puvod[p + k] = m_puvod[p + k - 1];
            continue;
        }
        Uhoz u;
        // A CR is logged as '\n'.
        u.napsany = c == QLatin1Char('\r') ? u'\n' : c.unicode();
        u.pozice = qint32(p + k);
        m_puvod[p + k] = qint32(m_uhozy.pridat(u, ted.ms));
    }
}

PrubehTestu::ZmenaOpisu PrubehTestu::zmenaOpisu(const QString &text, const Okamzik &ted, bool diktafon)
{
    ZmenaOpisu r;
    ModPromenne &s = m_s;
    // An unchanged text returns all flags false and touches nothing.
    if (text == s.napsanyText)
        return r;
    r.zmena = true;
    const QString pred = s.napsanyText;
    s.napsanyText = text;
    s.napsanoNeco = !s.napsanyText.isEmpty();
    // Ignored input still keeps m_puvod aligned, but it is no keystroke.
    if (s.ignorovatVstup) {
        zaznamenatZmenu(pred, text, ted, false);
        return r;
    }
    r.uhoz = true;
    r.zahajen = zapocitatUhoz(ted.cas);
    // A recording without a transcript counts nothing; a scored dictation
    // runs its clock like free copying.
    const bool pocita = !diktafon || m_diktat;
    zaznamenatZmenu(pred, text, ted, pocita);
    if (!pocita)
        return r;
    // The clock starts on the first counted change, and r.hodiny reports this once.
    if (!m_hodiny) {
        spustitHodiny(ted.cas);
        r.hodiny = true;
    }
    return r;
}

void PrubehTestu::skoncitMazaniBezOprav(const Okamzik &ted)
{
    // The mode ends even when no test runs, so the next change is counted normally.
    m_mazaniBezOprav = false;
    if (!m_s.testZahajen || m_s.ignorovatVstup)
        return;
    Uhoz u;
    u.druh = Uhoz::Backspace;
    u.pozice = qint32(m_s.napsanyText.size());
    m_uhozy.pridat(u, ted.ms);
}

PrubehTestu::UhozPraxe PrubehTestu::uhozVyuky(QChar c, const Okamzik &ted)
{
    UhozPraxe r;
    ModPromenne &s = m_s;
    RadekVyuky &radek = m_radek;
    // The text is finished and its result on the way: nothing more to type.
    if (radek.radek.isEmpty())
        return r;

    // What the line wants here: its last character is finished by a space
    // (or Enter) where the line was cut.
    const qsizetype p = radek.pozice();
    QChar chtene = radek.radek[qMin(p, radek.radek.size() - 1)];
    // For the line "ab\r" at p = 2, the expected CR becomes a space.
    if (p >= radek.radek.size() - 1 && chtene == QLatin1Char('\r'))
        chtene = QLatin1Char(' ');
    Uhoz zaznam;
    zaznam.napsany = c.unicode();
    zaznam.ocekavany = chtene.unicode();

    // A blocked keystroke is logged as zablokovany once the test has started, but it is neither
    // judged nor able to start the test or the clock.
    if (!propustitBlokem(s, ted.cas)) {
        r.stav = UhozPraxe::Blokovan;
        if (s.testZahajen) {
            zaznam.zablokovany = true;
            m_uhozy.pridat(zaznam, ted.ms);
        }
        return r;
    }
    // This check comes after the block, so ignored input is not logged at all.
    if (s.ignorovatVstup) {
        r.stav = UhozPraxe::Ignorovan;
        return r;
    }
    r.stav = UhozPraxe::Posouzen;
    r.zahajen = zapocitatUhoz(ted.cas);
    if (!m_hodiny) {
        spustitHodiny(ted.cas);
        r.hodiny = true;
    }
    r.u = posouditZnak(s, radek, c, ted.cas);
    zaznam.spravne = !r.u.chyba;
    m_uhozy.pridat(zaznam, ted.ms);
    // The text's last character stops the clock and takes the end time itself; other ends come
    // through tik, necinnost and ukoncit.
    if (r.u.druh == UhozVyuky::KonecTextu) {
        m_hodiny = false;
        s.TestParameters.ukonceni = celeSekundy(ted.cas);
    }
    return r;
}

void PrubehTestu::klavesaVyuky(Uhoz::Druh druh, const Okamzik &ted)
{
    // Editing keys are logged only inside a running test with a line left, and they are never
    // judged.
    if (!m_s.testZahajen || m_s.ignorovatVstup || m_radek.radek.isEmpty())
        return;
    Uhoz u;
    u.druh = druh;
    m_uhozy.pridat(u, ted.ms);
}

// --- the clock and the ends -------------------------------------------------------------

KrokHodin PrubehTestu::tik(double ted)
{
    const KrokHodin k = krokHodin(m_s, ted);
    if (k.konec)
        m_hodiny = false;
    return k;
}

bool PrubehTestu::necinnost(bool hraje, qint16 zastav)
{
    if (hraje) {
        m_s.necinnost = 0;
        return false;
    }
    // The test is for equality, so with zastav 30 only the 30th idle second in a row returns true;
    // the seconds after it return false.
    m_s.necinnost += 1;
    if (m_s.necinnost != zastav)
        return false;
    m_konecNecinnosti = zastav;
    return true;
}

bool PrubehTestu::ukoncit(qint32 ukonceni)
{
    // The clock stops in every case; a test that never started keeps an end of 0.
    m_hodiny = false;
    if (!m_s.testZahajen)
        return false;
    m_s.TestParameters.ukonceni = ukonceni;
    return true;
}

// --- the result -----------------------------------------------------------------------

HotovyTest PrubehTestu::vyhodnotit(const QString &datum, const Udalosti &udalosti)
{
    HotovyTest h;
    const bool opis = !m_s.vyuka();
    QList<int> zarovnani;
    Vyhodnotit(m_s, h.vysledky, datum, udalosti, &h.zaznamy, &h.texty, opis ? &zarovnani : nullptr);
    if (opis) {
        // chybne collects the positions of error records whose character is neither empty nor a
        // single space; doplnitZarovnani then completes the log from the alignment, the texts and
        // m_puvod.
        QList<qint16> chybne;
        for (const TZaznamChyby &z : std::as_const(h.zaznamy))
            if (!z.znak.isEmpty() && z.znak != QLatin1String(" "))
                chybne.append(z.pozice);
        doplnitZarovnani(m_uhozy, h.texty.napsany, m_s.zadaniCil, zarovnani, chybne, m_puvod);
    }
    h.stav = m_s;
    h.uhozy = m_uhozy;
    h.konecNecinnosti = m_konecNecinnosti;
    return h;
}

void PrubehTestu::poVyhodnoceni()
{
    // Only the inactivity end and the start and end times are cleared; the rest waits for Vymazat.
    m_konecNecinnosti = 0;
    m_s.TestParameters.ukonceni = 0;
    m_s.TestParameters.zahajeni = 0;
}
