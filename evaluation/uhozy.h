#pragma once
// The keystroke log of a test: every keystroke with what was typed, what the
// text wanted there, whether it was right, and the milliseconds since the
// keystroke before it (from the monotonic clock). It is kept in memory only
// and travels with the finished test; nothing of it is written while a test
// runs.

#include <QList>
#include <QString>

struct Uhoz {
    enum Druh : quint8 {
        Znak,       // a character typed (Enter is '\n')
        Backspace,  // deletes before the cursor; in practice and without corrections it deletes nothing
        Delete,     // deletes after the cursor
        JinaUprava, // any other change that removed text (cut, undo)
    };

    char16_t napsany = 0;   // the character typed; 0 for an editing key
    char16_t ocekavany = 0; // what the text wanted there; 0 when not known
    Druh druh = Znak;
    bool spravne = false;     // a character typed right
    bool zablokovany = false; // lost to the block after three errors in a row
    qint32 ms = -1;           // since the previous keystroke; -1 for the first of a test
    // Free copying: where in the typed text the character went (from 0).
    qint32 pozice = -1;
    // Free copying: the place in the target (from 0) the character was judged
    // against; -1 when none.
    qint32 cil = -1;
};

class ZaznamUhozu {
public:
    // Room for `pocet` keystrokes, so that a test of the expected length adds
    // them without allocating.
    void rezervovat(qsizetype pocet) { m_uhozy.reserve(pocet); }
    void vymazat()
    {
        m_uhozy.clear();
        m_posledniMs = -1;
    }
    // Adds a keystroke at monotonic time `ms` and gives its index.
    qsizetype pridat(Uhoz u, qint64 ms)
    {
        u.ms = m_posledniMs < 0 ? -1 : static_cast<qint32>(qMin<qint64>(ms - m_posledniMs, 0x7fffffff));
        m_posledniMs = ms;
        m_uhozy.append(u);
        return m_uhozy.size() - 1;
    }

    const QList<Uhoz> &uhozy() const { return m_uhozy; }
    QList<Uhoz> &uhozy() { return m_uhozy; }
    qsizetype size() const { return m_uhozy.size(); }
    qsizetype kapacita() const { return m_uhozy.capacity(); }
    const Uhoz &operator[](qsizetype i) const { return m_uhozy[i]; }

    // Corrections: the editing keys in the log.
    int pocetOprav() const;
    // The monotonic time of the last keystroke; -1 before the first.
    qint64 posledniMs() const { return m_posledniMs; }

private:
    QList<Uhoz> m_uhozy;
    qint64 m_posledniMs = -1;
};

// Free copying and dictation: the expected characters and right or wrong of
// the typed characters, from the comparison's alignment of the finished typed
// text `napsany` to the target `cil`. `zarovnani[p - 1]` is the target
// position (from 1) that typed position p was matched with, or -1; `chybne`
// lists the typed positions (from 1) that the comparison recorded as errors;
// `puvod[k]` is the log entry that typed the character at position k (from
// 0) of `napsany`. A character that was deleted again is judged against what
// the text wanted at the place it was typed.
void doplnitZarovnani(ZaznamUhozu &log, const QString &napsany, const QString &cil, const QList<int> &zarovnani,
                      const QList<qint16> &chybne, const QList<qint32> &puvod);
