/*
 * Holds the static tables of the Czech keyboard and the lookups built on them. Each table is built
 * once, on first use, inside a function-local static, and after that it is only read. The tables
 * are the key picture positions, the guide's finger texts, the per-character hint table with its
 * index by character, and the maps from XKB keycodes and Qt keys to the shared key codes. The
 * public functions serve three callers. The guide learns what to light and say on a press or
 * release. The typing hint learns which keys and fingers a character needs, with Shift and dead
 * keys. Key events learn which key was hit and what a dead key composes.
 */
#include "klavesy.h"

#include "platform/codec.h"

#include <QHash>
#include <array>

namespace {

// One key picture: its key code and its rectangle in the guide window's twips.
struct Poloha {
    int kod;
    int left, top, width, height;
};

// The key pictures of the guide window, in its twips, row by row.
constexpr std::array<Poloha, 51> kPolohy{{
    // Digit row.
    {49, 900, 2070, 480, 525},
    {50, 1455, 2070, 480, 540},
    {51, 2025, 2070, 450, 525},
    {52, 2595, 2055, 450, 525},
    {53, 3150, 2055, 480, 495},
    {54, 3690, 2055, 480, 525},
    {55, 4275, 2040, 480, 555},
    {56, 4845, 2040, 495, 540},
    {57, 5400, 2040, 465, 525},
    {48, 5970, 2040, 450, 555},
    {189, 6525, 2040, 495, 510},
    {187, 7080, 2040, 495, 570},
    {8, 7650, 2040, 1020, 510},
    // Q W E R T Z U I O P, then ú ) ¨.
    {81, 1185, 2670, 465, 540},
    {87, 1740, 2685, 465, 510},
    {69, 2295, 2670, 465, 510},
    {82, 2865, 2670, 465, 510},
    {84, 3420, 2670, 465, 510},
    {90, 3990, 2670, 450, 495},
    {85, 4545, 2655, 450, 510},
    {73, 5115, 2655, 465, 510},
    {79, 5670, 2655, 465, 495},
    {80, 6225, 2655, 465, 495},
    {219, 6795, 2640, 480, 510},
    {221, 7335, 2640, 465, 510},
    {220, 7935, 2640, 750, 495},
    // A S D F G H J K L, then ů § and Enter.
    {65, 1320, 3285, 465, 480},
    {83, 1890, 3270, 450, 510},
    {68, 2430, 3285, 450, 495},
    {70, 3015, 3270, 450, 495},
    {71, 3570, 3255, 465, 480},
    {72, 4125, 3255, 450, 495},
    {74, 4695, 3255, 435, 480},
    {75, 5235, 3270, 465, 465},
    {76, 5820, 3255, 450, 480},
    {186, 6390, 3255, 465, 465},
    {222, 6945, 3255, 450, 480},
    {13, 7485, 3255, 1170, 465},
    // Shift, Y X C V B N M , . -, Shift.
    {160, 345, 3900, 1170, 480},
    {89, 1605, 3885, 450, 465},
    {88, 2160, 3870, 450, 465},
    {67, 2715, 3870, 450, 495},
    {86, 3300, 3885, 450, 480},
    {66, 3840, 3870, 450, 495},
    {78, 4410, 3855, 465, 495},
    {77, 4980, 3855, 465, 495},
    {188, 5535, 3870, 450, 480},
    {190, 6090, 3855, 450, 495},
    {191, 6645, 3855, 465, 480},
    {161, 7200, 3840, 1440, 480},
    // Space.
    {32, 2595, 4485, 3135, 480},
}};

// Indexes kPolohy by key code; the lambda runs on the first call only. Every code in kPolohy is
// distinct, so no rectangle overwrites another.
const QHash<int, QRect> &polohy()
{
    static const QHash<int, QRect> mapa = [] {
        QHash<int, QRect> m;
        for (const Poloha &p : kPolohy)
            m.insert(p.kod, QRect(p.left, p.top, p.width, p.height));
        return m;
    }();
    return mapa;
}

// The thumb text has no leading verb, so stiskVPruvodci prefixes it like any finger text. The
// Shift text is already a whole sentence, and stiskVPruvodci returns it without a prefix.
const QString kTextPalce = QStringLiteral(
    "levým nebo pravým palcem (poznáte to takto: sepněte si prsty do sebe a palec, který je na vrchu, tak tím "
    "budete pravděpodobně nejvíce psát)");
const QString kTextShiftu = QStringLiteral(
    "Tuto klávesu stisknete levým nebo pravým malíčkem (jestli chcete použít klávesu SHIFT a chcete např. "
    "napsat velké P (pravou rukou) tak SHIFT piště levou a naopak");

// Shift is stored once, under 16, the code both Shift keys produce through scanKody and klavesyQt;
// 160 and 161 have no entry. Key 220 has a picture but no finger here, so in the guide it lights
// nothing and says nothing.
const QHash<int, QString> &prstyPruvodce()
{
    static const QHash<int, QString> mapa = [] {
        QHash<int, QString> m;
        auto pridat = [&m](const QString &prst, std::initializer_list<int> kody) {
            for (int k : kody)
                m.insert(k, prst);
        };
        pridat(kLevyMalicek, {49, 50, 81, 65, 89});
        pridat(kLevyPrstenicek, {51, 87, 83, 88});
        pridat(kLevyProstrednicek, {52, 69, 68, 67});
        pridat(kLevyUkazovacek, {53, 54, 82, 84, 70, 71, 86, 66});
        pridat(kPravyUkazovacek, {55, 56, 90, 85, 72, 74, 78, 77});
        pridat(kPravyProstrednicek, {57, 73, 75, 188});
        pridat(kPravyPrstenicek, {48, 79, 76, 190});
        pridat(kPravyMalicek, {80, 189, 187, 8, 219, 221, 186, 222, 13, 191});
        pridat(kTextPalce, {32});
        pridat(kTextShiftu, {16});
        return m;
    }();
    return mapa;
}

// The hint table, one row per character, as code page 1250 codes.
const QList<RadekKlavesnice> &radky()
{
    // vlastni adds characters whose code page 1250 code equals their key code; 'A' is 65 in both.
    // na adds characters typed on some other key, such as the codes 44 and 63 on key 188. Rows
    // stay in the order they are added.
    static const QList<RadekKlavesnice> tabulka = [] {
        QList<RadekKlavesnice> t;
        auto vlastni = [&t](const QString &prst, std::initializer_list<int> znaky) {
            for (int z : znaky)
                t.append({z, z, prst});
        };
        auto na = [&t](const QString &prst, int klavesa, std::initializer_list<int> znaky) {
            for (int z : znaky)
                t.append({z, klavesa, prst});
        };
        vlastni(kLevyMalicek, {'1', '2', 'Q', 'A', 'Y'});
        vlastni(kLevyPrstenicek, {'3', 'W', 'S', 'X'});
        vlastni(kLevyProstrednicek, {'4', 'E', 'D', 'C'});
        vlastni(kLevyUkazovacek, {'5', '6', 'R', 'T', 'F', 'G', 'V', 'B'});
        vlastni(kPravyUkazovacek, {'7', '8', 'Z', 'U', 'H', 'J', 'N', 'M'});
        vlastni(kPravyProstrednicek, {'9', 'I', 'K', 188});
        vlastni(kPravyPrstenicek, {'0', 'O', 'L'});
        vlastni(kPravyMalicek, {'P', 187, 189, 219, 222});
        na(kPalec, 32, {32});
        na(kPravyMalicek, 13, {13});
        na(kLevyMalicek, 50, {204});
        na(kLevyPrstenicek, 51, {138});
        na(kLevyProstrednicek, 52, {200});
        na(kLevyUkazovacek, 53, {216});
        na(kLevyUkazovacek, 54, {142});
        na(kPravyUkazovacek, 55, {221});
        na(kPravyUkazovacek, 56, {193});
        na(kPravyProstrednicek, 57, {205});
        na(kPravyPrstenicek, 48, {201});
        na(kPravyProstrednicek, 188, {44, 63});
        na(kPravyPrstenicek, 190, {46, 58});
        na(kPravyMalicek, 187, {180});
        na(kPravyMalicek, 186, {217, 34});
        na(kPravyMalicek, 189, {37});
        na(kPravyMalicek, 219, {218, 47});
        na(kPravyMalicek, 220, {39});
        na(kPravyMalicek, 221, {41, 40});
        na(kPravyMalicek, 222, {167, 33});
        na(kPravyMalicek, 191, {45, 95});
        // "=": the key right of "0" carries it on a Czech keyboard.
        na(kPravyMalicek, 189, {61});
        return t;
    }();
    return tabulka;
}

// The table by character: its code page 1250 codes read as characters.
const QHash<char16_t, const RadekKlavesnice *> &podleZnaku()
{
    // Keys are the decoded characters, which is the form napovedaZTabulky looks up after
    // upper-casing. If two rows decode to the same character, QHash::insert keeps the later one.
    // The stored pointers stay valid because tabulka is a static list that is never changed once
    // built.
    static const QHash<char16_t, const RadekKlavesnice *> mapa = [] {
        QHash<char16_t, const RadekKlavesnice *> m;
        for (const RadekKlavesnice &r : radky()) {
            const QString znak = decodeCp1250(QByteArray(1, char(r.znak1250)));
            m.insert(znak.at(0).unicode(), &r);
        }
        return m;
    }();
    return mapa;
}

bool levaRuka(const QString &prst)
{
    // Decides the hand by the text alone, so kPalec, which also begins with "levým", counts as the
    // left hand.
    return prst.startsWith(QStringLiteral("levým"));
}

// The letter with Shift on the other hand.
Napoveda sShiftem(const Napoveda &pismeno)
{
    const bool leva = levaRuka(pismeno.prst);
    Napoveda n;
    // Example: 'P' is on kPravyMalicek, which is right-handed, so the keys become {160, 80} and
    // the text "levým malíčkem SHIFT, pravým malíčkem".
    n.klavesy = {leva ? kKodPravyShift : kKodLevyShift, pismeno.hlavni};
    n.hlavni = pismeno.hlavni;
    n.prst = (leva ? kPravyMalicek : kLevyMalicek) + QStringLiteral(" SHIFT, ") + pismeno.prst;
    return n;
}

// A letter made with a dead key: the dead key first, then the base letter.
std::optional<Napoveda> sMrtvouKlavesou(QChar znak)
{
    // Only a canonical split into an ASCII letter plus one mark qualifies, and only the three
    // marks below are handled. ů splits into u and a ring, which falls to default and gives
    // nothing.
    if (znak.decompositionTag() != QChar::Canonical)
        return std::nullopt;
    const QString rozklad = znak.decomposition();
    if (rozklad.size() != 2)
        return std::nullopt;
    const QChar zaklad = rozklad.at(0);
    if (zaklad.unicode() > 127 || !zaklad.isLetter())
        return std::nullopt;

    Napoveda n;
    QString mrtva;
    switch (rozklad.at(1).unicode()) {
    case 0x0301: // čárka
        n.klavesy = {kKodCarkaHacek};
        mrtva = kPravyMalicek + QStringLiteral(" čárku");
        break;
    case 0x030C: // háček, with Shift on the left hand
        n.klavesy = {kKodLevyShift, kKodCarkaHacek};
        mrtva = kLevyMalicek + QStringLiteral(" SHIFT, ") + kPravyMalicek + QStringLiteral(" háček");
        break;
    case 0x0308: // přehláska
        n.klavesy = {kKodPrehlaska};
        mrtva = kPravyMalicek + QStringLiteral(" přehlásku");
        break;
    default:
        return std::nullopt;
    }
    // Example: ť splits into t and háček, so n starts as {160, 187}. The table gives t key 84 on
    // kLevyUkazovacek, so the result is {160, 187, 84}, "levým malíčkem SHIFT, pravým malíčkem
    // háček, pak levým ukazováčkem".
    std::optional<Napoveda> pismeno = napovedaZTabulky(zaklad);
    if (!pismeno)
        return std::nullopt;
    if (zaklad.isUpper())
        pismeno = sShiftem(*pismeno);
    // The check keeps a Shift from being listed twice. Ň needs the left Shift for háček and again
    // for the right-handed N, so 160 appears once, giving {160, 187, 78}.
    for (int k : pismeno->klavesy)
        if (!n.klavesy.contains(k))
            n.klavesy.append(k);
    n.hlavni = pismeno->hlavni;
    n.prst = mrtva + QStringLiteral(", pak ") + pismeno->prst;
    return n;
}

// XKB keycodes (evdev + 8) of a pc105 keyboard and their key codes.
const QHash<quint32, int> &scanKody()
{
    // Right Ctrl (105), right Alt (108), the right Shift (62) and the keypad Enter (104) give the
    // same codes as their main counterparts. Any keycode not listed gives 0 through kodZeScanKodu.
    static const QHash<quint32, int> mapa = [] {
        QHash<quint32, int> m;
        m.insert(9, kKodEsc);
        // The digit row: "+1" ... "é0", then "=%" and the dead key, Backspace.
        for (int i = 0; i < 9; ++i)
            m.insert(10 + i, '1' + i);
        // Keycodes 10 to 18 give '1' to '9' (49 to 57), and 19 gives '0' (48), the digit codes
        // that kPolohy uses.
        m.insert(19, '0');
        m.insert(20, 189);
        m.insert(21, kKodCarkaHacek);
        m.insert(22, kKodBackspace);
        m.insert(23, kKodTab);
        // Letters by their place: Z lies where QWERTY has Y, Y where it has Z.
        const char *radek2 = "QWERTZUIOP";
        // Example: keycode 29 is radek2[5], 'Z', key code 90, whatever letter the active layout
        // puts there.
        for (int i = 0; i < 10; ++i)
            m.insert(24 + i, radek2[i]);
        m.insert(34, 219);
        m.insert(35, 221);
        m.insert(36, kKodEnter);
        m.insert(37, kKodCtrl);
        const char *radek3 = "ASDFGHJKL";
        for (int i = 0; i < 9; ++i)
            m.insert(38 + i, radek3[i]);
        m.insert(47, 186);
        m.insert(48, 222);
        m.insert(49, kKodStrednik);
        m.insert(50, kKodShift);
        m.insert(51, kKodPrehlaska);
        const char *radek4 = "YXCVBNM";
        for (int i = 0; i < 7; ++i)
            m.insert(52 + i, radek4[i]);
        m.insert(59, 188);
        m.insert(60, 190);
        m.insert(61, 191);
        m.insert(62, kKodShift);
        m.insert(64, kKodAlt);
        m.insert(65, kKodMezernik);
        m.insert(66, 20); // Caps Lock
        for (int i = 0; i < 10; ++i)
            m.insert(67 + i, 112 + i); // F1-F10
        m.insert(94, 226);             // the extra key of ISO keyboards, left of Y
        m.insert(95, 122);
        m.insert(96, 123);
        m.insert(104, kKodEnter); // Enter of the numeric keypad
        m.insert(105, kKodCtrl);
        m.insert(108, kKodAlt);
        m.insert(110, 36); // Home
        m.insert(111, 38); // arrows
        m.insert(113, 37);
        m.insert(114, 39);
        m.insert(116, 40);
        m.insert(112, 33); // Page Up
        m.insert(115, 35); // End
        m.insert(117, 34); // Page Down
        m.insert(118, 45); // Insert
        m.insert(119, 46); // Delete
        // 133 to 135 give 91 to 93; klavesyQt gives 91 for Qt::Key_Meta and 93 for Qt::Key_Menu.
        m.insert(133, 91);
        m.insert(134, 92);
        m.insert(135, 93);
        return m;
    }();
    return mapa;
}

const QHash<int, int> &klavesyQt()
{
    static const QHash<int, int> mapa = [] {
        QHash<int, int> m;
        // Qt names a letter or digit key by its upper-case ASCII code, which is also its key code
        // here, so these map to themselves.
        for (int z = 'A'; z <= 'Z'; ++z)
            m.insert(z, z);
        for (int z = '0'; z <= '9'; ++z)
            m.insert(z, z);
        m.insert(Qt::Key_Space, kKodMezernik);
        m.insert(Qt::Key_Return, kKodEnter);
        m.insert(Qt::Key_Enter, kKodEnter);
        m.insert(Qt::Key_Backspace, kKodBackspace);
        m.insert(Qt::Key_Tab, kKodTab);
        m.insert(Qt::Key_Backtab, kKodTab);
        m.insert(Qt::Key_Shift, kKodShift);
        m.insert(Qt::Key_Control, kKodCtrl);
        m.insert(Qt::Key_Alt, kKodAlt);
        m.insert(Qt::Key_AltGr, kKodAlt);
        m.insert(Qt::Key_Escape, kKodEsc);
        m.insert(Qt::Key_CapsLock, 20);
        for (int i = 0; i < 12; ++i)
            m.insert(Qt::Key_F1 + i, 112 + i);
        m.insert(Qt::Key_Left, 37);
        m.insert(Qt::Key_Up, 38);
        m.insert(Qt::Key_Right, 39);
        m.insert(Qt::Key_Down, 40);
        m.insert(Qt::Key_Home, 36);
        m.insert(Qt::Key_End, 35);
        m.insert(Qt::Key_PageUp, 33);
        m.insert(Qt::Key_PageDown, 34);
        m.insert(Qt::Key_Insert, 45);
        m.insert(Qt::Key_Delete, 46);
        m.insert(Qt::Key_Meta, 91);
        m.insert(Qt::Key_Menu, 93);
        // What a Czech keyboard gives, without and with Shift.
        m.insert(Qt::Key_Plus, 49);
        m.insert(0x011A, 50); // Ě
        m.insert(0x0160, 51); // Š
        m.insert(0x010C, 52); // Č
        m.insert(0x0158, 53); // Ř
        m.insert(0x017D, 54); // Ž
        m.insert(0x00DD, 55); // Ý
        m.insert(0x00C1, 56); // Á
        m.insert(0x00CD, 57); // Í
        m.insert(0x00C9, 48); // É
        // Both characters of a key share its code: Qt::Key_Equal and Qt::Key_Percent both give
        // 189, and '+' and Ě both give 49 and 50.
        m.insert(Qt::Key_Equal, 189);
        m.insert(Qt::Key_Percent, 189);
        m.insert(Qt::Key_acute, kKodCarkaHacek);
        m.insert(0x02C7, kKodCarkaHacek); // ˇ
        // The dead keys and their spacing forms land where scanKody puts the physical keys: čárka
        // and háček on 187, přehláska on 220, the ring on 192.
        m.insert(Qt::Key_Dead_Acute, kKodCarkaHacek);
        m.insert(Qt::Key_Dead_Caron, kKodCarkaHacek);
        m.insert(0x00DA, 219); // Ú
        m.insert(Qt::Key_Slash, 219);
        m.insert(Qt::Key_ParenRight, 221);
        m.insert(Qt::Key_ParenLeft, 221);
        m.insert(Qt::Key_diaeresis, kKodPrehlaska);
        m.insert(Qt::Key_Dead_Diaeresis, kKodPrehlaska);
        m.insert(Qt::Key_Apostrophe, kKodPrehlaska);
        m.insert(0x016E, 186); // Ů
        m.insert(Qt::Key_QuoteDbl, 186);
        m.insert(Qt::Key_section, 222);
        m.insert(Qt::Key_Exclam, 222);
        m.insert(Qt::Key_Comma, 188);
        m.insert(Qt::Key_Question, 188);
        m.insert(Qt::Key_Period, 190);
        m.insert(Qt::Key_Colon, 190);
        m.insert(Qt::Key_Minus, 191);
        m.insert(Qt::Key_Underscore, 191);
        m.insert(Qt::Key_Semicolon, kKodStrednik);
        m.insert(Qt::Key_degree, kKodStrednik);
        m.insert(Qt::Key_Dead_Abovering, kKodStrednik);
        return m;
    }();
    return mapa;
}

} // namespace

