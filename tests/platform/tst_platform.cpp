// File-system service, code page 1250, colour values and the scripted platform.

#include "testsupport.h"

#include "platform/codec.h"
#include "platform/qcolors.h"
#include "platform/fso.h"
#include "platform/platform.h"
#include "platform/qt_platform.h"
#include "platform/twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

class TstPlatform : public QObject {
    Q_OBJECT

private slots:
    void resolvesAnySpellingOfCase_data();
    void resolvesAnySpellingOfCase();
    void missingComponentsStayAsGiven();
    void cp1250RoundTripsEveryCzechLetter();
    void cp1250ReplacesWhatItCannotHold();
    void writesCrLfAndReadsLinesBack();
    void readLinePastTheEndFails();
    void createTextFileEmptiesAtOnce();
    void appendKeepsExistingContent();
    void replaceIsAtomicWhenTheWriteFails();
    void failuresAreReportedNotThrown();
    void colourTexts_data();
    void colourTexts();
    void filterText_data();
    void filterText();
    void twipsConvert();
    void scriptedPlatformRecordsAndAnswers();
    void realQuestionIgnoresEsc();
};

void TstPlatform::resolvesAnySpellingOfCase_data()
{
    QTest::addColumn<QString>("literal");
    QTest::newRow("as on disk") << "\\Zvuk\\Klik1.wav";
    QTest::newRow("all lower") << "\\zvuk\\klik1.wav";
    QTest::newRow("all upper") << "\\ZVUK\\KLIK1.WAV";
    QTest::newRow("mixed, forward slashes") << "/zVuK/kLiK1.Wav";
    QTest::newRow("Czech letters in a folder") << "\\ŽLUŤOUČKÝ\\Kůň.TXT";
}

void TstPlatform::resolvesAnySpellingOfCase()
{
    QFETCH(QString, literal);
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.path() + "/Zvuk/Klik1.wav", "RIFF"));
    QVERIFY(writeBytes(dir.path() + QString::fromUtf8("/žluťoučký/kůň.txt"), "x"));
    Fso fso(dir.path());
    const QString resolved = fso.programPath(literal);
    QVERIFY2(QFile::exists(resolved), qPrintable(resolved));
    QVERIFY(fso.FileExists(dir.path() + literal));
    QVERIFY(fso.GetFile(dir.path() + literal).has_value());
}

void TstPlatform::missingComponentsStayAsGiven()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("uzivatele"));
    Fso fso(dir.path());
    // The existing folder is found under another spelling, the new file keeps its own.
    QCOMPARE(fso.programPath("\\UZIVATELE\\Karel.ide"), dir.path() + "/uzivatele/Karel.ide");
    QVERIFY(!fso.FileExists(dir.path() + "\\uzivatele\\Karel.ide"));
    QVERIFY(!fso.FileExists(dir.path() + "\\uzivatele")); // a folder is not a file
}

void TstPlatform::cp1250RoundTripsEveryCzechLetter()
{
    const QString lower = QString::fromUtf8("aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž");
    const QString text = lower + lower.toUpper() + QString::fromUtf8("„uvozovky“ – … § ° × ÷");
    QVERIFY(fitsCp1250(text));
    const QByteArray bytes = encodeCp1250(text);
    QCOMPARE(bytes.size(), text.size()); // one byte a character
    QCOMPARE(decodeCp1250(bytes), text);
    // A few fixed points of the code page.
    QCOMPARE(encodeCp1250(QString::fromUtf8("ž")), QByteArray("\x9e"));
    QCOMPARE(encodeCp1250(QString::fromUtf8("Ř")), QByteArray("\xd8"));
    QCOMPARE(encodeCp1250(QString::fromUtf8("ů")), QByteArray("\xf9"));
    // Every byte decodes to something that encodes back to the same byte.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    QCOMPARE(encodeCp1250(decodeCp1250(all)), all);
}

void TstPlatform::cp1250ReplacesWhatItCannotHold()
{
    const QString text = QString::fromUtf8("a€ж😀b"); // € is in the code page, the others are not
    QVERIFY(!fitsCp1250(text));
    QCOMPARE(encodeCp1250(text), QByteArray("a\x80??b"));
}

void TstPlatform::writesCrLfAndReadsLinesBack()
{
    QTemporaryDir dir;
    Fso fso(dir.path());
    const QString path = dir.path() + "\\Test.txt";
    auto out = fso.CreateTextFile(path);
    QVERIFY(out);
    QVERIFY(out->Write(QString::fromUtf8("Žluťoučký")));
    QVERIFY(out->WriteLine());
    QVERIFY(out->WriteLine(QString::fromUtf8("kůň")));
    QVERIFY(out->Write("bez konce"));
    QVERIFY(out->Close());
    QCOMPARE(readBytes(dir.path() + "/Test.txt"), QByteArray("\x8elu\x9dou\xe8k\xfd\r\nk\xf9\xf2\r\nbez konce"));

    auto file = fso.GetFile(path);
    QVERIFY(file);
    QCOMPARE(file->Size(), qint64(25));
    auto in = file->OpenAsTextStream(TextStream::ForReading);
    QVERIFY(in);
    QCOMPARE(in->ReadLine().value(), QString::fromUtf8("Žluťoučký"));
    QCOMPARE(in->ReadAll().value(), QString::fromUtf8("kůň\r\nbez konce"));
}

