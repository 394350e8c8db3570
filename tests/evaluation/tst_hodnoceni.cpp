// The offline scoring command, run as the built executable.

#include "evaluation/zadani.h"
#include "evaluation/vypocet.h"
#include "platform/codec.h"
#include "testsupport.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Outcome of one run of the command. kod stays -1 when the run is not waited out or never starts.
// spustit stores -2 for an abnormal end, and spustitNativne stores minus the signal number. So
// only values of 0 and above are real exit statuses.
struct Beh {
    int kod = -1;
    QByteArray vystup;
    QString chyby;
};

// Runs the built command in the evaluation fixtures folder with LC_ALL and LANG forced to Czech
// UTF-8, which the expected decimal commas and Czech messages assume. Standard output is kept as
// raw bytes for JSON parsing, and messages are kept as text.
Beh spustit(const QStringList &argumenty)
{
    QProcess p;
    p.setWorkingDirectory(QStringLiteral(TASTRO_FIXTURES_DIR "/evaluation"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("cs_CZ.UTF-8"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("cs_CZ.UTF-8"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TASTRO_HODNOCENI), argumenty);
    Beh b;
    // A run still going after 60 s returns kod -1 with empty output and messages.
    if (!p.waitForFinished(60000))
        return b;
    // An abnormal end is stored as -2, so it can never equal an expected status such as 0, 1 or 2.
    b.kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    b.vystup = p.readAllStandardOutput();
    b.chyby = QString::fromUtf8(p.readAllStandardError());
    return b;
}

// Runs the command with arguments in the system's own bytes, its output going
// to `vystupFd` (the test's descriptor, e.g. a pipe), its messages to a file.
Beh spustitNativne(const QList<QByteArray> &argumenty, int vystupFd, const QString &slozka)
{
    Beh b;
    const QByteArray chybyCesta = QFile::encodeName(slozka + QStringLiteral("/stderr.txt"));
    // argv holds pointers into the QByteArrays of vse, which stay alive until the function
    // returns, well past execve. The program path also serves as argv[0].
    QList<QByteArray> vse{QByteArray(TASTRO_HODNOCENI)};
    vse += argumenty;
    std::vector<char *> argv;
    for (QByteArray &a : vse)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // The same Czech locale as the other runs.
    QList<QByteArray> prostredi{"LC_ALL=cs_CZ.UTF-8", "LANG=cs_CZ.UTF-8"};
    // Copies the test's own environment after the two locale entries, dropping its LC_ALL and LANG
    // so each appears only once.
    for (char **e = environ; *e; ++e)
        if (!QByteArray(*e).startsWith("LC_ALL=") && !QByteArray(*e).startsWith("LANG="))
            prostredi.append(QByteArray(*e));
    std::vector<char *> envp;
    for (QByteArray &e : prostredi)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    const QByteArray cwd = QFile::encodeName(slozka);
    // argv, envp and both paths are all prepared before fork, so after it the child only makes the
    // system calls open, dup2, chdir and execve.
    const pid_t pid = ::fork();
    if (pid < 0)
        return b;
    if (pid == 0) {
        // In the child, standard output becomes vystupFd and messages go to stderr.txt in slozka.
        // A failure in any step, execve included, ends the child with 127, which the parent then
        // reports as status 127.
        const int err = ::open(chybyCesta.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (err < 0 || ::dup2(vystupFd, 1) < 0 || ::dup2(err, 2) < 0 || ::chdir(cwd.constData()) != 0)
            ::_exit(127);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    int stav = 0;
    if (::waitpid(pid, &stav, 0) != pid)
        return b;
    // A normal exit gives its status, and death by signal gives minus the signal number. So an end
    // by SIGPIPE shows as a negative kod, never as 2.
    b.kod = WIFEXITED(stav) ? WEXITSTATUS(stav) : -WTERMSIG(stav);
    // The messages file is read only after waitpid has returned, so it is complete.
    b.chyby = QString::fromUtf8(readBytes(QFile::decodeName(chybyCesta)));
    return b;
}

// Parses the whole of standard output as one JSON object. On any parse error it returns an empty
// object, so later value() lookups fall back to their defaults and the comparisons fail.
QJsonObject json(const Beh &b)
{
    QJsonParseError chyba;
    const QJsonDocument d = QJsonDocument::fromJson(b.vystup, &chyba);
    return chyba.error == QJsonParseError::NoError ? d.object() : QJsonObject();
}

} // namespace

class TstHodnoceni : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinCzechLocale(); }
    void vysledekJson_data();
    void vysledekJson();
    void klicePresne();
    void textovyVystup();
    void spatnyVstup_data();
    void spatnyVstup();
    void cviceniZDat();
    void zvlastniSoubory_data();
    void zvlastniSoubory();
    void vystupNelzeZapsat_data();
    void vystupNelzeZapsat();
    void zavrenaRoura();
    void slozkaTridy();
    void normaUJednohoOpisu();
    void jmenoMimoKodovani();
};

void TstHodnoceni::vysledekJson_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<int>("hrube");
    QTest::addColumn<int>("chyby");
    QTest::addColumn<int>("ciste");
    QTest::addColumn<int>("cisteMin");
    QTest::addColumn<QString>("procento");
    QTest::addColumn<QString>("doba");
    QTest::addColumn<QString>("zaznamy");
    QTest::addColumn<QString>("protokol");
    QTest::addColumn<QString>("cerveny");

    // A swapped pair (one error) and a missing "ě" (one error); 42 keystrokes.
    // The faultless copy has 54: "ž" in "běží" counts once more for the "Ž" after it.
    const QString protokol = QStringLiteral("Žába sk__e do vody.\r\nPes bží za ní.");
    const QString cerveny = QStringLiteral("Žába skčáe do vody.\r\nPes b_í za ní.");
    const QString zaznamy = QStringLiteral("[[8,\"č\"],[9,\"á\"],[27,\" \"]]");
    // The expected 2 net comes from 42 - 2 × 20, so the default loss is 20 per error. The error
    // rate is 2 / 42 = 4,7619 %. With no --sekundy the time is 1 : 00, so the per-minute figure is
    // also 2.
    QTest::newRow("errors, defaults") << QStringList{"zadani.txt", "opis_chyby.txt", "--json"} << 42 << 2 << 2 << 2
                                      << "4,7619"
                                      << "1 : 00" << zaznamy << protokol << cerveny;
    // The same texts stored as UTF-8 with a byte order mark must give figures identical to the
    // default-encoding row.
    QTest::newRow("errors, UTF-8 with a byte order mark")
        << QStringList{"--utf8", "zadani_utf8.txt", "opis_chyby_utf8.txt", "--json"} << 42 << 2 << 2 << 2 << "4,7619"
        << "1 : 00" << zaznamy << protokol << cerveny;
    // A loss of 0 keeps all 42 net. Over 125 s that is 42 × 60 / 125 = 20.16, expected as 20, and
    // the time is expected as "2 : 05".
    QTest::newRow("errors, no loss, 125 seconds")
        << QStringList{"zadani.txt", "opis_chyby.txt", "--json", "--ztrata", "0", "--sekundy=125"} << 42 << 2 << 42
        << 20 << "4,7619"
        << "2 : 05" << zaznamy << protokol << cerveny;
    // 42 - 2 × 30 = -18. The net keystrokes are expected as 0, while the per-minute figure stays
    // -18 over the one minute.
    QTest::newRow("errors, net below zero")
        << QStringList{"zadani.txt", "opis_chyby.txt", "--json", "--ztrata=30"} << 42 << 2 << 0 << -18 << "4,7619"
        << "1 : 00" << zaznamy << protokol << cerveny;
    const QString bezchyb = QStringLiteral("Žába skáče do vody.\r\nPes běží za ní.\r\nŽába");
    // 54 keystrokes in 30 s give 108 a minute, and the protocol shows the copy running past the
    // exercise into its repeat. Below a minute, the time is expected with "00" minutes.
    QTest::newRow("faultless, into the second repetition")
        << QStringList{"zadani.txt", "opis_bezchyb.txt", "--json", "--sekundy", "30"} << 54 << 0 << 54 << 108 << "0"
        << "00 : 30"
        << "[]" << bezchyb << bezchyb;
    // An empty copy expects 100 % errors, no records and empty protocol texts.
    QTest::newRow("nothing typed") << QStringList{"zadani.txt", "prazdny.txt", "--json", "--sekundy", "7"} << 0 << 0
                                   << 0 << 0 << "100"
                                   << "00 : 07"
                                   << "[]"
                                   << ""
                                   << "";
}

