#pragma once
// The keys of the Czech keyboard that the program shows, numbered by the key
// codes the finger tables use (Windows virtual-key codes: 8 Backspace, 13 Enter,
// 16 Shift, 32 space, 48-57 digits, 65-90 letters, 160/161 the two Shift keys,
// 186-191 and 219-222 punctuation): where each key's picture lies, which finger
// presses it, which keys the next character of a line needs, and which key a
// key event of the physical keyboard is.

#include <QList>
#include <QRect>
#include <QString>
#include <optional>

constexpr int kKodBackspace = 8;
constexpr int kKodTab = 9;
constexpr int kKodEnter = 13;
constexpr int kKodShift = 16;
constexpr int kKodCtrl = 17;
constexpr int kKodAlt = 18;
constexpr int kKodEsc = 27;
constexpr int kKodMezernik = 32;
constexpr int kKodLevyShift = 160;
constexpr int kKodPravyShift = 161;
// The dead key right of "=": čárka (´) alone, háček (ˇ) with Shift.
constexpr int kKodCarkaHacek = 187;
// The key of "¨" (a dead key) and, with Shift, "'".
constexpr int kKodPrehlaska = 220;
// The key left of "1" (";" and the dead "°"), which has no picture.
constexpr int kKodStrednik = 192;

// The 51 keys that have pictures, row by row from the top, left to right.
const QList<int> &klavesySObrazkem();
bool maObrazek(int kod);

// Where the picture of a key lies in the keyboard guide window, in twips of
// that window; an empty rectangle for a key without a picture.
QRect polohaVPruvodci(int kod);
// Where the guide's keyboard picture lies in the guide window, in twips.
inline QRect obrazKlavesnicePruvodce()
{
    return QRect(120, 1800, 8775, 3585);
}

// --- finger texts -------------------------------------------------------------

inline const QString kLevyMalicek = QStringLiteral("levým malíčkem");
inline const QString kLevyPrstenicek = QStringLiteral("levým prsteníčkem");
inline const QString kLevyProstrednicek = QStringLiteral("levým prostředníčkem");
inline const QString kLevyUkazovacek = QStringLiteral("levým ukazováčkem");
inline const QString kPravyUkazovacek = QStringLiteral("pravým ukazováčkem");
inline const QString kPravyProstrednicek = QStringLiteral("pravým prostředníčkem");
inline const QString kPravyPrstenicek = QStringLiteral("pravým prsteníčkem");
inline const QString kPravyMalicek = QStringLiteral("pravým malíčkem");
inline const QString kPalec = QStringLiteral("levým nebo pravým palcem");

// --- the keyboard guide -------------------------------------------------------

inline const QString kPredponaBezModifikatoru = QStringLiteral("Tuto klávesu stisknete ");
inline const QString kPredponaSModifikatorem = QStringLiteral("Tato klávesa se stiská ");

// The guide's finger text for a key code (Shift, 16, has a whole sentence of
// its own); nothing for a key the guide does not describe.
std::optional<QString> prstVPruvodci(int kod);

// What the guide shows while a key is held: the text of lblPopis (empty: the
// text is cleared) and the pictures to light.
struct StiskVPruvodci {
    QString popis;
    QList<int> rozsvitit;
};
StiskVPruvodci stiskVPruvodci(int kod, bool modifikator);

// --- pressed keys (the guide and the keyboard panel alike) ----------------------

// The pressed-key pictures to light on a key-down: Shift lights both Shift
// keys, another key with Shift, Ctrl or Alt held lights them and the key, a
// key alone lights itself; a key without a picture lights nothing.
QList<int> stisknuteKlavesy(int kod, bool modifikator);
// The pictures to put out on a key-up. Shift puts out both Shift keys, any
// other key itself. When no Shift, Ctrl or Alt is held any more, the two Shift
// pictures go out too: Ctrl+A lights them, and no Shift release would.
QList<int> uvolneneKlavesy(int kod, bool modifikatorDrzen);

// --- the next character's hint ------------------------------------------------

// One row of the hint table: a character (its code in code page 1250, taken
// after conversion to upper case), the key that shows it and the finger.
struct RadekKlavesnice {
    int znak1250;
    int klavesa;
    QString prst;
};
const QList<RadekKlavesnice> &tabulkaKlavesnice();

// A hint: the keys to highlight, the key the hint is about (the one remembered
// as `zvyraznenaKlavesa`) and the finger text.
struct Napoveda {
    QList<int> klavesy;
    int hlavni = 0;
    QString prst;
};

// The hint the table alone gives for a character: upper case, code page 1250,
// one key. Nothing for a character not in the table.
std::optional<Napoveda> napovedaZTabulky(QChar znak);

// The whole hint for the next character. Everything the table has keeps the
// table's key and finger, but for capitals: a capital letter shows the Shift
// key of the other hand with its letter ("levým malíčkem SHIFT, pravým
// ukazováčkem"). A letter with čárka, háček or přehláska that has no key of its
// own (ť, ď, ň, ó, capitals such as Š or É) shows the dead key, with its Shift
// for háček, and then the letter. "+" lies on the key of "1".
std::optional<Napoveda> napovedaZnaku(QChar znak);

// --- physical keys ------------------------------------------------------------

// The key code of a key by its native scan code: on Linux the XKB keycode
// (evdev code + 8), which names the physical key whatever layout is active.
// 0 for a key not known here.
int kodZeScanKodu(quint32 scanKod);
// The key code from Qt's key, for events without a scan code. Qt's key depends
// on the layout; this reads it as a Czech keyboard gives it ("Ě" is the key of
// "2"). 0 for a key not known here.
int kodZKlavesyQt(int qtKlavesa);
// The key code of an event: by the scan code, by Qt's key when the scan code is 0.
int kodKlavesy(quint32 scanKod, int qtKlavesa);

// What a dead key followed by a character writes, for a typing box that takes
// raw key events (with an input method the window system composes instead, and
// the key-downs of both keys never reach the box). `mrtva` is Qt's dead key
// (Qt::Key_Dead_Acute, _Caron, _Diaeresis, _Abovering): a letter that has the
// accent becomes one composed character ("ť"), a space the accent alone ("´"),
// anything else the accent and the character. Empty for a key that is not a
// dead key.
QString slozitSMrtvou(int mrtva, QChar znak);
