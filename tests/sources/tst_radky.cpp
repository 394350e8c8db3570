// Cutting practice texts into display lines: the short and long lines, the
// line ends of every kind, empty lines and the text's last line.

#include "sources/radky.h"

#include <QtTest>

namespace {

QString opakovat(const QString &kus, int krat)
{
    QString t;
    for (int i = 0; i < krat; ++i)
        t += kus;
    return t;
}

} // namespace

class TstRadky : public QObject {
    Q_OBJECT

private slots:
    void deleniNaRadky_data();
    void deleniNaRadky();
    void kazdyZnakTextuJeVRadku();
};

void TstRadky::deleniNaRadky_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("radky");

    const QString dvacet = QStringLiteral("fjfj dkdk fjfj dkdk");
    Q_ASSERT(dvacet.size() == 19);
    const QString r1 = dvacet + QLatin1Char('1');
    const QString r2 = dvacet + QLatin1Char('2');
    const QString r3 = dvacet + QLatin1Char('3');
    QTest::newRow("three short lines, each with its CR") << r1 + "\r\n" + r2 + "\r\n" + r3 + "\r\n"
                                                         << QStringList{r1 + "\r", r2 + "\r", r3 + "\r"};

    // "abcd " thirty times: 150 characters with a space at every fifth.
    const QString slova = opakovat(QStringLiteral("abcd "), 15);
    QTest::newRow("150 characters cut at the first space from the 71st") << slova + slova + "\r\n"
                                                                         << QStringList{slova, slova};
    QTest::newRow("74 characters stay one line") << opakovat(QStringLiteral("ab "), 24) + "ab\r\nx"
                                                 << QStringList{opakovat(QStringLiteral("ab "), 24) + "ab\r", "x"};
    QTest::newRow("76 characters are cut") << opakovat(QStringLiteral("abcd "), 15) + "e\r\n"
                                           << QStringList{opakovat(QStringLiteral("abcd "), 15), QStringLiteral("e\r")};
    QTest::newRow("a line cut at its last space leaves no empty line") << opakovat(QStringLiteral("abcd "), 15)
            + "\r\nf" << QStringList{opakovat(QStringLiteral("abcd "), 15), QStringLiteral("f")};
    QTest::newRow("last line without a line end is taken whole")
        << QStringLiteral("jak\r\nto jde.") << QStringList{QStringLiteral("jak\r"), QStringLiteral("to jde.")};
    QTest::newRow("one line without a line end") << QStringLiteral("a") << QStringList{QStringLiteral("a")};
    QTest::newRow("Czech letters") << QString::fromUtf8("žluťoučký kůň\r\núpěl\r\n")
                                   << QStringList{QString::fromUtf8("žluťoučký kůň\r"), QString::fromUtf8("úpěl\r")};

    // A CR always ends a display line: a long file line whose first space
    // after its 70th character lies in the next file line, or which has none,
    // is not joined to the next line by a CR LF inside.
    const QString dlouhe = opakovat(QStringLiteral("x"), 70) + QStringLiteral("yyyyyyyy");
    QTest::newRow("long line, space to cut at only in the next line") << dlouhe
            + "\r\nza dne\r\n" << QStringList{dlouhe + "\r", QStringLiteral("za dne\r")};
    QTest::newRow("long line, no space after it at all") << opakovat(QStringLiteral("x"), 80)
            + "\r\nkonec\r\n" << QStringList{opakovat(QStringLiteral("x"), 80) + "\r", QStringLiteral("konec\r")};
    QTest::newRow("cut remainder of a long line ends at its CR")
        << opakovat(QStringLiteral("ab "), 25) + opakovat(QStringLiteral("q"), 80) + "\r\nk\r\n"
        << QStringList{opakovat(QStringLiteral("ab "), 24),
                       QStringLiteral("ab ") + opakovat(QStringLiteral("q"), 80) + "\r", QStringLiteral("k\r")};

    // An empty file line makes no display line of its own.
    QTest::newRow("empty lines between paragraphs") << QStringLiteral("jedna\r\n\r\n\r\ndva\r\n")
                                                    << QStringList{QStringLiteral("jedna\r"), QStringLiteral("dva\r")};
    QTest::newRow("empty line first") << QStringLiteral("\r\nfj\r\n") << QStringList{QStringLiteral("fj\r")};
    QTest::newRow("empty line after a cut line")
        << slova + slova + "\r\n\r\nkonec" << QStringList{slova, slova, QStringLiteral("konec")};

    // Line ends of other systems read as CR LF.
    QTest::newRow("bare LF") << QStringLiteral("fj\ndk\n")
                             << QStringList{QStringLiteral("fj\r"), QStringLiteral("dk\r")};
    QTest::newRow("bare LF with empty lines")
        << QStringLiteral("fj\n\n\ndk") << QStringList{QStringLiteral("fj\r"), QStringLiteral("dk")};
    QTest::newRow("bare CR keeps the next character")
        << QStringLiteral("fj\rdk\r") << QStringList{QStringLiteral("fj\r"), QStringLiteral("dk\r")};
    QTest::newRow("mixed line ends") << QStringLiteral("a\r\nb\nc\rd")
                                     << QStringList{QStringLiteral("a\r"), QStringLiteral("b\r"), QStringLiteral("c\r"),
                                                    QStringLiteral("d")};
    QTest::newRow("long LF line cut as a CR LF one")
        << slova + slova + "\nz" << QStringList{slova, slova, QStringLiteral("z")};

    // Decomposed letters are composed, as typed letters are.
    QTest::newRow("decomposed letters") << QString::fromUtf8("c\u030Cas\r\n")
                                        << QStringList{QString::fromUtf8("čas\r")};

    // Nothing to type: no line.
    QTest::newRow("empty text") << QString() << QStringList{};
    QTest::newRow("only line ends") << QStringLiteral("\r\n\r\n\n") << QStringList{};
}

void TstRadky::deleniNaRadky()
{
    QFETCH(QString, text);
    QFETCH(QStringList, radky);
    QCOMPARE(radkyPisemnosti(text), radky);
}

// Nothing is lost or added: the lines joined give the text with its empty
// lines and line feeds left out, and no line holds a CR but at its end.
void TstRadky::kazdyZnakTextuJeVRadku()
{
    QString text;
    for (int i = 0; i < 60; ++i) {
        text += opakovat(QStringLiteral("slovo "), i % 23) + QString::number(i);
        text += i % 7 == 0 ? QStringLiteral("\r\n\r\n") : QStringLiteral("\r\n");
    }
    const QStringList radky = radkyPisemnosti(text);
    QString ocekavany = text;
    ocekavany.remove(QLatin1Char('\n'));
    while (ocekavany.contains(QStringLiteral("\r\r")))
        ocekavany.replace(QStringLiteral("\r\r"), QStringLiteral("\r"));
    QCOMPARE(radky.join(QString()), ocekavany);
    for (const QString &r : radky) {
        QVERIFY(!r.isEmpty());
        QVERIFY2(r.indexOf(QLatin1Char('\r')) < 0 || r.indexOf(QLatin1Char('\r')) == r.size() - 1, qPrintable(r));
        QVERIFY(r.endsWith(QLatin1Char('\r')) || r.endsWith(QLatin1Char(' ')));
    }
}

QTEST_APPLESS_MAIN(TstRadky)
#include "tst_radky.moc"