void TstHodnoceni::vysledekJson()
{
    QFETCH(QStringList, argumenty);
    QFETCH(int, hrube);
    QFETCH(int, chyby);
    QFETCH(int, ciste);
    QFETCH(int, cisteMin);
    QFETCH(QString, procento);
    QFETCH(QString, doba);
    QFETCH(QString, zaznamy);
    QFETCH(QString, protokol);
    QFETCH(QString, cerveny);

    const Beh b = spustit(argumenty);
    QVERIFY2(b.kod == 0, qPrintable(b.chyby));
    QVERIFY(b.chyby.isEmpty());
    const QJsonObject o = json(b);
    QCOMPARE(o.value("hrubeUhozy").toInt(-1), hrube);
    QCOMPARE(o.value("chybyTestu").toInt(-1), chyby);
    QCOMPARE(o.value("cisteUhozy").toInt(-1), ciste);
    // The default is -1000 rather than -1 because negative values such as -18 are valid
    // expectations for this key.
    QCOMPARE(o.value("cisteUhozyMin").toInt(-1000), cisteMin);
    QCOMPARE(o.value("procentoChyb").toString(), procento);
    QCOMPARE(o.value("dobaTestuText").toString(), doba);
    // Compares parsed arrays, not text, so JSON spacing does not matter.
    QCOMPARE(o.value("zaznamy").toArray(), QJsonDocument::fromJson(zaznamy.toUtf8()).array());
    QCOMPARE(o.value("textProtokolu").toString(), protokol);
    QCOMPARE(o.value("textCerveny").toString(), cerveny);
}