void TstPlatform::readLinePastTheEndFails()
{
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.path() + "/a.txt", "jedna\r\n\r\ntri\r\n"));
    Fso fso(dir.path());
    auto in = fso.GetFile(dir.path() + "/a.txt")->OpenAsTextStream(TextStream::ForReading);
    QCOMPARE(in->ReadLine().value(), QString("jedna"));
    QCOMPARE(in->ReadLine().value(), QString(""));
    QCOMPARE(in->ReadLine().value(), QString("tri"));
    QVERIFY(in->AtEndOfStream());
    QVERIFY(!in->ReadLine().has_value());
    QVERIFY(!in->error().isEmpty());

    QVERIFY(writeBytes(dir.path() + "/empty.txt", ""));
    auto empty = fso.GetFile(dir.path() + "/empty.txt")->OpenAsTextStream(TextStream::ForReading);
    QVERIFY(!empty->ReadLine().has_value());
    QCOMPARE(fso.readAllText(dir.path() + "/empty.txt").value(), QString());
}

void TstPlatform::createTextFileEmptiesAtOnce()
{
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.path() + "/old.tst", "old content"));
    Fso fso(dir.path());
    {
        auto dropped = fso.CreateTextFile(dir.path() + "/OLD.TST");
        QVERIFY(dropped);
        QCOMPARE(readBytes(dir.path() + "/old.tst"), QByteArray());
    } // dropping the stream closes the file
    QCOMPARE(readBytes(dir.path() + "/old.tst"), QByteArray());
    QVERIFY(!QFile::exists(dir.path() + "/OLD.TST"));
}

void TstPlatform::appendKeepsExistingContent()
{
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.path() + "/h.ide", "one\r\n"));
    Fso fso(dir.path());
    auto s = fso.GetFile(dir.path() + "/H.IDE")->OpenAsTextStream(TextStream::ForAppending);
    QVERIFY(s);
    QVERIFY(s->WriteLine("two"));
    QVERIFY(s->Close());
    QCOMPARE(readBytes(dir.path() + "/h.ide"), QByteArray("one\r\ntwo\r\n"));
    // Mode 2 replaces the content.
    auto r = fso.GetFile(dir.path() + "/h.ide")->OpenAsTextStream(TextStream::ForWriting);
    QVERIFY(r->Write("new"));
    QVERIFY(r->Close());
    QCOMPARE(readBytes(dir.path() + "/h.ide"), QByteArray("new"));
}

void TstPlatform::replaceIsAtomicWhenTheWriteFails()
{
    QTemporaryDir dir;
    const QByteArray old = "the old history, whole\r\n";
    QVERIFY(writeBytes(dir.path() + "/h.ide", old));
    Fso fso(dir.path());

    // Make the write really fail: the process may not write files beyond 4 KiB.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    rlimit small = saved;
    small.rlim_cur = 4096;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    bool written = true;
    {
        auto s = fso.GetFile(dir.path() + "/h.ide")->OpenAsTextStream(TextStream::ForWriting);
        QVERIFY(s);
        s->Write(QString(100000, QLatin1Char('x')));
        written = s->Close();
    }
    const bool whole = fso.writeAllText(dir.path() + "/h.ide", QString(100000, QLatin1Char('y')));
    setrlimit(RLIMIT_FSIZE, &saved);

    QVERIFY(!written);
    QVERIFY(!whole);
    QVERIFY(!fso.lastError().isEmpty());
    QCOMPARE(readBytes(dir.path() + "/h.ide"), old);
    // No temporary file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"h.ide"});
}

void TstPlatform::failuresAreReportedNotThrown()
{
    QTemporaryDir dir;
    Fso fso(dir.path());
    QVERIFY(!fso.GetFile(dir.path() + "/nothing.txt").has_value());
    QVERIFY(!fso.DeleteFile(dir.path() + "/nothing.txt"));
    QVERIFY(!fso.readAllText(dir.path() + "/nothing.txt").has_value());
    QVERIFY(!fso.CreateTextFile(dir.path() + "/no/such/folder/x.txt"));
    QVERIFY(!fso.lastError().isEmpty());
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    QVERIFY(!fso.GetFile(dir.path() + "/folder").has_value());
    auto f = FsoFile{dir.path() + "/folder"};
    QVERIFY(!f.OpenAsTextStream(TextStream::ForReading));
    QVERIFY(!f.OpenAsTextStream(3));
    // Writing to a reading stream fails without harm.
    QVERIFY(writeBytes(dir.path() + "/r.txt", "abc"));
    auto r = fso.GetFile(dir.path() + "/r.txt")->OpenAsTextStream(TextStream::ForReading);
    QVERIFY(!r->Write("x"));
    QVERIFY(fso.DeleteFile(dir.path() + "\\R.TXT"));
    QVERIFY(!QFile::exists(dir.path() + "/r.txt"));
}