const QList<int> &klavesySObrazkem()
{
    // Built in kPolohy order, so the list runs row by row like that table.
    static const QList<int> kody = [] {
        QList<int> k;
        for (const Poloha &p : kPolohy)
            k.append(p.kod);
        return k;
    }();
    return kody;
}

bool maObrazek(int kod)
{
    return polohy().contains(kod);
}

QRect polohaVPruvodci(int kod)
{
    // QHash::value returns a default-constructed, empty QRect for a code with no picture.
    return polohy().value(kod);
}

std::optional<QString> prstVPruvodci(int kod)
{
    const auto it = prstyPruvodce().constFind(kod);
    if (it == prstyPruvodce().constEnd())
        return std::nullopt;
    return *it;
}

StiskVPruvodci stiskVPruvodci(int kod, bool modifikator)
{
    const std::optional<QString> prst = prstVPruvodci(kod);
    if (!prst)
        return {};
    // Shift is itself the modifier it holds.
    if (kod == kKodShift)
        return {*prst, {kKodLevyShift, kKodPravyShift}};
    StiskVPruvodci s;
    if (modifikator)
        s.rozsvitit = {kKodLevyShift, kKodPravyShift};
    if (maObrazek(kod))
        s.rozsvitit.append(kod);
    // Example: key 65 with Ctrl held lights {160, 161, 65} and reads "Tato klávesa se stiská levým
    // malíčkem". Key 32 alone lights {32}, and its text is kPredponaBezModifikatoru followed by
    // kTextPalce.
    s.popis = (modifikator ? kPredponaSModifikatorem : kPredponaBezModifikatoru) + *prst;
    return s;
}

