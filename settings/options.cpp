#include "options.h"

#include "platform/store.h"
#include "platform/colors.h"

#include <QLocale>
#include <cfenv>
#include <cmath>

qint16 readOptionNumber(const QString &raw)
{
    const QString text = raw.trimmed();
    bool ok = false;
    double v = QLocale().toDouble(text, &ok);
    if (!ok)
        v = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(v))
        return 0;
    const double r = std::nearbyint(v); // the default rounding mode: halves to even
    if (r < -32768.0 || r > 32767.0)
        return 0;
    return static_cast<qint16>(r);
}

QString klikFileLiteral(int kind)
{
    switch (kind) {
    case 1:
        return QStringLiteral("\\Zvuk\\Klik1.wav");
    case 2:
        return QStringLiteral("\\Zvuk\\prc.wav");
    case 3:
        return QStringLiteral("\\Zvuk\\klavesnice.wav");
    case 4:
        return QStringLiteral("\\Zvuk\\nic.wav");
    default:
        return QString();
    }
}

QString zpravaNastaveniNelzeCist(const QString &soubor)
{
    return QStringLiteral("Soubor s nastavením programu (%1) nelze přečíst. Program poběží s výchozím "
                          "nastavením a do konce běhu nic neuloží, aby se soubor s identitami a jejich hesly "
                          "nepřepsal. Změny nastavení a nové identity se proto neuchovají.")
        .arg(soubor);
}

bool ZalozMoznosti(SettingsStore &store, const QString &appPath)
{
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
    for (const auto &[key, value] : defaults)
        store.SaveSetting(kAppName, kSectionMoznosti, key, value);
    return true;
}

namespace {

bool is(const QString &key, const char *name)
{
    return QString::compare(key, QLatin1String(name), Qt::CaseInsensitive) == 0;
}

bool soundOn(const MoznostiHooks &h)
{
    return h.zvukOK && h.zvukOK();
}

template <typename F, typename... A> void call(const F &f, A &&...a)
{
    if (f)
        f(std::forward<A>(a)...);
}

} // namespace

void NactiMoznosti(SettingsStore &store, TOptions &o, const MoznostiHooks &hooks)
{
    const SettingsPairs pairs = store.GetAllSettings(kAppName, kSectionMoznosti);
    for (const auto &[key, value] : pairs) {
        if (is(key, "Pozadi")) {
            o.Pozadi = readOptionNumber(value);
            call(hooks.pozadi, o.Pozadi == 1);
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
            if (soundOn(hooks)) {
                o.Klik = readOptionNumber(value);
                call(hooks.pripravKlik);
            }
        } else if (is(key, "ZvukChyba")) {
            o.ZvukChyba = value;
            if (soundOn(hooks))
                call(hooks.pripravZvukChyba);
        } else if (is(key, "ZvukKonec")) {
            o.ZvukKonec = value;
            if (soundOn(hooks))
                call(hooks.pripravZvukKonec);
        } else if (is(key, "ZvukChybaB")) {
            o.ZvukChybaB = value;
        } else if (is(key, "ZvukKonecB")) {
            o.ZvukKonecB = value;
        } else if (is(key, "ZobrazKlavesnici")) {
            o.ZobrazKlavesnici = value;
        } else if (is(key, "LimityVisible")) {
            o.LimityVisible = value;
        } else if (is(key, "SeznamChyb")) {
            o.SeznamChyb = value;
        } else if (is(key, "Barva")) {
            o.Barva = parseColorText(value);
            if (o.Barva)
                call(hooks.barva, *o.Barva);
        } else if (is(key, "Barva2")) {
            o.Barva2 = parseColorText(value);
            if (o.Barva2)
                call(hooks.barva2, *o.Barva2);
        } else if (is(key, "BarvaPisma")) {
            o.BarvaPisma = parseColorText(value);
            if (o.BarvaPisma)
                call(hooks.barvaPisma, *o.BarvaPisma);
        } else if (is(key, "Pismo")) {
            const qint16 n = readOptionNumber(value);
            if (n >= 1 && n <= 3) {
                o.Pismo = 1;
                if (hooks.pismo)
                    hooks.pismo(n); // 2 and 3 switch the layout, which sets the level
                else
                    o.Pismo = n;
            } else {
                o.Pismo = n;
            }
        }
    }
}

void DoplnMoznosti(SettingsStore &store, const QString &appPath, TOptions &o, const MoznostiHooks &hooks)
{
    SettingsStore::Batch batch(store); // one write for the whole step
    auto save = [&](const char *key, const QString &value) {
        store.SaveSetting(kAppName, kSectionMoznosti, QLatin1String(key), value);
    };
    if (o.ZvukChyba.isEmpty()) {
        save("ZvukChyba", appPath + QStringLiteral("\\Zvuk2\\zvuk01.wav"));
        o.ZvukChyba = appPath + QStringLiteral("\\zvuk2\\zvuk01.wav");
        if (soundOn(hooks))
            call(hooks.nactiZvukChyba);
    }
    if (o.ZvukKonec.isEmpty()) {
        save("Zvukkonec", appPath + QStringLiteral("\\Zvuk2\\zvuk02.wav"));
        o.ZvukKonec = appPath + QStringLiteral("\\zvuk2\\zvuk02.wav");
        if (soundOn(hooks))
            call(hooks.nactiZvukKonec);
    }
    if (o.ZvukChybaB.isEmpty()) {
        save("ZvukChybaB", QStringLiteral("1"));
        o.ZvukChybaB = QStringLiteral("1");
    }
    if (o.ZvukKonecB.isEmpty()) {
        save("ZvukKonecB", QStringLiteral("1"));
        o.ZvukKonecB = QStringLiteral("1");
    }
    if (o.LimitRychlost == 0) {
        save("LimitRychlost", QStringLiteral("160"));
        o.LimitRychlost = 160;
    }
    if (o.LimitChyba == 0) {
        save("LimitChyba", QStringLiteral("1"));
        o.LimitChyba = 1;
    }
    if (o.SeznamChyb.isEmpty()) {
        save("SeznamChyb", QStringLiteral("1"));
        o.SeznamChyb = QStringLiteral("1");
    }
    if (o.ZobrazKlavesnici.isEmpty()) {
        save("ZobrazKlavesnici", QStringLiteral("1"));
        o.ZobrazKlavesnici = QStringLiteral("1");
    }
    if (o.Pismo == 0) {
        save("Pismo", QStringLiteral("1"));
        o.Pismo = 1;
    }
    if (!o.Barva) {
        save("Barva", QStringLiteral("&H8000000F"));
        o.Barva = systemColor(15);
        call(hooks.barva, *o.Barva);
    }
    if (!o.Barva2) {
        save("Barva2", QStringLiteral("&H80000009"));
        o.Barva2 = systemColor(9);
        call(hooks.barva2, *o.Barva2);
    }
    if (o.LimityVisible.isEmpty()) {
        save("LimityVisible", QStringLiteral("1"));
        o.LimityVisible = QStringLiteral("1");
    }
    if (!o.BarvaPisma) {
        save("BarvaPisma", QStringLiteral("0"));
        o.BarvaPisma = 0;
        call(hooks.barvaPisma, 0);
    }
}