void TstHodnoceni::klicePresne()
{
    const Beh b = spustit({"zadani.txt", "opis_chyby.txt", "--json"});
    QCOMPARE(b.kod, 0);
    // Sorting makes the check independent of key order. The list is the exact set, so an added or
    // a missing key both fail.
    QStringList klice = json(b).keys();
    klice.sort();
    QCOMPARE(klice,
             (QStringList{"chybyTestu", "cisteUhozy", "cisteUhozyMin", "dobaTestuText", "hrubeUhozy", "procentoChyb",
                          "textCerveny", "textProtokolu", "zaznamy"}));
    QVERIFY(b.vystup.endsWith('\n'));
    // Exactly one newline, and it is the last byte, so the whole object sits on a single line.
    QCOMPARE(b.vystup.count('\n'), 1); // one object on one line
}

void TstHodnoceni::textovyVystup()
{
    const Beh b = spustit({"zadani.txt", "opis_chyby.txt", "--ztrata", "30"});
    QCOMPARE(b.kod, 0);
    // Text mode with loss 30 prints six labelled lines. Their values match the "errors, net below
    // zero" JSON row, except that the per-minute line is expected as 0 where the JSON has -18.
    const QStringList radky = QString::fromUtf8(b.vystup).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(radky.size(), 6);
    const QList<QPair<QString, QString>> ocekavane = {
        {"Hrubé úhozy:", "42"},          {"Počet chyb:", "2"},         {"Doba testu:", "1 : 00"}, {"Čisté úhozy:", "0"},
        {"Čisté úhozy za minutu:", "0"}, {"Procento chyb:", "4,7619"},
    };
    for (int i = 0; i < 6; ++i) {
        QVERIFY2(radky[i].startsWith(ocekavane[i].first), qPrintable(radky[i]));
        // The value is trimmed after the label, so any padding that aligns the columns is allowed.
        QCOMPARE(radky[i].mid(ocekavane[i].first.size()).trimmed(), ocekavane[i].second);
    }
}

