/*
 * Works out a learner's course progress. postupKurzu maps each lesson caption to its position and
 * keeps the best qualifying run per lesson from the history records; dalsiLekce then picks the
 * entry to select. nacistPostupKurzu only loads the file first, while textLekce and lekcePo turn
 * results and captions into the chooser's text and the following lesson.
 */
#include "kurz.h"

#include "evaluation/vypocet.h"
#include "evaluation/vyvoj.h"

#include <QHash>

int dalsiLekce(const QList<bool> &hotove)
{
    const int pocet = static_cast<int>(hotove.size());
    int posledni = 0;
    // Starting at 1 keeps the introduction out. With hotove {F,T,F,T,F} the last lesson done is 3
    // and the answer is 4; with {F,T,F,T} nothing after 3 is open, so the answer is 2.
    for (int i = 1; i < pocet; ++i)
        if (hotove.at(i))
            posledni = i;
    if (posledni == 0)
        return 1;
    for (int i = posledni + 1; i < pocet; ++i)
        if (!hotove.at(i))
            return i;
    // A lesson skipped on the way is the one still to take.
    for (int i = 1; i < posledni; ++i)
        if (!hotove.at(i))
            return i;
    return 1;
}

TPostupKurzu postupKurzu(const QStringList &lekce, const QList<TZaznamVSouboru> &zaznamy)
{
    TPostupKurzu postup;
    postup.lekce.resize(lekce.size());
    // If a caption is listed twice, the later position wins, because insert replaces the earlier
    // one.
    QHash<QString, int> pozice;
    // The introduction is no practice and is never done.
    for (qsizetype i = 1; i < lekce.size(); ++i)
        pozice.insert(lekce.at(i), static_cast<int>(i));
    for (const TZaznamVSouboru &z : zaznamy) {
        const auto it = pozice.constFind(z.polaHlavicky.value(0).trimmed());
        if (it == pozice.cend())
            continue;
        bool okRychlost = false;
        // A missing field reads as empty, which fails toInt and skips the record.
        const qint32 rychlost = z.polaUdaju.value(4).trimmed().toInt(&okRychlost);
        const std::optional<double> procento = desetinneCislo(z.polaUdaju.value(5));
        if (!okRychlost || !procento || kratkyBeh(z))
            continue;
        std::optional<TVysledekLekce> &v = postup.lekce[*it];
        if (!v) {
            v = TVysledekLekce{rychlost, *procento, 0};
        } else if (rychlost > v->cisteZaMinutu || (rychlost == v->cisteZaMinutu && *procento < v->procentoChyb)) {
            v->cisteZaMinutu = rychlost;
            v->procentoChyb = *procento;
        }
        // Every counting run adds one, the first included, so a lesson done once has pokusu 1.
        ++v->pokusu;
    }
    QList<bool> hotove;
    hotove.reserve(postup.lekce.size());
    for (const auto &v : postup.lekce)
        hotove.append(v.has_value());
    // With only the introduction, or no entries at all, position 0 is selected.
    postup.dalsi = lekce.size() > 1 ? dalsiLekce(hotove) : 0;
    return postup;
}

TPostupKurzu nacistPostupKurzu(const QStringList &lekce, const QString &soubor)
{
    QByteArray data;
    // An identity's history is never read through a link.
    if (soubor.isEmpty() || nacistSouborTestu(soubor, data, Links::Refuse) != CteniSouboru::Precteno)
        return postupKurzu(lekce, {});
    return postupKurzu(lekce, rozebratSouborTestu(data).zaznamy);
}

QString textLekce(const QString &popisek, const std::optional<TVysledekLekce> &vysledek)
{
    if (!vysledek)
        return popisek;
    return QStringLiteral("%1  \u2713 %2 úhozů/min, %3 % chyb")
        .arg(popisek, textCisla(vysledek->cisteZaMinutu), textDesetinne(vysledek->procentoChyb, 1));
}

QString lekcePo(const QStringList &lekce, const QString &nazev)
{
    const qsizetype i = lekce.indexOf(nazev);
    // i < 1 covers both a caption that is not found (-1) and the introduction (0).
    if (i < 1 || i + 1 >= lekce.size())
        return QString();
    return lekce.at(i + 1);
}
