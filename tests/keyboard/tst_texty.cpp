// Every shipped text a learner types (lessons, practice texts, exercises and
// the dictation transcripts) asks only for characters that the Czech keyboard
// types: each has a finger hint, so the on-screen keyboard can show it.

#include "testsupport.h"
#include "keyboard/klavesy.h"
#include "platform/codec.h"

#include <QDir>
#include <QtTest>

class TstTexty : public QObject {
    Q_OBJECT

private slots:
    void kazdyZnakMaNapovedu_data();
    void kazdyZnakMaNapovedu();
};

void TstTexty::kazdyZnakMaNapovedu_data()
{
    QTest::addColumn<QString>("soubor");
    const QList<QPair<QString, QString>> slozky
        = {{"lekce", "*.vyu"}, {"procvicovani", "*.vyu"}, {"cviceni", "*.txt"}, {"diktafon", "*.txt"}};
    for (const auto &[slozka, maska] : slozky) {
        const QDir d(QStringLiteral(TASTRO_DATA_DIR "/") + slozka);
        const QStringList soubory = d.entryList({maska}, QDir::Files, QDir::Name);
        QVERIFY2(!soubory.isEmpty(), qPrintable(slozka));
        for (const QString &s : soubory)
            QTest::newRow(qPrintable(slozka + QLatin1Char('/') + s)) << d.filePath(s);
    }
}

void TstTexty::kazdyZnakMaNapovedu()
{
    QFETCH(QString, soubor);
    const QString text = decodeCp1250(readBytes(soubor));
    QVERIFY(!text.isEmpty());
    QStringList bez;
    int radek = 1;
    for (const QChar z : text) {
        if (z == QLatin1Char('\n'))
            ++radek;
        if (z == QLatin1Char('\n') || z == QLatin1Char('\r'))
            continue;
        if (!napovedaZnaku(z))
            bez.append(
                QStringLiteral("„%1“ (U+%2) na řádku %3").arg(z).arg(z.unicode(), 4, 16, QLatin1Char('0')).arg(radek));
    }
    bez.removeDuplicates();
    QVERIFY2(bez.isEmpty(), qPrintable(bez.join(QStringLiteral(", "))));
}

QTEST_GUILESS_MAIN(TstTexty)
#include "tst_texty.moc"