void TstHodnoceni::spatnyVstup_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QString>("zprava");
    QTest::newRow("missing exercise") << QStringList{"neni.txt", "opis_chyby.txt"} << "neexistuje";
    QTest::newRow("missing typed text") << QStringList{"zadani.txt", "neni.txt"} << "neexistuje";
    QTest::newRow("the exercise a folder") << QStringList{".", "opis_chyby.txt"} << "složka";
    QTest::newRow("unknown norm") << QStringList{"zadani.txt", "opis_chyby.txt", "--norma", "ustni"} << "neznámá norma";
    QTest::newRow("JSON and CSV") << QStringList{"zadani.txt", "opis_chyby.txt", "--json", "--csv"} << "spolu";
    QTest::newRow("empty exercise") << QStringList{"prazdny.txt", "opis_chyby.txt"} << "prázdný";
    QTest::newRow("one file") << QStringList{"zadani.txt"} << "dva soubory";
    QTest::newRow("three files") << QStringList{"zadani.txt", "opis_chyby.txt", "x"} << "dva soubory";
    QTest::newRow("unknown option") << QStringList{"zadani.txt", "opis_chyby.txt", "--html"} << "neznámá volba";
    QTest::newRow("seconds without value")
        << QStringList{"zadani.txt", "opis_chyby.txt", "--sekundy"} << "chybí hodnota";
    QTest::newRow("seconds not a number")
        << QStringList{"zadani.txt", "opis_chyby.txt", "--sekundy", "10s"} << "doba testu";
    QTest::newRow("negative seconds") << QStringList{"zadani.txt", "opis_chyby.txt", "--sekundy=-5"} << "doba testu";
    QTest::newRow("loss too large") << QStringList{"zadani.txt", "opis_chyby.txt", "--ztrata", "40000"}
                                    << "ztráta za chybu";
    QTest::newRow("invalid UTF-8") << QStringList{"--utf8", "zadani_utf8.txt", "neplatne_utf8.txt"} << "UTF-8";
}

void TstHodnoceni::spatnyVstup()
{
    QFETCH(QStringList, argumenty);
    QFETCH(QString, zprava);
    const Beh b = spustit(argumenty);
    // Every bad input must give status 2, nothing on standard output, and a message that begins
    // with the program name.
    QCOMPARE(b.kod, 2);
    QVERIFY(b.vystup.isEmpty());
    QVERIFY2(b.chyby.startsWith("tastro-hodnoceni: ") && b.chyby.contains(zprava), qPrintable(b.chyby));
}

