// The weak-key drill's window: its menu entry, the keys it names from the
// identity's keystroke statistics, the drill "Začít" starts as a practice
// (titled after its keys, made of open keys, recorded like a lesson), the
// target speed kept per identity, and a beginner's drill (the main identity,
// few keystrokes, statistics missing or unreadable, with their warning once).
// Driven through the main window as the program wires it, over a copy of the
// shipped data.

#include "program.h"
#include "ovladace.h"

#include "../shell/modalni.h"

#include "evaluation/frmvysledek.h"
#include "platform/codec.h"
#include "sources/frmtrenink.h"
#include "sources/trenink.h"
#include "training/statistikauhozu.h"
#include "training/ulozisteuhozu.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

namespace {

// Figures per key written "letter:attempts:errors:ms" (the first `errors`
// keystrokes wrong, each `ms` after the one before), for the key of each letter.
QList<DenKlavesy> zaznamy(const QString &popis, qint64 den)
{
    QList<DenKlavesy> out;
    for (const QString &k : popis.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList c = k.split(QLatin1Char(':'));
        DenKlavesy d{klavesaZnaku(c.at(0).at(0).unicode()), den, {}};
        for (int i = 0; i < c.at(1).toInt(); ++i)
            d.c.pridat(i < c.at(2).toInt(), c.at(3).toInt());
        out.append(d);
    }
    return out;
}

// The home row but ů at the target (40 keystrokes 250 ms apart, 235 a
// minute, no error); ř with 12.5 % errors at 141 a minute and ů with 10 %
// at 148, both typed often enough to be open.
const QString kSlabeRU = QStringLiteral("a:40:0:250 s:40:0:250 d:40:0:250 f:40:0:250 j:40:0:250 k:40:0:250 "
                                        "l:40:0:250 ř:40:5:420 ů:30:3:400");

struct Trenink : Program {
    std::unique_ptr<frmVysledek> dlg;

    Trenink()
    {
        // The result window as the program opens it, without waiting.
        w->otevritVysledek = [this] {
            dlg = std::make_unique<frmVysledek>(w.get(), *w, app(), aktualniIdentita().jmeno());
            dlg->otevrit();
        };
    }
    ~Trenink() { dlg.reset(); }

    QString uzivatele() const { return t.programFolder() + QStringLiteral("/uzivatele"); }

    void identita(const QString &jmeno)
    {
        if (!ExistujeIdentita(jmeno))
            QVERIFY(ZalozIdentitu(jmeno, QString()));
        PrepniIdentitu(jmeno);
    }

    // Figures of the identity `jmeno` in the statistics, as one session had left them.
    void udaje(const QString &jmeno, const QString &popis)
    {
        ZapisSezeni z;
        z.klic = klicJmena(jmeno);
        z.sezeni.identita = jmeno;
        z.sezeni.zacatek = QStringLiteral("2026-12-13T09:00:00.000Z");
        z.sezeni.den = 20800;
        z.sezeni.rezim = kRezimVyuka;
        z.sezeni.nazev = QStringLiteral("01 lekce D F J K");
        z.sezeni.datum = QStringLiteral("13.12.2026");
        z.sezeni.cas = QStringLiteral("09:05:00");
        z.klavesy = zaznamy(popis, z.sezeni.den);
        QVERIFY(app().uhozy->zapsat(z));
    }

