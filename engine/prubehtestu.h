#pragma once
// The typing session: one test from its set-up to its finished record,
// without widgets. It owns the test's state, takes the keystrokes and the
// clock's moments as arguments and returns what the views must show: the
// start, each judged keystroke, the clock's steps and samples, the end, and
// at the end the finished test with its keystroke log. The main window shows
// a session and forwards its keys and ticks to it; tests drive it directly.
//
// Free copying and scored dictation hand over the whole typed text at each
// change of the typing box; line-by-line practice hands over each character.

#include "app/promenne.h"
#include "engine/krokhodin.h"
#include "engine/vyuka.h"
#include "evaluation/hotovytest.h"
#include "evaluation/uhozy.h"
#include "evaluation/vypocet.h"

#include <QString>
#include <QStringList>

// A moment of a keystroke or a tick: the test clock (seconds since midnight,
// carried on past midnight) and the monotonic clock in milliseconds, which
// times the keystroke log.
struct Okamzik {
    double cas = 0;
    qint64 ms = 0;
};

class PrubehTestu {
public:
    PrubehTestu();

    // The test's state, for the views to show.
    const ModPromenne &stav() const { return m_s; }
    // What a test source sets up before a test starts.
    PripravaTestu &priprava() { return m_s; }
    const PripravaTestu &priprava() const { return m_s; }
    // Practice: the line being typed and its error row.
    const RadekVyuky &radek() const { return m_radek; }
    // Every keystroke of the test so far.
    const ZaznamUhozu &uhozy() const { return m_uhozy; }

    // --- set-up ---------------------------------------------------------------------
    // The reset before a test and after its result: nothing typed, no time
    // taken, no errors, no samples; the set-up and the target stay.
    void Vymazat();
    // The comparison target of a copying test: the text (its ending already
    // regular) repeated five or three times is added to it; a long text
    // replaces it.
    void pridatZadani(const QString &text);
    void nastavitZadani(const QString &cil) { m_s.zadaniCil = cil; }
    // Line-by-line practice of the display lines `radky` under the title
    // `nazev`, from its first line.
    void zahajitVyuku(const QString &nazev, const QStringList &radky);
    // The practice back at the first line of its text.
    void obnovitRadky();
    // A scored dictation: free copying of the transcript `prepis` for `doba`
    // minutes at `ztrata` keystrokes per error, silent and without a target
    // on screen; `diktat` false ends it.
    void pripravitDiktat(const QString &nazev, qint16 doba, qint16 ztrata, const QString &prepis);
    void zrusitDiktat();
    bool diktat() const { return m_diktat; }
    // Nothing typed counts (while the result is evaluated, while a recording
    // without a transcript is open).
    void ignorovatVstup(bool ignorovat) { m_s.ignorovatVstup = ignorovat; }

    // --- typing ---------------------------------------------------------------------
    // What a change of the free-copying box did.
    struct ZmenaOpisu {
        bool zmena = false;   // the typed text changed
        bool uhoz = false;    // it counts as a keystroke: the click, the inactivity count from zero
        bool zahajen = false; // it was the test's first: the start time is taken now
        bool hodiny = false;  // the test clock starts now
    };
    // The typed text is now `text` (CR LF line breaks) at `ted`. `diktafon`:
    // the dictaphone panel is open (a recording without a transcript counts
    // nothing; the clock of a scored dictation starts as a test's does).
    ZmenaOpisu zmenaOpisu(const QString &text, const Okamzik &ted, bool diktafon = false);
    // Backspace in a test without corrections adds a space and deletes it
    // again: the two changes between these calls are logged as one Backspace
    // that deleted nothing.
    void zacitMazaniBezOprav() { m_mazaniBezOprav = true; }
    void skoncitMazaniBezOprav(const Okamzik &ted);
    // The key about to change the free-copying box is Backspace or Delete:
    // the deletion it makes is logged as that key (any other deletion, a
    // cut or an undo, as another edit).
    void klavesaOpisu(Uhoz::Druh druh) { m_dalsiMazani = druh; }

    // What one character of practice did.
    struct UhozPraxe {
        enum Stav {
            NicKPsani, // the text is finished: nothing is typed
            Blokovan,  // lost to the block after three errors in a row
            Ignorovan, // typing counts nothing now
            Posouzen,  // judged against the line
        };
        Stav stav = NicKPsani;
        bool zahajen = false;
        bool hodiny = false;
        UhozVyuky u;
    };
    UhozPraxe uhozVyuky(QChar c, const Okamzik &ted);
    // Something was put into the practice input (typing has begun).
    void oznacitNapsano() { m_s.napsanoNeco = true; }
    // An editing key in practice (it deletes nothing): logged while a test runs.
    void klavesaVyuky(Uhoz::Druh druh, const Okamzik &ted);

    // --- the clock and the ends ----------------------------------------------------------
    // The clock of a running test: one step at `ted`, and the moment from
    // which the next one is due. A step that ends the test stops the clock.
    KrokHodin tik(double ted);
    double pristiTik() const { return pristiKrokHodin(m_s); }
    bool hodinyBezi() const { return m_hodiny; }
    void zastavitHodiny() { m_hodiny = false; }
    // One second more without a keystroke; true when the inactivity stop
    // (`zastav` seconds) ends the test now, which the finished test then
    // tells. A recording that plays (`hraje`) is no idleness: the count
    // starts again.
    bool necinnost(bool hraje, qint16 zastav);
    // The end of a test at `ukonceni` (whole seconds); false for a test that
    // never started, which has no result.
    bool ukoncit(qint32 ukonceni);

    // --- the result ------------------------------------------------------------------
    // Evaluates the ended test: the comparison (free copying), the results,
    // the marking and the protocol texts, the keystroke log completed from
    // the comparison; `udalosti` lets window events run during a long
    // comparison.
    HotovyTest vyhodnotit(const QString &datum, const Udalosti &udalosti = {});
    // After the result is shown: the start and end times cleared.
    void poVyhodnoceni();

private:
    // The first counted keystroke at `ted`.
    bool zapocitatUhoz(double ted);
    void spustitHodiny(double ted);
    // The typed text changed from `pred` to `po`: the log and the origin of
    // each character follow.
    void zaznamenatZmenu(const QString &pred, const QString &po, const Okamzik &ted, bool zapocitat);

    ModPromenne m_s;
    RadekVyuky m_radek;
    ZaznamUhozu m_uhozy;
    // Free copying: the log entry of each character of the typed text.
    QList<qint32> m_puvod;
    bool m_diktat = false;
    bool m_hodiny = false;
    // Seconds of inactivity that ended this test; 0 for any other end.
    qint16 m_konecNecinnosti = 0;
    bool m_mazaniBezOprav = false;
    Uhoz::Druh m_dalsiMazani = Uhoz::JinaUprava;
};
