/*
 * Runs three start-up steps over the store section "Moznosti". ZalozMoznosti writes the first-run
 * defaults, NactiMoznosti copies each stored pair into the options record, and DoplnMoznosti
 * writes a default for each value still missing or off. The main window's load calls them in that
 * order, preparing the sounds between load and repair. Both writing steps hold a
 * SettingsStore::Batch for the whole call, so their saves form one write. Loading matches keys
 * regardless of letter case and leaves untouched any field whose key the store lacks.
 */
#include "options.h"

#include "platform/store.h"
#include "platform/colors.h"

QString zpravaNastaveniNelzeCist(const QString &soubor)
{
    // %1 becomes the settings file name the caller passes.
    return QStringLiteral("Soubor s nastavením programu (%1) nelze přečíst. Program poběží s výchozím "
                          "nastavením a do konce běhu nic neuloží, aby se soubor s identitami a jejich hesly "
                          "nepřepsal. Změny nastavení a nové identity se proto neuchovají.")
        .arg(soubor);
}

bool ZalozMoznosti(SettingsStore &store, const QString &appPath)
{
    // Any non-empty "Stav" marks the section as set up, so later runs return false here without
    // writing anything.
    if (!store.GetSetting(kAppName, kSectionMoznosti, QStringLiteral("Stav"), QString()).isEmpty())
        return false;
    const QList<QPair<QString, QString>> defaults = {
        {QStringLiteral("Stav"), QStringLiteral("OK")},
        {QStringLiteral("Pozadi"), QStringLiteral("1")},
        {QStringLiteral("Chyba"), QStringLiteral("20")},
        {QStringLiteral("Zastav"), QStringLiteral("6")},
        {QStringLiteral("Posun"), QStringLiteral("2")},
        {QStringLiteral("Klik"), QStringLiteral("1")},
        {QStringLiteral("Pismo"), QStringLiteral("1")},
        {QStringLiteral("LimitRychlost"), QStringLiteral("160")},
        {QStringLiteral("LimitChyba"), QStringLiteral("1")},
        {QStringLiteral("ZobrazKlavesnici"), QStringLiteral("1")},
        {QStringLiteral("Barva"), QStringLiteral("&H8000000F")},
        {QStringLiteral("Barva2"), QStringLiteral("&H80000009")},
        {QStringLiteral("BarvaPisma"), QStringLiteral("0")},
        {QStringLiteral("ZvukChyba"), appPath + QStringLiteral("\\Zvuk2\\zvuk01.wav")},
        {QStringLiteral("ZvukKonec"), appPath + QStringLiteral("\\Zvuk2\\zvuk02.wav")},
        {QStringLiteral("ZvukChybaB"), QStringLiteral("1")},
        {QStringLiteral("ZvukkonecB"), QStringLiteral("1")},
        {QStringLiteral("LimityVisible"), QStringLiteral("1")},
        {QStringLiteral("SeznamChyb"), QStringLiteral("1")},
    };
    // One write for the whole step.
    SettingsStore::Batch batch(store);
    // All 19 defaults, "Stav" among them, are saved while the batch is alive; the batch ends when
    // the function returns.
    for (const auto &[key, value] : defaults)
        store.SaveSetting(kAppName, kSectionMoznosti, key, value);
    return true;
}