QList<int> stisknuteKlavesy(int kod, bool modifikator)
{
    // Shift is tested before the picture check because 16 has no picture of its own; its pictures
    // are 160 and 161.
    if (kod == kKodShift)
        return {kKodLevyShift, kKodPravyShift};
    if (!maObrazek(kod))
        return {};
    if (modifikator)
        return {kKodLevyShift, kKodPravyShift, kod};
    return {kod};
}

QList<int> uvolneneKlavesy(int kod, bool modifikatorDrzen)
{
    QList<int> k;
    // Example: releasing A (65) while Ctrl is still held gives {65}, and with nothing held it
    // gives {160, 161, 65}. Releasing Shift gives only {160, 161}, because 16 has no picture to
    // append.
    if (kod == kKodShift || !modifikatorDrzen)
        k = {kKodLevyShift, kKodPravyShift};
    if (kod != kKodShift && maObrazek(kod) && !k.contains(kod))
        k.append(kod);
    return k;
}

const QList<RadekKlavesnice> &tabulkaKlavesnice()
{
    return radky();
}

std::optional<Napoveda> napovedaZTabulky(QChar znak)
{
    // Upper-cases first, since the table holds capitals: 'a' finds the 'A' row and gives keys
    // {65}, main key 65 and kLevyMalicek.
    const auto it = podleZnaku().constFind(znak.toUpper().unicode());
    if (it == podleZnaku().constEnd())
        return std::nullopt;
    const RadekKlavesnice *r = *it;
    return Napoveda{{r->klavesa}, r->klavesa, r->prst};
}

