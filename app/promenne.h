#pragma once
// The state of one test: what a test source sets up before it starts, and
// what the typing session keeps while it runs. The session (engine/prubehtestu.h)
// owns one; the evaluation reads a finished copy.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

struct TTestParameters {
    qint16 dobaTestu = 0;      // minutes
    qint32 zahajeni = 0;       // whole seconds since midnight at the first counted keystroke
    qint32 ukonceni = 0;       // whole seconds at the end of the test
    qint32 startHodin = 0;     // whole seconds at which the clock started
    qint16 ztrataZaChybu = 0;  // keystrokes lost per error
    qint16 limitRychlosti = 0; // keystrokes per minute
    qint16 limitChyb = 0;      // error percentage
};

// How the learner types: nothing prepared yet, free copying into a box
// (tests and scored dictations), or line-by-line practice judged at once.
enum class Rezim { Zadny, Cviceni, Vyuka };

// Where the text of a copying test comes from: an exercise of the catalogue,
// or a file the learner chose.
enum class DruhZdroje { Katalog, Soubor };

// What a test source sets up before a test starts.
struct PripravaTestu {
    TTestParameters TestParameters;
    Rezim rezim = Rezim::Zadny;
    QString nazevTestu;
    // An exercise's name, or a file's full path when zdrojJeCesta.
    QString zdrojTestu;
    bool zdrojJeCesta = false;
    bool bezOprav = false;
    DruhZdroje druhZdroje = DruhZdroje::Katalog;
    // A mock exam: the key of its norm ("zakladni", ...); empty for any other
    // test. Its title is the exam's, not the exercise's.
    QString norma;
    // The target is repeated until it holds at least this many characters:
    // at an exam a copy finished early goes on from the beginning.
    qint32 nejmeneZnaku = 0;

    bool vyuka() const { return rezim == Rezim::Vyuka; }
};

struct ModPromenne : PripravaTestu {
    // Progress.
    bool testZahajen = false;
    bool ignorovatVstup = false;
    bool napsanoNeco = false;

    // Clock and samples. The lists hold entries 1..pocetVzorku at indexes 0..pocetVzorku-1.
    double posledniTikHodin = 0;
    double posledniVzorek = 0;
    qint16 uplynulo = 0;
    qint16 necinnost = 0;
    qint16 pocetVzorku = 0;
    QList<QVariant> popisyRychlosti;
    QList<QVariant> uhozyVIntervalu;
    QList<QVariant> popisyPresnosti;
    QList<QVariant> chybyVIntervalu;
    qint16 delkaPriVzorku = 0;
    qint16 chybPriVzorku = 0;
    bool konecZaznel = false; // the end sound has started in this test

    // Practice records. Lists are 1-based in meaning, stored from index 0.
    QStringList radkyTextu;
    qint16 hotoveRadky = 0;
    QString zaznamVyuky;
    qint32 pocetChyb = 0;
    QList<qint16> poziceChyb;
    QStringList znakyChyb;
    bool blokovano = false;
    double casBlokovani = 0;
    qint64 casPoslednihoUhozu = 0; // fixed point, ten-thousandths of a second

    // Character tables: slot k at index k-1; the used part is the list itself,
    // so a table grows past 70 distinct characters instead of failing.
    QStringList chybneZnaky;
    QList<qint16> pocetChybnych;
    QStringList psaneZnaky;
    QList<qint16> pocetPsanych;
    QList<qint64> prodlevy; // fixed point seconds

    // The comparison target (the text the typed text is compared with) and the
    // typed text of free copying with CR LF line breaks.
    QString zadaniCil;
    QString napsanyText;
};
