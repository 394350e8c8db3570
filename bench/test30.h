#pragma once
// A finished 30-minute test for the keystroke-statistics benchmarks: a
// practice of Czech lines typed at five keystrokes a second, one keystroke in
// twenty wrong and a pause now and then (9,000 keystrokes).

#include "engine/hodiny.h"
#include "engine/prubehtestu.h"

#include <QRandomGenerator>

inline constexpr int kUhozu = 9000;

inline const HotovyTest &test30()
{
    static const HotovyTest t = [] {
        const QString veta = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy, když Čáslav šel přes pole. ");
        QStringList radky;
        QString radek;
        for (int i = 0; i < kUhozu + 100; ++i) {
            radek += veta.at(i % veta.size());
            if (radek.size() == 60) {
                radky << radek + QLatin1Char('\r');
                radek.clear();
            }
        }
        PrubehTestu p;
        p.priprava().TestParameters.dobaTestu = 30;
        p.priprava().TestParameters.ztrataZaChybu = 10;
        p.zahajitVyuku(QStringLiteral("Trénink"), radky);
        QRandomGenerator g(30);
        Okamzik ted{36000.0, 100000};
        int typed = 0;
        while (typed < kUhozu) {
            const int krok = g.bounded(100) == 0 ? 2500 : 120 + int(g.bounded(160));
            ted.cas += krok / 1000.0;
            ted.ms += krok;
            const QString &r = p.radek().radek;
            QChar c = r.at(qMin(p.radek().pozice(), r.size() - 1));
            if (c == QLatin1Char('\r'))
                c = QLatin1Char(' ');
            if (g.bounded(20) == 0)
                c = QLatin1Char('x');
            p.uhozVyuky(c, ted);
            ++typed;
        }
        p.ukoncit(celeSekundy(ted.cas));
        return p.vyhodnotit(QStringLiteral("14.12.2026   10:30:00"));
    }();
    return t;
}
