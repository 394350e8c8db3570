#pragma once
// The options record every subsystem reads, and the hooks through which loading
// the options reaches the main window and the sound effects.

#include <QString>
#include <functional>
#include <optional>

// The settings store's application name and its two sections.
inline const QString kAppName = QStringLiteral("Tastro");
inline const QString kSectionMoznosti = QStringLiteral("Moznosti");
inline const QString kSectionUzivatele = QStringLiteral("Uzivatele");

struct TOptions {
    qint16 Pozadi = 0;
    qint16 Zastav = 0;
    qint16 Posun = 0;
    qint16 Klik = 0;
    qint16 Chyba = 0;
    std::optional<qint32> Barva;
    std::optional<qint32> Barva2;
    std::optional<qint32> BarvaPisma;
    qint16 LimitRychlost = 0;
    qint16 LimitChyba = 0;
    QString ZobrazKlavesnici;
    QString ZvukChyba;
    QString ZvukKonec;
    QString ZvukChybaB;
    QString ZvukKonecB;
    QString LimityVisible;
    QString SeznamChyb;
    qint16 Pismo = 0;
};

// What loading the options does to the main window and the sound effects. The
// main window and the sound service connect these; an empty hook does nothing
// (an empty `zvukOK` reads as false; an empty `pismo` just sets the level).
struct MoznostiHooks {
    std::function<bool()> zvukOK;
    // Pair "Klik" (called only while zvukOK): check the keystroke files and load the click.
    std::function<void()> pripravKlik;
    // Pairs "ZvukChyba" / "ZvukKonec" (only while zvukOK): check the file and load it.
    std::function<void()> pripravZvukChyba;
    std::function<void()> pripravZvukKonec;
    // Repair: load the sound without checking the file (only while zvukOK).
    std::function<void()> nactiZvukChyba;
    std::function<void()> nactiZvukKonec;
    // Stripes shown (Pozadi = 1) or hidden.
    std::function<void(bool)> pozadi;
    // Backgrounds of stripes B (Barva) and A (Barva2), colour of the target text.
    std::function<void(qint32)> barva;
    std::function<void(qint32)> barva2;
    std::function<void(qint32)> barvaPisma;
    // Text size 1, 2 or 3: the check mark and, for 2 and 3, the switch of the layout.
    std::function<void(int)> pismo;

    // What the options window's "OK" does besides the stripes and colours above
    // (the load does not use these):
    // the sounds reloaded from the new options (the sound service connects it);
    std::function<void()> nactiZvukyPoMoznostech;
    // the on-screen keyboard shown while practising (ZobrazKlavesnici is "1"),
    // the limit indicators and the error list shown or hidden;
    std::function<void(bool)> klavesnice;
    std::function<void(bool)> limity;
    std::function<void(bool)> seznamChyb;
    // the loss per error of a prepared test shown anew;
    std::function<void(qint16)> ztrata;
    // the text size changed as the View menu changes it: nothing when that size
    // is in place, otherwise the new layout and "Pismo" saved.
    std::function<void(int)> zmenitPismo;
};