void TstHodnoceni::cviceniZDat()
{
    // The shipped exercises: a faultless copy of each gives no error, and two
    // swapped neighbouring letters give one.
    QDir slozka(QStringLiteral(TASTRO_DATA_DIR "/cviceni"));
    const QStringList soubory = slozka.entryList({"*.txt"}, QDir::Files, QDir::Name);
    if (soubory.isEmpty())
        QSKIP("no shipped exercises");
    QTemporaryDir tmp;
    for (const QString &jmeno : soubory) {
        const QString cesta = slozka.filePath(jmeno);
        const QString text = upravitKonec(decodeCp1250(readBytes(cesta)));
        // An empty exercise is passed over, since the command rejects such a file as "prázdný".
        if (text.isEmpty())
            continue;
        // The first 300 characters serve as a faultless copy. Its gross count must equal
        // SpocitatHrubeUhozy of the same text with the second argument false.
        QString opis = text.left(300);
        QVERIFY(writeBytes(tmp.filePath("opis.txt"), encodeCp1250(opis)));
        Beh b = spustit({cesta, tmp.filePath("opis.txt"), "--json"});
        QVERIFY2(b.kod == 0, qPrintable(jmeno + b.chyby));
        QJsonObject o = json(b);
        QVERIFY2(o.value("chybyTestu").toInt(-1) == 0, qPrintable(jmeno));
        QCOMPARE(o.value("hrubeUhozy").toInt(), int(SpocitatHrubeUhozy(opis, false)));

        // From position 20 on, looks for two neighbouring letters that differ, so swapping them
        // really changes the text. A copy with no such pair is skipped.
        qsizetype p = 20;
        while (p + 1 < opis.size() && !(opis[p].isLetter() && opis[p + 1].isLetter() && opis[p] != opis[p + 1]))
            ++p;
        if (p + 1 >= opis.size())
            continue;
        std::swap(opis[p], opis[p + 1]);
        QVERIFY(writeBytes(tmp.filePath("opis.txt"), encodeCp1250(opis)));
        b = spustit({cesta, tmp.filePath("opis.txt"), "--json"});
        o = json(b);
        // p is appended to the failure message so the swapped position can be found.
        QVERIFY2(o.value("chybyTestu").toInt(-1) == 1, qPrintable(jmeno + QString::number(p)));
    }
}

void TstHodnoceni::zvlastniSoubory_data()
{
    // A device or FIFO named by mistake must end at once with a message, not
    // fill memory or wait for ever.
    QTest::addColumn<QString>("zadani"); // "fifo": a FIFO made by the test
    QTest::addColumn<QString>("opis");
    QTest::newRow("/dev/zero as the exercise") << "/dev/zero"
                                               << "opis_chyby.txt";
    QTest::newRow("/dev/urandom as the typed text") << "zadani.txt"
                                                    << "/dev/urandom";
    QTest::newRow("/dev/zero as the typed text") << "zadani.txt"
                                                 << "/dev/zero";
    QTest::newRow("FIFO as the typed text") << "zadani.txt"
                                            << "fifo";
    QTest::newRow("FIFO as the exercise") << "fifo"
                                          << "opis_chyby.txt";
    QTest::newRow("typed text over 1 MB") << "zadani.txt"
                                          << "velky";
}

void TstHodnoceni::zvlastniSoubory()
{
    QFETCH(QString, zadani);
    QFETCH(QString, opis);
    QTemporaryDir tmp;
    const QString fifo = tmp.filePath("opis.fifo");
    // Every row creates both the FIFO and the oversized file. The lambda below replaces the
    // placeholders "fifo" and "velky" with their paths and passes any other name unchanged.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
    const QString velky = tmp.filePath("velky.txt");
    // 1024 × 1024 + 1 = 1,048,577 bytes, one past 1 MiB.
    QVERIFY(writeBytes(velky, QByteArray(1024 * 1024 + 1, 'a')));
    auto cesta = [&](const QString &s) { return s == "fifo" ? fifo : s == "velky" ? velky : s; };
    const Beh b = spustit({cesta(zadani), cesta(opis)});
    // Whatever the special file is, the expected result is status 2 with "nelze přečíst" and no
    // output.
    QCOMPARE(b.kod, 2);
    QVERIFY(b.vystup.isEmpty());
    QVERIFY2(b.chyby.contains("nelze přečíst"), qPrintable(b.chyby));
}

void TstHodnoceni::vystupNelzeZapsat_data()
{
    QTest::addColumn<QStringList>("volby");
    QTest::newRow("text") << QStringList();
    QTest::newRow("JSON") << QStringList{"--json"};
    QTest::newRow("help") << QStringList{"--help"};
}