namespace {

bool is(const QString &key, const char *name)
{
    // For example a key stored as "zvukkonecb" still matches "ZvukKonecB".
    return QString::compare(key, QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace

QStringList NactiMoznosti(const SettingsStore &store, TOptions &o)
{
    QStringList zvuky;
    // The pairs come in the store's order. Keys not tested below, such as "Stav", are skipped, and
    // a field whose key is absent keeps the value it had in `o`.
    const SettingsPairs pairs = store.GetAllSettings(kAppName, kSectionMoznosti);
    for (const auto &[key, value] : pairs) {
        if (is(key, "Pozadi")) {
            o.Pozadi = readOptionNumber(value);
        } else if (is(key, "Zastav")) {
            o.Zastav = readOptionNumber(value);
        } else if (is(key, "Posun")) {
            o.Posun = readOptionNumber(value);
        } else if (is(key, "Chyba")) {
            o.Chyba = readOptionNumber(value);
        } else if (is(key, "LimitRychlost")) {
            o.LimitRychlost = readOptionNumber(value);
        } else if (is(key, "LimitChyba")) {
            o.LimitChyba = readOptionNumber(value);
        } else if (is(key, "Klik")) {
            o.Klik = readOptionNumber(value);
            // Each sound key is noted as it is met, so the list follows the store's order, e.g.
            // "ZvukChyba", "Klik", "ZvukKonec". A key the store lacks is left out of the list.
            zvuky << QStringLiteral("Klik");
        } else if (is(key, "ZvukChyba")) {
            o.ZvukChyba = value;
            zvuky << QStringLiteral("ZvukChyba");
        } else if (is(key, "ZvukKonec")) {
            o.ZvukKonec = value;
            zvuky << QStringLiteral("ZvukKonec");
        } else if (is(key, "ZvukChybaB")) {
            o.ZvukChybaB = cistPrepinac(value);
        } else if (is(key, "ZvukKonecB")) {
            o.ZvukKonecB = cistPrepinac(value);
        } else if (is(key, "ZobrazKlavesnici")) {
            o.ZobrazKlavesnici = cistPrepinacKlavesnice(value);
        } else if (is(key, "LimityVisible")) {
            o.LimityVisible = cistPrepinac(value);
        } else if (is(key, "SeznamChyb")) {
            o.SeznamChyb = cistPrepinac(value);
        } else if (is(key, "Barva")) {
            o.Barva = parseColorText(value);
        } else if (is(key, "Barva2")) {
            o.Barva2 = parseColorText(value);
        } else if (is(key, "BarvaPisma")) {
            o.BarvaPisma = parseColorText(value);
        } else if (is(key, "Pismo")) {
            o.Pismo = readOptionNumber(value);
        }
    }
    return zvuky;
}

DoplneneZvuky DoplnMoznosti(SettingsStore &store, const QString &appPath, TOptions &o)
{
    DoplneneZvuky doplneno;
    SettingsStore::Batch batch(store); // one write for the whole step
    auto save = [&](const char *key, const QString &value) {
        store.SaveSetting(kAppName, kSectionMoznosti, QLatin1String(key), value);
    };
    const QString zapnuto = textPrepinace(true);
    // Only the two sound paths are reported back, because only they name files the sounds must
    // then be loaded from.
    if (o.ZvukChyba.isEmpty()) {
        save("ZvukChyba", appPath + QStringLiteral("\\Zvuk2\\zvuk01.wav"));
        o.ZvukChyba = appPath + QStringLiteral("\\zvuk2\\zvuk01.wav");
        doplneno.chyba = true;
    }
    if (o.ZvukKonec.isEmpty()) {
        save("Zvukkonec", appPath + QStringLiteral("\\Zvuk2\\zvuk02.wav"));
        o.ZvukKonec = appPath + QStringLiteral("\\zvuk2\\zvuk02.wav");
        doplneno.konec = true;
    }
    // A switch that reads as off is treated as missing: it is saved as on and set on in the
    // record.
    if (!o.ZvukChybaB) {
        save("ZvukChybaB", zapnuto);
        o.ZvukChybaB = true;
    }
    if (!o.ZvukKonecB) {
        save("ZvukKonecB", zapnuto);
        o.ZvukKonecB = true;
    }
    // For the numeric options a value of 0 counts as missing.
    if (o.LimitRychlost == 0) {
        save("LimitRychlost", QStringLiteral("160"));
        o.LimitRychlost = 160;
    }
    if (o.LimitChyba == 0) {
        save("LimitChyba", QStringLiteral("1"));
        o.LimitChyba = 1;
    }
    if (!o.SeznamChyb) {
        save("SeznamChyb", zapnuto);
        o.SeznamChyb = true;
    }
    if (!o.ZobrazKlavesnici) {
        save("ZobrazKlavesnici", zapnuto);
        o.ZobrazKlavesnici = true;
    }
    if (o.Pismo == 0) {
        save("Pismo", QStringLiteral("1"));
        o.Pismo = 1;
    }
    // An unset colour is saved as its first-run text, and the record gets the same systemColor
    // that the options window falls back to.
    if (!o.Barva) {
        save("Barva", QStringLiteral("&H8000000F"));
        o.Barva = systemColor(15);
    }
    if (!o.Barva2) {
        save("Barva2", QStringLiteral("&H80000009"));
        o.Barva2 = systemColor(9);
    }
    if (!o.LimityVisible) {
        save("LimityVisible", zapnuto);
        o.LimityVisible = true;
    }
    // An unset text colour is saved as "0" and set to 0.
    if (!o.BarvaPisma) {
        save("BarvaPisma", QStringLiteral("0"));
        o.BarvaPisma = 0;
    }
    return doplneno;
}
