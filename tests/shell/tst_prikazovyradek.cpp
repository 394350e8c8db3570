// The command line of tastro: help and version before the toolkit starts, and
// what is left once the toolkit has taken its own options.

#include "app/verze.h"
#include "shell/prikazovyradek.h"

#include <QTextStream>
#include <QtTest>

// Two data-driven pairs: QtTest runs each slot once for every row its _data slot adds, and QFETCH
// reads that row's columns by name and type.
class TstPrikazovyRadek : public QObject {
    Q_OBJECT

private slots:
    void predSpustenim_data();
    void predSpustenim();
    void zbyleVolby_data();
    void zbyleVolby();
};

// The rows cover long and short spellings of help and version, help beating version when both are
// given, and lines where nothing is printed and no code is returned.
void TstPrikazovyRadek::predSpustenim_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<int>("kod"); // -1: the program goes on
    QTest::addColumn<QString>("vystup");

    // Built from verzeProgramu() with the same prefix and trailing newline as the printed line, so
    // the expected text follows the build instead of a fixed number.
    const QString verze = QStringLiteral("Tastro %1\n").arg(verzeProgramu());
    const QString napoveda = napovedaTastro();
    QTest::newRow("nothing") << QStringList{"tastro"} << -1 << "";
    QTest::newRow("--version") << QStringList{"tastro", "--version"} << 0 << verze;
    QTest::newRow("-v") << QStringList{"tastro", "-v"} << 0 << verze;
    QTest::newRow("--help") << QStringList{"tastro", "--help"} << 0 << napoveda;
    QTest::newRow("-h") << QStringList{"tastro", "-h"} << 0 << napoveda;
    QTest::newRow("-?") << QStringList{"tastro", "-?"} << 0 << napoveda;
    QTest::newRow("help wins over the version") << QStringList{"tastro", "--version", "--help"} << 0 << napoveda;
    // The toolkit's options are still in the line and must not hide --version.
    QTest::newRow("toolkit options around")
        << QStringList{"tastro", "-platform", "offscreen", "--version"} << 0 << verze;
    QTest::newRow("toolkit options only") << QStringList{"tastro", "-platform", "offscreen"} << -1 << "";
    // An option nobody knows is not rejected at this stage: no code and no output, because
    // overitZbyleVolby deals with it after the toolkit has removed its own options.
    QTest::newRow("unknown option is left for later") << QStringList{"tastro", "--nesmysl"} << -1 << "";
    // After "--", "--version" is an ordinary argument and must not print the version.
    QTest::newRow("after --, a file name") << QStringList{"tastro", "--", "--version"} << -1 << "";
}

// Output goes into a QString through a QTextStream, which buffers; flush() runs before the
// comparison or the text may still be empty.
void TstPrikazovyRadek::predSpustenim()
{
    QFETCH(QStringList, argumenty);
    QFETCH(int, kod);
    QFETCH(QString, vystup);
    QString text;
    QTextStream s(&text);
    const auto vysledek = volbyPredSpustenim(argumenty, s);
    s.flush();
    // value_or(-1) turns an empty result into the -1 that the rows use for "the program goes on".
    QCOMPARE(vysledek.value_or(-1), kod);
    QCOMPARE(text, vystup);
}

// Every row with a problem expects code 2. The hint line that follows the messages is added by the
// test, not listed in the rows.
void TstPrikazovyRadek::zbyleVolby_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QStringList>("zpravy");

    QTest::newRow("nothing left") << QStringList{"tastro"} << -1 << QStringList{};
    QTest::newRow("unknown long option") << QStringList{"tastro", "--nesmysl"} << 2
                                         << QStringList{"tastro: neznámá volba „--nesmysl“"};
    // For "--name=value", the message names only the option, without "=value".
    QTest::newRow("unknown option with a value")
        << QStringList{"tastro", "--barva=modra"} << 2 << QStringList{"tastro: neznámá volba „--barva“"};
    QTest::newRow("unknown one-letter option")
        << QStringList{"tastro", "-x"} << 2 << QStringList{"tastro: neznámá volba „-x“"};
    QTest::newRow("a file name") << QStringList{"tastro", "test.tst"} << 2
                                 << QStringList{"tastro: nečekaný argument „test.tst“"};
    // Each problem gives one line, in argument order, and the single hint comes after all of them.
    QTest::newRow("both") << QStringList{"tastro", "--a", "b"} << 2
                          << QStringList{"tastro: neznámá volba „--a“", "tastro: nečekaný argument „b“"};
}

void TstPrikazovyRadek::zbyleVolby()
{
    QFETCH(QStringList, argumenty);
    QFETCH(int, kod);
    QFETCH(QStringList, zpravy);
    QString text;
    QTextStream s(&text);
    const auto vysledek = overitZbyleVolby(argumenty, s);
    s.flush();
    QCOMPARE(vysledek.value_or(-1), kod);
    // With nothing left, nothing at all is written, not even the hint. Otherwise every line, the
    // hint included, ends in a newline.
    if (zpravy.isEmpty()) {
        QCOMPARE(text, QString());
    } else {
        zpravy << QStringLiteral("Nápověda: tastro --help");
        QCOMPARE(text, zpravy.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    }
}

// No window system is needed: the command line is checked before any window exists.
QTEST_GUILESS_MAIN(TstPrikazovyRadek)
#include "tst_prikazovyradek.moc"