void TstHodnoceni::vystupNelzeZapsat()
{
    // A full disk must not pass for success.
    QFETCH(QStringList, volby);
    QProcess p;
    p.setWorkingDirectory(QStringLiteral(TASTRO_FIXTURES_DIR "/evaluation"));
    // Every write to /dev/full fails, so the command must notice that writing its output failed.
    p.setStandardOutputFile(QStringLiteral("/dev/full"));
    const QStringList argumenty
        = volby.contains("--help") ? volby : QStringList{"zadani.txt", "opis_chyby.txt"} + volby;
    p.start(QStringLiteral(TASTRO_HODNOCENI), argumenty);
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 2);
    const QString chyby = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(chyby.contains("nelze zapsat"), qPrintable(chyby));
}

void TstHodnoceni::slozkaTridy()
{
    // A class's folder: a row per file in name order; a file that cannot be
    // read gets a row saying why and the rest are scored (status 1); folders
    // inside are passed over.
    QTemporaryDir tmp;
    const QString zadani = QStringLiteral(TASTRO_FIXTURES_DIR "/evaluation/zadani.txt");
    const QString opisChyby = QStringLiteral(TASTRO_FIXTURES_DIR "/evaluation/opis_chyby.txt");
    const QString trida = tmp.filePath("trida");
    // The class folder holds the fixture with errors, an empty file, a FIFO, a symbolic link to
    // /dev/zero, a second copy of the fixture, and the subfolder vnorena, which must produce no
    // row.
    QVERIFY(QDir().mkpath(trida + "/vnorena"));
    QVERIFY(QFile::copy(opisChyby, trida + "/1 Adam.txt"));
    QVERIFY(writeBytes(trida + "/2 Běta.txt", QByteArray()));
    QVERIFY(::mkfifo(QFile::encodeName(trida + "/3 roura").constData(), 0644) == 0);
    QVERIFY(QFile::link("/dev/zero", trida + "/4 zarizeni"));
    QVERIFY(QFile::copy(opisChyby, trida + "/5 Cyril.txt"));

    Beh b = spustit({zadani, trida});
    // Status 1: some files could not be scored while the others were.
    QCOMPARE(b.kod, 1);
    QStringList radky = QString::fromUtf8(b.vystup).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(radky.size(), 5);
    QVERIFY2(radky[0].startsWith(QString::fromUtf8("1 Adam.txt: hrubé 42, chyby 2")), qPrintable(radky[0]));
    // The empty typed file is scored with gross 0 rather than rejected, unlike an empty exercise.
    QVERIFY2(radky[1].startsWith(QString::fromUtf8("2 Běta.txt: hrubé 0")), qPrintable(radky[1]));
    QVERIFY2(radky[2].contains("nehodnoceno") && radky[2].contains("obyčejný"), qPrintable(radky[2]));
    QVERIFY2(radky[3].contains("nehodnoceno"), qPrintable(radky[3]));
    // The fifth file is a copy of the first, so everything from the first colon on must be
    // identical.
    QCOMPARE(radky[4].mid(radky[4].indexOf(':')), radky[0].mid(radky[0].indexOf(':')));

    // CSV: UTF-8 with BOM, ";" and a header; a failed file's reason in the last column.
    b = spustit({zadani, trida, "--csv", "--norma", "zakladni"});
    QCOMPARE(b.kod, 1);
    QVERIFY(b.vystup.startsWith("\xEF\xBB\xBF"));
    // Rows end in CRLF, and the three BOM bytes are cut before decoding. The header plus five file
    // rows gives six.
    radky = QString::fromUtf8(b.vystup.mid(3)).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(radky.size(), 6);
    QVERIFY2(radky[0].startsWith(QString::fromUtf8("Soubor;Hrubé úhozy;")) && radky[0].endsWith(";Chyba"),
             qPrintable(radky[0]));
    QCOMPARE(radky[0].count(';'), radky[1].count(';'));
    // Under zakladni the row reads: 42 gross, 2 errors, and the norm's 10 : 00. Next come 2 net
    // under the default loss and 0 a minute (2 / 10), then 4,7619 % and the norm's name. Last are
    // 22 net under the norm's penalty of 10 (42 - 20), 2 a minute (22 / 10), and grade 4.
    QVERIFY2(radky[1].startsWith(
                 QString::fromUtf8("1 Adam.txt;42;2;10 : 00;2;0;4,7619;Základní zkouška;22;2;4 – neprospěl;")),
             qPrintable(radky[1]));
    // For a file that failed, the numeric columns are left empty.
    QVERIFY2(radky[3].startsWith("3 roura;;;") && radky[3].contains(QString::fromUtf8("obyčejný")),
             qPrintable(radky[3]));

    // JSON: one object per line, the file named; a failed one says why.
    b = spustit({zadani, trida, "--json"});
    QCOMPARE(b.kod, 1);
    const QList<QByteArray> objekty = b.vystup.split('\n');
    // The trailing newline leaves an empty sixth piece after the split.
    QCOMPARE(objekty.size(), 6); // five lines and the end
    const QJsonObject prvni = QJsonDocument::fromJson(objekty[0]).object();
    QCOMPARE(prvni.value("soubor").toString(), QStringLiteral("1 Adam.txt"));
    QCOMPARE(prvni.value("hrubeUhozy").toInt(), 42);
    const QJsonObject treti = QJsonDocument::fromJson(objekty[2]).object();
    QCOMPARE(treti.value("soubor").toString(), QStringLiteral("3 roura"));
    QVERIFY(treti.value("chyba").toString().contains(QString::fromUtf8("obyčejný")));
    // An object for a file that failed carries chyba and no score keys.
    QVERIFY(!treti.contains("hrubeUhozy"));

    // Every file scored: status 0.
    QVERIFY(QFile::remove(trida + "/3 roura"));
    QVERIFY(QFile::remove(trida + "/4 zarizeni"));
    // With the FIFO and the link removed, the two copies and the empty file remain, giving status
    // 0 and three rows.
    b = spustit({zadani, trida});
    QCOMPARE(b.kod, 0);
    QCOMPARE(QString::fromUtf8(b.vystup).split('\n', Qt::SkipEmptyParts).size(), 3);
}