void TstPlatform::colourTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint32>("value");
    QTest::newRow("system 15, hex") << "&H8000000F" << true << qint32(-2147483633);
    QTest::newRow("system 15, decimal") << "-2147483633" << true << qint32(-2147483633);
    QTest::newRow("hex with trailing &") << "&H80000009&" << true << systemColor(9);
    QTest::newRow("lower-case hex") << "&hff" << true << qint32(255);
    QTest::newRow("black") << "0" << true << qint32(0);
    QTest::newRow("blue decimal") << "16711680" << true << qint32(0xFF0000);
    QTest::newRow("empty") << "" << false << qint32(0);
    QTest::newRow("words") << "modrá" << false << qint32(0);
    QTest::newRow("too many digits") << "&H123456789" << false << qint32(0);
    QTest::newRow("beyond 32 bits") << "4294967296" << false << qint32(0);
}

void TstPlatform::colourTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint32, value);
    const auto c = parseColorText(text);
    QCOMPARE(c.has_value(), valid);
    if (valid)
        QCOMPARE(*c, value);
}

void TstPlatform::filterText_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("qt");
    QTest::newRow("test files") << "Test soubor (*.tst)|*.tst|" << "Test soubor (*.tst)";
    QTest::newRow("no pattern in the description") << "Texty|*.txt;*.vyu|Vše|*.*" << "Texty (*.txt *.vyu);;Vše (*.*)";
}

void TstPlatform::filterText()
{
    QFETCH(QString, bar);
    QFETCH(QString, qt);
    QCOMPARE(qtFilterFromBarFilter(bar), qt);
}

void TstPlatform::twipsConvert()
{
    QCOMPARE(twipsToPx(15), 1);
    QCOMPARE(twipsToPx(9400), 627);
    QCOMPARE(twipsToPx(6600), 440);
    QCOMPARE(twipsRect(120, 1365, 1500, 30), QRect(8, 91, 100, 2));
    QCOMPARE(toQColor(systemColor(15)), QColor(0xF0, 0xF0, 0xF0));
    QCOMPARE(toQColor(0x0000FF), QColor(255, 0, 0)); // 0x00BBGGRR
    QCOMPARE(fromQColor(QColor(1, 2, 3)), qint32(0x030201));
}

void TstPlatform::scriptedPlatformRecordsAndAnswers()
{
    TestContext t;
    Platform &p = *app().platform;
    t.platform().answers.enqueue(MsgAnswer::Yes);
    QCOMPARE(p.MsgBox("Přepsat?", MsgIcon::Information, "Hláška", MsgButtons::YesNo), MsgAnswer::Yes);
    QCOMPARE(p.MsgBox("Znovu?", MsgIcon::Warning, "Přerušení", MsgButtons::YesNo), MsgAnswer::No);
    QCOMPARE(t.platform().messages.size(), 2);
    QCOMPARE(t.platform().messages[1].title, QString("Přerušení"));
    QCOMPARE(t.platform().messages[1].icon, MsgIcon::Warning);
    t.platform().setTimer(86399.5);
    t.platform().advance(1.0);
    QCOMPARE(p.Timer(), 0.5);
    QCOMPARE(p.TimeText(), QString("0:00:00"));
    QCOMPARE(p.ShowOpen("", "Test soubor (*.tst)|*.tst|", "/tmp"), QString());
    QCOMPARE(t.platform().openCalls.size(), 1);
}

void TstPlatform::realQuestionIgnoresEsc()
{
    QtPlatform p;
    bool stillOpenAfterEsc = false;
    bool stillOpenAfterClose = false;
    QTimer::singleShot(50, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QTest::keyClick(box, Qt::Key_Escape);
        stillOpenAfterEsc = box->isVisible();
        box->close();
        stillOpenAfterClose = box->isVisible();
        for (QAbstractButton *b : box->buttons())
            if (b->text() == QLatin1String("&Ne"))
                b->click();
    });
    QCOMPARE(p.MsgBox("Přepsat?", MsgIcon::None, "Přerušení", MsgButtons::YesNo), MsgAnswer::No);
    QVERIFY(stillOpenAfterEsc);
    QVERIFY(stillOpenAfterClose);
    // An OK box still closes with Esc.
    QTimer::singleShot(50, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
    QCOMPARE(p.MsgBox("Hotovo", MsgIcon::Information, "Hláška"), MsgAnswer::Ok);
}

QTEST_MAIN(TstPlatform)
#include "tst_platform.moc"