    // "Trénink slabých kláves..." chosen, `f` done in the window it opens;
    // a window that a failed check left open is closed.
    void otevrit(const std::function<void(frmTrenink *)> &f)
    {
        PriModalnim<frmTrenink> okno([&f](frmTrenink *d) {
            f(d);
            if (d->isVisible())
                d->reject();
        });
        ovladac<QAction>(w.get(), "miTrenink")->trigger();
        QVERIFY(okno.probehlo());
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The open keys the window lists ("a 235/200 ✓, s ...").
    static QString otevrene(const frmTrenink *d)
    {
        QString klavesy;
        for (const QString &k : ovladac<QLabel>(d, "lblOtevrene")->text().split(QStringLiteral(", ")))
            klavesy += k.at(0);
        return klavesy;
    }

    // The statistics' messages shown so far.
    int zprav() { return int(t.platform().messageTexts().filter(QStringLiteral("tatistik")).size()); }
};

// Every character of the practice's lines is one of `klavesy`, or a space or
// line end.
bool jenKlavesy(const QStringList &radky, const QString &klavesy)
{
    for (const QString &r : radky)
        for (const QChar c : r)
            if (!klavesy.contains(c) && c != QLatin1Char(' ') && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
                return false;
    return true;
}

} // namespace

class TstFrmTrenink : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        pinCzechLocale();
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void polozkaNabidky();
    void slabeKlavesy();
    void cilovaRychlostIdentity();
    void zrusit();
    void zacatecnik_data();
    void zacatecnik();
};

void TstFrmTrenink::polozkaNabidky()
{
    Trenink p;
    // The last entry of "&Začátečník", after a separator; the prescribed two
    // keep their places and shortcuts.
    const QList<QAction *> akce = ovladac<QMenu>(p.w.get(), "muZacatecnik")->actions();
    QCOMPARE(akce.size(), 4);
    QCOMPARE(akce.at(0)->objectName(), QStringLiteral("miVyuka"));
    QCOMPARE(akce.at(0)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
    QCOMPARE(akce.at(1)->objectName(), QStringLiteral("miProcvicovani"));
    QCOMPARE(akce.at(1)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QVERIFY(akce.at(2)->isSeparator());
    QCOMPARE(akce.at(3)->objectName(), QStringLiteral("miTrenink"));
    QCOMPARE(akce.at(3)->text(), QString::fromUtf8("Trénink slabých kláves..."));
    QVERIFY(akce.at(3)->shortcut().isEmpty());

    // It opens the window, titled and with its two buttons.
    p.otevrit([](frmTrenink *d) {
        QCOMPARE(d->windowTitle(), QString::fromUtf8("Trénink slabých kláves"));
        QCOMPARE(ovladac<QPushButton>(d, "cmdZacit")->text(), QString::fromUtf8("Začít"));
        QCOMPARE(ovladac<QPushButton>(d, "cmdZrusit")->text(), QString::fromUtf8("Zrušit"));
        QVERIFY(ovladac<QPushButton>(d, "cmdZacit")->isDefault());
        d->reject();
    });
}

void TstFrmTrenink::slabeKlavesy()
{
    Trenink p;
    p.identita(QStringLiteral("Karel"));
    p.udaje(QStringLiteral("Karel"), kSlabeRU);

    QString otevrene;
    p.otevrit([&](frmTrenink *d) {
        // ř and ů named with their figures against the target; the rest is
        // at the target and not trained.
        QCOMPARE(ovladac<QLabel>(d, "lblFokus")->text(),
                 QString::fromUtf8("ř – 12,5 % chyb, 141 úhozů/min (cíl 200)\n"
                                   "ů – 10 % chyb, 148 úhozů/min (cíl 200)"));
        QVERIFY(ovladac<QLabel>(d, "lblZacatecnik")->isHidden());
        const QStringList stav = ovladac<QLabel>(d, "lblOtevrene")->text().split(QStringLiteral(", "));
        for (const char *k : {"a 235/200 ✓", "k 235/200 ✓", "ř 141/200", "ů 148/200"})
            QVERIFY2(stav.contains(QString::fromUtf8(k)), qPrintable(stav.join('|')));
        otevrene = Trenink::otevrene(d);
        // The home row and ř, typed 40 times, are open; nothing else is.
        QCOMPARE(QSet<QChar>(otevrene.begin(), otevrene.end()),
                 QSet<QChar>({u'a', u's', u'd', u'f', u'j', u'k', u'l', u'ů', u'ř'}));
        QVERIFY(ovladac<QLabel>(d, "lblDalsi")->text().startsWith(QString::fromUtf8("Další na řadě je ")));
        QCOMPARE(ovladac<QSpinBox>(d, "spnCil")->value(), 200);
        QCOMPARE(ovladac<QSpinBox>(d, "spnDelka")->value(), 3);
        QTest::mouseClick(ovladac<QPushButton>(d, "cmdZacit"), Qt::LeftButton);
    });

    // A practice titled after the keys, of three minutes at 200 a minute, of
    // open keys only, with ř and ů in it.
    const ModPromenne &s = p.s();
    QCOMPARE(s.rezim, Rezim::Vyuka);
    QCOMPARE(s.nazevTestu, QString::fromUtf8("Trénink: ř ů"));
    QCOMPARE(s.TestParameters.dobaTestu, qint16(3));
    QCOMPARE(s.TestParameters.ztrataZaChybu, moznosti().Chyba);
    QCOMPARE(s.TestParameters.limitRychlosti, moznosti().LimitRychlost);
    QCOMPARE(s.TestParameters.limitChyb, moznosti().LimitChyba);
    QVERIFY(jenKlavesy(s.radkyTextu, otevrene));
    const QString text = s.radkyTextu.join(QString());
    QVERIFY2(text.size() >= 600, qPrintable(QString::number(text.size())));
    QVERIFY(text.contains(QChar(u'ř')) && text.contains(QChar(u'ů')));
    QPlainTextEdit *box = ovladac<QPlainTextEdit>(p.w.get(), "txtVVysledek");
    QVERIFY(box->isVisible());
    QVERIFY(!p.w->testBezi());

    // Typed for a while and ended: the history and the statistics record it
    // under its title, as a lesson is recorded under its caption.
    for (const QChar c : s.radkyTextu.at(0).left(12)) {
        p.p().advance(0.25);
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QVERIFY(p.w->testBezi());
    ovladac<QAction>(p.w.get(), "miVyhodnoceniTestu")->trigger();
    QVERIFY(p.dlg && p.dlg->nacteno());
    const QString historie = decodeCp1250(readBytes(p.uzivatele() + QStringLiteral("/Karel.ide")));
    QVERIFY2(historie.startsWith(QString::fromUtf8("Trénink: ř ů_")), qPrintable(historie.left(80)));
    const std::optional<QList<SezeniKlaves>> sezeni = app().uhozy->sezeni(QStringLiteral("Karel"));
    QVERIFY(sezeni && sezeni->size() == 2);
    QCOMPARE(sezeni->last().nazev, QString::fromUtf8("Trénink: ř ů"));
    QCOMPARE(sezeni->last().rezim, kRezimVyuka);
    QCOMPARE(p.zprav(), 0);
}

void TstFrmTrenink::cilovaRychlostIdentity()
{
    Trenink p;
    p.identita(QStringLiteral("Jana"));
    p.identita(QStringLiteral("Karel"));
    p.udaje(QStringLiteral("Karel"), kSlabeRU);

    p.otevrit([](frmTrenink *d) {
        QSpinBox *cil = ovladac<QSpinBox>(d, "spnCil");
        QCOMPARE(cil->minimum(), 50);
        QCOMPARE(cil->maximum(), 600);
        QSpinBox *delka = ovladac<QSpinBox>(d, "spnDelka");
        QCOMPARE(delka->minimum(), 1);
        QCOMPARE(delka->maximum(), 30);
        // A higher target: the lines say it, and the keys at 235 a minute
        // fall short of it, so a third key is trained.
        cil->setValue(250);
        const QString fokus = ovladac<QLabel>(d, "lblFokus")->text();
        QVERIFY2(fokus.startsWith(QString::fromUtf8("ř – 12,5 % chyb, 141 úhozů/min (cíl 250)\n")), qPrintable(fokus));
        QCOMPARE(fokus.count(QLatin1Char('\n')), 2);
        QVERIFY(!ovladac<QLabel>(d, "lblOtevrene")->text().contains(QString::fromUtf8("✓")));
        delka->setValue(2);
        QTest::mouseClick(ovladac<QPushButton>(d, "cmdZacit"), Qt::LeftButton);
    });
    // Two minutes at 250 a minute.
    QCOMPARE(p.s().TestParameters.dobaTestu, qint16(2));
    QVERIFY(p.s().radkyTextu.join(QString()).size() >= 500);
    QCOMPARE(p.s().nazevTestu.count(QLatin1Char(' ')), 3);

    // Karel's target comes back, under any spelling of his name; Jana's is
    // the default.
    QCOMPARE(app().uhozy->cilovaRychlost(QStringLiteral("KAREL")), std::optional<int>(250));
    p.otevrit([](frmTrenink *d) {
        QCOMPARE(ovladac<QSpinBox>(d, "spnCil")->value(), 250);
        QCOMPARE(ovladac<QSpinBox>(d, "spnDelka")->value(), 3);
        d->reject();
    });
    p.identita(QStringLiteral("Jana"));
    p.otevrit([](frmTrenink *d) {
        QCOMPARE(ovladac<QSpinBox>(d, "spnCil")->value(), 200);
        d->reject();
    });
    QCOMPARE(app().uhozy->cilovaRychlost(QStringLiteral("Jana")), std::optional<int>());
    p.identita(QStringLiteral("Karel"));
    p.otevrit([](frmTrenink *d) {
        QCOMPARE(ovladac<QSpinBox>(d, "spnCil")->value(), 250);
        d->reject();
    });

    // Removing Karel takes his target with him.
    p.identita(QStringLiteral("Jana"));
    QVERIFY(OdeberIdentitu(QStringLiteral("Karel")));
    QCOMPARE(app().uhozy->cilovaRychlost(QStringLiteral("Karel")), std::optional<int>());
    QCOMPARE(p.zprav(), 0);
}

void TstFrmTrenink::zrusit()
{
    Trenink p;
    p.identita(QStringLiteral("Karel"));
    p.udaje(QStringLiteral("Karel"), kSlabeRU);
    p.otevrit([](frmTrenink *d) {
        ovladac<QSpinBox>(d, "spnCil")->setValue(320);
        QTest::mouseClick(ovladac<QPushButton>(d, "cmdZrusit"), Qt::LeftButton);
    });
    // Nothing started, nothing kept.
    QCOMPARE(p.s().rezim, Rezim::Zadny);
    QVERIFY(p.s().radkyTextu.isEmpty());
    QCOMPARE(app().uhozy->cilovaRychlost(QStringLiteral("Karel")), std::optional<int>());
}

enum class Statistika { Hlavni, MaloUhozu, ChybiUloziste, ChybiModul };
Q_DECLARE_METATYPE(Statistika)

void TstFrmTrenink::zacatecnik_data()
{
    QTest::addColumn<Statistika>("statistika");
    QTest::addColumn<QString>("veta");
    QTest::addColumn<int>("zprav"); // the statistics' warnings, over two openings

    QTest::newRow("main identity") << Statistika::Hlavni
                                   << "Identita Hlavni si úhozy nepamatuje, proto trénink začíná od základní řady."
                                   << 0;
    QTest::newRow("few keystrokes") << Statistika::MaloUhozu
                                    << "Zaznamenaných úhozů je zatím málo, proto trénink začíná od základní řady." << 0;
    QTest::newRow("no statistics store") << Statistika::ChybiUloziste
                                         << "Statistiku úhozů nelze přečíst, proto trénink začíná od základní řady."
                                         << 0;
    QTest::newRow("statistics module missing")
        << Statistika::ChybiModul << "Statistiku úhozů nelze přečíst, proto trénink začíná od základní řady." << 1;
}

void TstFrmTrenink::zacatecnik()
{
    QFETCH(Statistika, statistika);
    QFETCH(QString, veta);
    QFETCH(int, zprav);
    Trenink p;
    QTemporaryDir prazdna;
    UlozisteUhozu *uloziste = app().uhozy;
    if (statistika != Statistika::Hlavni)
        p.identita(QStringLiteral("Karel"));
    switch (statistika) {
    case Statistika::Hlavni:
        break;
    case Statistika::MaloUhozu:
        // ř typed often, but 100 keystrokes in all are too few to go by.
        p.udaje(QStringLiteral("Karel"), QStringLiteral("ř:60:30:600 a:40:0:250"));
        break;
    case Statistika::ChybiUloziste:
        app().uhozy = nullptr;
        break;
    case Statistika::ChybiModul:
        uloziste->nastavitSlozkyModulu({prazdna.path()});
        break;
    }
    // The store goes back before the window that owns it.
    const auto vratit = qScopeGuard([&] { app().uhozy = uloziste; });

    for (int otevreni = 0; otevreni < 2; ++otevreni) {
        QString fokus;
        p.otevrit([&](frmTrenink *d) {
            QLabel *l = ovladac<QLabel>(d, "lblZacatecnik");
            QVERIFY(!l->isHidden());
            QCOMPARE(l->text(), veta);
            // The home row, never typed as far as the drill goes by.
            const QString otevrene = Trenink::otevrene(d);
            QCOMPARE(QSet<QChar>(otevrene.begin(), otevrene.end()),
                     QSet<QChar>(kZakladniRada.begin(), kZakladniRada.end()));
            QVERIFY(!ovladac<QLabel>(d, "lblOtevrene")->text().contains(QString::fromUtf8("✓")));
            const QStringList radky = ovladac<QLabel>(d, "lblFokus")->text().split(QLatin1Char('\n'));
            QCOMPARE(radky.size(), 3);
            for (const QString &r : radky) {
                QVERIFY2(r.endsWith(QString::fromUtf8(" – zatím nepsáno")), qPrintable(r));
                fokus += r.at(0);
            }
            QTest::mouseClick(ovladac<QPushButton>(d, "cmdZacit"), Qt::LeftButton);
        });
        // The drill of the home row's first three keys starts all the same.
        QCOMPARE(p.s().rezim, Rezim::Vyuka);
        QCOMPARE(p.s().nazevTestu, nazevTreninku(fokus));
        QVERIFY(jenKlavesy(p.s().radkyTextu, kZakladniRada));
    }
    QCOMPARE(p.zprav(), zprav);
    // The main identity keeps nothing: not even a database is made for it.
    if (statistika == Statistika::Hlavni)
        QVERIFY(!QFile::exists(p.uzivatele() + QStringLiteral("/klavesy.sqlite")));
}

QTEST_MAIN(TstFrmTrenink)
#include "tst_frmtrenink.moc"