void TstHodnoceni::normaUJednohoOpisu()
{
    // With a norm one typed text gets its verdict too, over the norm's time
    // unless --sekundy says otherwise, under the norm's penalty.
    QTemporaryDir tmp;
    const QString zadani = QStringLiteral(TASTRO_FIXTURES_DIR "/evaluation/zadani.txt");
    const QString opis = QStringLiteral(TASTRO_FIXTURES_DIR "/evaluation/opis_chyby.txt");
    Beh b = spustit({zadani, opis, "--norma=zvysena"});
    QCOMPARE(b.kod, 0);
    const QStringList radky = QString::fromUtf8(b.vystup).split('\n', Qt::SkipEmptyParts);
    // Seven lines: the six of plain text mode plus the verdict. The third line, the time, takes
    // the norm's ten minutes because no --sekundy is given.
    QCOMPARE(radky.size(), 7);
    QVERIFY2(radky[2].endsWith("10 : 00"), qPrintable(radky[2]));
    // The verdict's 2 a minute cannot come from the default loss of 20. That loss leaves 2 net
    // over ten minutes, which is 0 a minute, as the CSV row above shows. So the verdict uses the
    // norm's own penalty.
    QCOMPARE(radky[6],
             QString::fromUtf8("Zkouška se zvýšenou rychlostí: nesplněno (2 čistých úhozů/min, 4,76 % chyb)"));
    b = spustit({zadani, opis, "--norma", "zpracovani", "--sekundy", "60", "--json"});
    QCOMPARE(b.kod, 0);
    const QJsonObject n = json(b).value("norma").toObject();
    QCOMPARE(n.value("klic").toString(), QStringLiteral("zpracovani"));
    // The processing penalty of 50 gives 42 - 100 = -58, which the norm object is expected to
    // report without clamping at 0.
    QCOMPARE(n.value("cisteUhozy").toInt(), 42 - 2 * 50);
    // --sekundy 60 overrides the thirty minutes of the processing norm.
    QCOMPARE(json(b).value("dobaTestuText").toString(), QStringLiteral("1 : 00"));
}

