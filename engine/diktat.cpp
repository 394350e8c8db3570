/*
 * Turns a recording into what the dictation chooser and panel show and do. The playback keys
 * decide by the device's last command and step back through krokZpet; a recording's transcript and
 * its length then set up the dictation test.
 */
#include "diktat.h"

#include "app/moznosti.h"
#include "evaluation/vypocet.h"
#include "platform/fso.h"
#include "platform/platform.h"
#include "platform/regularni.h"
#include "platform/store.h"
#include "platform/waveaudio.h"
#include "app/moznosti.h"

#include <QFileInfo>
#include <QLocale>

QString slozkaDiktafonu(const QString &slozkaProgramu)
{
    return slozkaProgramu + QStringLiteral("\\diktafon");
}

QString nazevNahravky(const QString &path)
{
    QString jmeno = path;
    jmeno.replace(QLatin1Char('\\'), QLatin1Char('/'));
    jmeno = jmeno.mid(jmeno.lastIndexOf(QLatin1Char('/')) + 1);
    // Drops the last four characters whatever they are: "a\b\rec.wav" gives "rec", and a name
    // shorter than four characters gives an empty string.
    return jmeno.left(qMax<qsizetype>(0, jmeno.size() - 4));
}

QString textSekund(qint64 ms)
{
    return textDesetinne(static_cast<double>(ms) / 1000.0, 3);
}

qint16 nacistPosun(const SettingsStore &store)
{
    const QString text = store.GetSetting(kAppName, kSectionMoznosti, QStringLiteral("Posun"), QStringLiteral("5"));
    const qint16 n = readOptionNumber(text);
    // A stored 0 or 7 falls back to 5, just like a missing key.
    return n >= 1 && n <= 5 ? n : 5;
}

QString titulekPosunu(int n)
{
    return QStringLiteral("Převiň o ") + QString::number(n) + QStringLiteral(" s");
}

void krokZpet(WaveAudio &zarizeni, int n)
{
    zarizeni.Stop();
    const qint64 p = zarizeni.Position();
    const qint64 zpet = qint64(n) * 1000;
    // Clamped at the start: at position 3000 with n = 5 the step of 5000 is not below it, so the
    // next play starts at 0.
    zarizeni.setFrom(zpet < p ? p - zpet : 0);
}

void stisknoutF1(WaveAudio &zarizeni, int n)
{
    // Any last command other than "Play" counts as stopped.
    if (zarizeni.LastCommand() != QLatin1String("Play")) {
        krokZpet(zarizeni, n);
        zarizeni.Play();
    } else {
        zarizeni.Stop();
    }
}

void stisknoutPosun(WaveAudio &zarizeni, int n)
{
    if (zarizeni.LastCommand() != QLatin1String("Play"))
        zarizeni.Play();
    else
        krokZpet(zarizeni, n);
}

std::optional<QString> nacistPrepis(Fso &fso, const QString &cestaNahravky)
{
    const QString cesta
        = Fso::resolve(cestaNahravky.left(qMax<qsizetype>(0, cestaNahravky.size() - 4)) + QStringLiteral(".txt"));
    if (!jeRegularniSoubor(cesta, kCapTextu))
        return std::nullopt;
    const std::optional<QString> text = fso.readAllText(cesta);
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text;
}

qint16 dobaDiktatu(qint64 delkaMs)
{
    if (delkaMs <= 0)
        return 60;
    // Rounded up, plus one minute: 61000 ms gives 120999 / 60000 = 2, then 3; the result is capped
    // at the qint16 maximum.
    const qint64 minut = (delkaMs + 59999) / 60000 + 1;
    return static_cast<qint16>(qMin<qint64>(minut, 32767));
}

QString nazevDiktatu(const QString &nazev)
{
    return QStringLiteral("Diktát: ") + nazev;
}

QString zpravaNahravkaNejde(const QString &nazev, const QString &duvod)
{
    return QStringLiteral("Zvukový soubor \"%1\" nelze otevřít: %2. Vyberte prosím jiný.").arg(nazev, duvod);
}