std::optional<Napoveda> napovedaZnaku(QChar znak)
{
    const std::optional<Napoveda> radek = napovedaZTabulky(znak);
    const bool velke = znak.isUpper();
    if (radek && !velke)
        return radek;
    // Only ASCII capitals take the Shift path. A capital outside ASCII tries the dead-key hint
    // first and falls back to its table row only when that gives nothing.
    if (radek && znak.unicode() < 128)
        return sShiftem(*radek);
    if (std::optional<Napoveda> n = sMrtvouKlavesou(znak))
        return n;
    // Capitals that no dead key of the keyboard makes (Ů needs the key left of
    // "1", which has no picture) keep the table's key.
    if (radek)
        return radek;
    // Reaching this line means '+' has no row, because a row for a character that is not a capital
    // already returns at the first check.
    if (znak == QLatin1Char('+'))
        return Napoveda{{49}, 49, kLevyMalicek};
    return std::nullopt;
}

int kodZeScanKodu(quint32 scanKod)
{
    return scanKody().value(scanKod, 0);
}

int kodZKlavesyQt(int qtKlavesa)
{
    return klavesyQt().value(qtKlavesa, 0);
}

int kodKlavesy(quint32 scanKod, int qtKlavesa)
{
    // A nonzero scan code decides alone: an unknown one yields 0, and the Qt key is not tried.
    return scanKod != 0 ? kodZeScanKodu(scanKod) : kodZKlavesyQt(qtKlavesa);
}

QString slozitSMrtvou(int mrtva, QChar znak)
{
    QChar samotna;
    QChar znamenko;
    switch (mrtva) {
    case Qt::Key_Dead_Acute:
        samotna = QChar(0x00B4);
        znamenko = QChar(0x0301);
        break;
    case Qt::Key_Dead_Caron:
        samotna = QChar(0x02C7);
        znamenko = QChar(0x030C);
        break;
    case Qt::Key_Dead_Diaeresis:
        samotna = QChar(0x00A8);
        znamenko = QChar(0x0308);
        break;
    case Qt::Key_Dead_Abovering:
        samotna = QChar(0x00B0);
        znamenko = QChar(0x030A);
        break;
    default:
        return {};
    }
    // Example with Qt::Key_Dead_Caron: 't' gives "ť". For 'q' no single composed character exists,
    // so NFC leaves two characters and the result is "ˇq". A space gives "ˇ" and '5' gives "ˇ5".
    if (znak == QLatin1Char(' '))
        return QString(samotna);
    if (znak.isLetter()) {
        const QString slozeny = (QString(znak) + znamenko).normalized(QString::NormalizationForm_C);
        if (slozeny.size() == 1)
            return slozeny;
    }
    return QString(samotna) + znak;
}