void TstHodnoceni::zavrenaRoura()
{
    // Output into a pipe whose reader has gone: a message and status 2, not an
    // end by signal.
    QTemporaryDir tmp;
    int roura[2];
    QVERIFY(::pipe(roura) == 0);
    ::close(roura[0]);
    const QByteArray zadani = TASTRO_FIXTURES_DIR "/evaluation/zadani.txt";
    const QByteArray opis = TASTRO_FIXTURES_DIR "/evaluation/opis_chyby.txt";
    // spustitNativne is needed because the pipe's descriptor itself must become the command's
    // standard output. An end by SIGPIPE would show there as a negative kod, not 2.
    const Beh b = spustitNativne({zadani, opis}, roura[1], tmp.path());
    ::close(roura[1]);
    QCOMPARE(b.kod, 2);
    QVERIFY2(b.chyby.contains("nelze zapsat"), qPrintable(b.chyby));
}

void TstHodnoceni::jmenoMimoKodovani()
{
    // File names whose bytes are no valid UTF-8 open as the system names them
    // and score as the same files under plain names.
    QTemporaryDir tmp;
    const QByteArray slozka = QFile::encodeName(tmp.path());
    // The bytes 0xff and 0xfe are not valid UTF-8, so these names cannot pass through QString. The
    // literal is split so that "ani" is not read as more hex digits of the \xfe escape.
    const QByteArray zadani = slozka
        + "/zad\xff\xfe"
          "ani.txt";
    const QByteArray opis = slozka + "/opis\xff.txt";
    // Qt cannot name these files, so they go by their bytes at the end.
    const auto uklid = qScopeGuard([&] {
        ::unlink(zadani.constData());
        ::unlink(opis.constData());
    });
    const QByteArray textZadani = encodeCp1250(QStringLiteral("Jaro přichází."));
    const QByteArray textOpisu = encodeCp1250(QStringLiteral("Jaro prichází."));
    for (const auto &[jmeno, obsah] : {std::pair{zadani, textZadani}, std::pair{opis, textOpisu}}) {
        // O_EXCL makes creation fail if a file of that name already exists.
        const int fd = ::open(jmeno.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, obsah.constData(), size_t(obsah.size())), ssize_t(obsah.size()));
        ::close(fd);
    }
    QVERIFY(writeBytes(tmp.filePath("zadani.txt"), textZadani));
    QVERIFY(writeBytes(tmp.filePath("opis.txt"), textOpisu));
    // Reference run under plain names. One error is expected, from the missing háček in
    // "prichází".
    const Beh obycejne = spustit({tmp.filePath("zadani.txt"), tmp.filePath("opis.txt"), "--json"});
    QCOMPARE(obycejne.kod, 0);
    QCOMPARE(json(obycejne).value("chybyTestu").toInt(-1), 1);

    QTemporaryFile vystup;
    QVERIFY(vystup.open());
    // Output goes to a temporary file so its bytes can be compared exactly with the reference
    // run's output.
    const Beh b = spustitNativne({zadani, opis, "--json"}, vystup.handle(), tmp.path());
    QCOMPARE(b.kod, 0);
    vystup.seek(0);
    QCOMPARE(vystup.readAll(), obycejne.vystup);
    // A missing file of such a name is named in the message, not mistaken.
    const Beh chybi = spustitNativne({slozka + "/nic\xff.txt", opis}, vystup.handle(), tmp.path());
    QCOMPARE(chybi.kod, 2);
    QVERIFY2(chybi.chyby.contains("neexistuje"), qPrintable(chybi.chyby));
}

QTEST_GUILESS_MAIN(TstHodnoceni)
#include "tst_hodnoceni.moc"
