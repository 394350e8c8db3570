#pragma once
// The options record every subsystem reads, typed in memory, and the object
// that holds it for a run of the program: whoever changes the options (their
// load, the options window) tells the others through its one `changed` signal.
// The settings store keeps the options in their stored texts ("0"/"1" for the
// switches), byte for byte.

#include <QObject>
#include <QString>
#include <optional>

// The settings store's application name and its two sections.
inline const QString kAppName = QStringLiteral("Tastro");
inline const QString kSectionMoznosti = QStringLiteral("Moznosti");
inline const QString kSectionUzivatele = QStringLiteral("Uzivatele");

struct TOptions {
    qint16 Pozadi = 0; // 1: the stripes are shown
    qint16 Zastav = 0; // seconds without a keystroke that end a test
    qint16 Posun = 0;  // the dictaphone's step back, seconds
    qint16 Klik = 0;   // the keystroke sound, 1 to 4
    qint16 Chyba = 0;  // keystrokes lost per error
    std::optional<qint32> Barva;
    std::optional<qint32> Barva2;
    std::optional<qint32> BarvaPisma;
    qint16 LimitRychlost = 0;
    qint16 LimitChyba = 0;
    // The switches; none while the store holds nothing for them (the repair
    // step then writes "1").
    std::optional<bool> ZobrazKlavesnici;
    QString ZvukChyba; // the error sound's file
    QString ZvukKonec; // the end sound's file
    std::optional<bool> ZvukChybaB;
    std::optional<bool> ZvukKonecB;
    std::optional<bool> LimityVisible;
    std::optional<bool> SeznamChyb;
    qint16 Pismo = 0; // text size 1 to 3

    bool zobrazKlavesnici() const { return ZobrazKlavesnici.value_or(false); }
    bool zvukChyby() const { return ZvukChybaB.value_or(false); }
    bool zvukKonce() const { return ZvukKonecB.value_or(false); }
    bool limity() const { return LimityVisible.value_or(false); }
    bool seznamChyb() const { return SeznamChyb.value_or(false); }
};

// A stored number: read in the user's locale (or, failing that, with a point),
// rounded to the nearest whole number with halves to even. A text that is not
// a number, or lies outside the 16-bit range, reads as 0 -- the value of a
// missing option, so the repair step can mend it.
qint16 readOptionNumber(const QString &text);

// A switch as the store writes it, and as it reads a stored text: on when its
// number is 1 (the keyboard: on unless it is "0"); nothing for an empty text.
QString textPrepinace(bool zapnuto);
std::optional<bool> cistPrepinac(const QString &text);
std::optional<bool> cistPrepinacKlavesnice(const QString &text);

// The options of one run of the program.
class Moznosti : public QObject {
    Q_OBJECT
public:
    TOptions Options;

    // Says that the record changed: everyone who shows or uses an option
    // takes it again.
    void oznamitZmenu() { emit changed(); }

signals:
    void changed();
};
