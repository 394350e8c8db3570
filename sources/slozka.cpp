/*
 * Gives the folder browser its drive list, a readability check for a drive and a folder's files
 * filtered by patterns. seznamJednotek turns each ready mounted volume into a caption and then
 * orders the list through seraditJednotky. souboryDleVzoru leaves the listing and matching to
 * SeznamSouboru and odpovidaVzoru and only splits and combines the patterns.
 */
#include "slozka.h"

#include "sources/seznam.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

QList<TJednotka> seraditJednotky(const QList<TJednotka> &jednotky)
{
    QList<TJednotka> serazene = jednotky;
    // Stable sort: "/" goes ahead of everything, and the rest compare as plain QStrings, so
    // "/home", "/", "/boot" become "/", "/boot", "/home".
    std::stable_sort(serazene.begin(), serazene.end(), [](const TJednotka &a, const TJednotka &b) {
        const bool aKoren = a.koren == QLatin1String("/");
        const bool bKoren = b.koren == QLatin1String("/");
        if (aKoren != bKoren)
            return aKoren;
        return a.koren < b.koren;
    });
    return serazene;
}

QList<TJednotka> seznamJednotek()
{
    QList<TJednotka> jednotky;
    for (const QStorageInfo &s : QStorageInfo::mountedVolumes()) {
        if (!s.isValid() || !s.isReady())
            continue;
        TJednotka j;
        j.koren = s.rootPath();
        const QString nazev = s.name();
        j.popis = QDir::toNativeSeparators(j.koren);
        // The volume name is added only when it says something new: a root "/mnt/usb" named "DATA"
        // shows as "/mnt/usb [DATA]", while an unnamed one shows its path alone.
        if (!nazev.isEmpty() && nazev != j.koren)
            j.popis += QStringLiteral(" [") + nazev + QLatin1Char(']');
        jednotky.append(j);
    }
    return seraditJednotky(jednotky);
}

bool jednotkaCitelna(const QString &koren)
{
    const QStorageInfo s(koren);
    if (!s.isValid() || !s.isReady())
        return false;
    const QFileInfo info(koren);
    // For a directory, the executable bit means it can be entered, so a folder that lists but
    // cannot be opened still counts as unreadable.
    return info.isDir() && info.isReadable() && info.isExecutable();
}

QStringList souboryDleVzoru(const QString &slozka, const QString &vzor)
{
    QStringList vzory;
    for (const QString &v : vzor.split(QLatin1Char(';'))) {
        const QString t = v.trimmed();
        if (!t.isEmpty())
            vzory.append(t);
    }
    // A pattern of only ";" and spaces ends up here as well and lists every file.
    if (vzory.isEmpty())
        vzory.append(QStringLiteral("*.*"));
    // One pattern goes straight to SeznamSouboru. Several ("*.txt;*.vyu") take the full "*.*"
    // listing and keep each name that matches any pattern, so the listing's order is kept and no
    // name appears twice.
    if (vzory.size() == 1)
        return SeznamSouboru(slozka, vzory.first());
    QStringList vsechny = SeznamSouboru(slozka, QStringLiteral("*.*"));
    vsechny.erase(std::remove_if(vsechny.begin(), vsechny.end(),
                                 [&vzory](const QString &jmeno) {
                                     return std::none_of(vzory.begin(), vzory.end(), [&jmeno](const QString &v) {
                                         return odpovidaVzoru(jmeno, v);
                                     });
                                 }),
                  vsechny.end());
    return vsechny;
}
