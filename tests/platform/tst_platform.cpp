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
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace {

// Returns the permission bits of path under the mask 07777, following a link to its target as stat
// does, or -1 when stat fails.
int permissions(const QString &path)
{
    struct stat st { };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

} // namespace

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
    void staleTemporaryFilesAreCleared();
    void failuresAreReportedNotThrown();
    void specialFilesAreRefusedAtOnce_data();
    void specialFilesAreRefusedAtOnce();
    void sizeCapsByKind_data();
    void sizeCapsByKind();
    void replaceKeepsModeAndRefusesSpecialTargets();
    void damagedCopiesAreNumberedAndNeverReplaced();
    void damagedFilesMovedAsideAreNumberedToo();
    void linksAreRefusedWhereAsked();
    void colourTexts_data();
    void colourTexts();
    void filterText_data();
    void filterText();
    void twipsConvert();
    void scriptedPlatformRecordsAndAnswers();
    void realQuestionIgnoresEsc();
    void realMessageIsPlainTextOverItsOwner();
};

// Spellings of two files that the test writes in other cases, with both separators and with Czech
// capitals; each must resolve to the file on disk.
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
    // The files exist under one spelling only, and programPath, FileExists and GetFile must each
    // find them under the row's spelling.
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
    // The file itself does not exist, so FileExists is false even though its folder was found.
    QVERIFY(!fso.FileExists(dir.path() + "\\uzivatele\\Karel.ide"));
    QVERIFY(!fso.FileExists(dir.path() + "\\uzivatele")); // a folder is not a file
}

void TstPlatform::cp1250RoundTripsEveryCzechLetter()
{
    // Every Czech letter in both cases plus typographic signs the code page holds: the text must
    // fit, take one byte a character and decode back unchanged.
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
    // Each character outside the code page becomes one '?': the Cyrillic letter and the emoji give
    // two, although the emoji is two UTF-16 units.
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
    // Write adds no line end, WriteLine() alone adds CRLF and WriteLine(text) adds the text then
    // CRLF, so the three pieces are joined by CRLF with none after the last.
    QCOMPARE(readBytes(dir.path() + "/Test.txt"), QByteArray("\x8elu\x9dou\xe8k\xfd\r\nk\xf9\xf2\r\nbez konce"));

    auto file = fso.GetFile(path);
    QVERIFY(file);
    // 25 bytes: 9 letters of the first line + 2 for CRLF, 3 + 2 for the second, 9 for the last
    // with no line end.
    QCOMPARE(file->Size(), qint64(25));
    auto in = file->OpenAsTextStream(TextStream::ForReading);
    QVERIFY(in);
    // ReadLine drops the line's CRLF; ReadAll then returns the rest as it stands, the inner CRLF
    // kept.
    QCOMPARE(in->ReadLine().value(), QString::fromUtf8("Žluťoučký"));
    QCOMPARE(in->ReadAll().value(), QString::fromUtf8("kůň\r\nbez konce"));
}

void TstPlatform::readLinePastTheEndFails()
{
    QTemporaryDir dir;
    // Three lines, the middle one empty, each ended by CRLF: the final CRLF makes no fourth, empty
    // line, so the stream is at its end after "tri".
    QVERIFY(writeBytes(dir.path() + "/a.txt", "jedna\r\n\r\ntri\r\n"));
    Fso fso(dir.path());
    auto in = fso.GetFile(dir.path() + "/a.txt")->OpenAsTextStream(TextStream::ForReading);
    QCOMPARE(in->ReadLine().value(), QString("jedna"));
    QCOMPARE(in->ReadLine().value(), QString(""));
    QCOMPARE(in->ReadLine().value(), QString("tri"));
    QVERIFY(in->AtEndOfStream());
    // Reading past the end gives no value and leaves a reason in error(), rather than an empty
    // string.
    QVERIFY(!in->ReadLine().has_value());
    QVERIFY(!in->error().isEmpty());

    QVERIFY(writeBytes(dir.path() + "/empty.txt", ""));
    auto empty = fso.GetFile(dir.path() + "/empty.txt")->OpenAsTextStream(TextStream::ForReading);
    // An empty file has no first line, yet readAllText reads it as an empty text, not as a
    // failure.
    QVERIFY(!empty->ReadLine().has_value());
    QCOMPARE(fso.readAllText(dir.path() + "/empty.txt").value(), QString());
}

void TstPlatform::createTextFileEmptiesAtOnce()
{
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.path() + "/old.tst", "old content"));
    Fso fso(dir.path());
    {
        // Opened under another case, the existing file is found and emptied as the stream is
        // created, before anything is written or closed.
        auto dropped = fso.CreateTextFile(dir.path() + "/OLD.TST");
        QVERIFY(dropped);
        QCOMPARE(readBytes(dir.path() + "/old.tst"), QByteArray());
    } // dropping the stream closes the file
    QCOMPARE(readBytes(dir.path() + "/old.tst"), QByteArray());
    // No second file appears under the upper-case name.
    QVERIFY(!QFile::exists(dir.path() + "/OLD.TST"));
}

void TstPlatform::appendKeepsExistingContent()
{
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.path() + "/h.ide", "one\r\n"));
    Fso fso(dir.path());
    // Appending through the upper-case name reaches the lower-case file and keeps its old line.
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
    // 4096 bytes is far below the 100000 single-byte characters written next.
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    bool written = true;
    {
        auto s = fso.GetFile(dir.path() + "/h.ide")->OpenAsTextStream(TextStream::ForWriting);
        QVERIFY(s);
        s->Write(QString(100000, QLatin1Char('x')));
        // The stream's failure shows at Close, whose result is kept.
        written = s->Close();
    }
    // writeAllText is tried under the same limit.
    const bool whole = fso.writeAllText(dir.path() + "/h.ide", QString(100000, QLatin1Char('y')));
    // The limit is restored before any check, since a failing QVERIFY returns from the test at
    // once and would leave it in force.
    setrlimit(RLIMIT_FSIZE, &saved);

    QVERIFY(!written);
    QVERIFY(!whole);
    QVERIFY(!fso.lastError().isEmpty());
    // Both failed writes left the old content whole.
    QCOMPARE(readBytes(dir.path() + "/h.ide"), old);
    // No temporary file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"h.ide"});
}

void TstPlatform::failuresAreReportedNotThrown()
{
    QTemporaryDir dir;
    Fso fso(dir.path());
    // Each missing or impossible target gives an empty optional, a null stream or false, with a
    // reason in lastError, and nothing is thrown.
    QVERIFY(!fso.GetFile(dir.path() + "/nothing.txt").has_value());
    QVERIFY(!fso.DeleteFile(dir.path() + "/nothing.txt"));
    QVERIFY(!fso.readAllText(dir.path() + "/nothing.txt").has_value());
    QVERIFY(!fso.CreateTextFile(dir.path() + "/no/such/folder/x.txt"));
    QVERIFY(!fso.lastError().isEmpty());
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    // A folder is not a file: GetFile refuses it, and an FsoFile made for it directly cannot be
    // opened in either mode.
    QVERIFY(!fso.GetFile(dir.path() + "/folder").has_value());
    auto f = FsoFile{dir.path() + "/folder"};
    QVERIFY(!f.OpenAsTextStream(TextStream::ForReading));
    QVERIFY(!f.OpenAsTextStream(3));
    // Writing to a reading stream fails without harm.
    QVERIFY(writeBytes(dir.path() + "/r.txt", "abc"));
    auto r = fso.GetFile(dir.path() + "/r.txt")->OpenAsTextStream(TextStream::ForReading);
    // A stream opened for reading refuses a write and returns false.
    QVERIFY(!r->Write("x"));
    // DeleteFile finds r.txt under another case and with a backslash.
    QVERIFY(fso.DeleteFile(dir.path() + "\\R.TXT"));
    QVERIFY(!QFile::exists(dir.path() + "/r.txt"));
}

void TstPlatform::specialFilesAreRefusedAtOnce_data()
{
    QTest::addColumn<QString>("name"); // in the test folder, or an absolute path
    QTest::addColumn<QString>("kind"); // what the test puts there
    // The rows cover a FIFO with no writer, three character devices, links to a device and to the
    // FIFO, a folder and a missing name.
    QTest::newRow("FIFO without a writer") << "fifo.txt"
                                           << "fifo";
    QTest::newRow("/dev/zero") << "/dev/zero"
                               << "";
    QTest::newRow("/dev/urandom") << "/dev/urandom"
                                  << "";
    QTest::newRow("/dev/null") << "/dev/null"
                               << "";
    QTest::newRow("link to /dev/zero") << "zero.txt"
                                       << "link:/dev/zero";
    QTest::newRow("link to a FIFO") << "to-fifo.txt"
                                    << "link:fifo";
    QTest::newRow("folder") << "folder.txt"
                            << "folder";
    QTest::newRow("missing") << "missing.txt"
                             << "";
}

void TstPlatform::specialFilesAreRefusedAtOnce()
{
    // Each read or append must give up at once: blocking on the FIFO or
    // reading the device without end is the fault.
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QTemporaryDir dir;
    // Names starting with '/' are used as they are; the others go inside the temporary folder.
    const QString path = name.startsWith('/') ? name : dir.filePath(name);
    // The FIFO is made both for its own row and for the link to it; kind.mid(5) strips "link:" to
    // give the link's target.
    if (kind == "fifo" || kind == "link:fifo")
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("fifo.txt")).constData(), 0644) == 0);
    if (kind.startsWith("link:")) {
        const QString target = kind.mid(5) == "fifo" ? dir.filePath("fifo.txt") : kind.mid(5);
        QVERIFY(QFile::link(target, path));
    }
    if (kind == "folder")
        QVERIFY(QDir().mkpath(path));

    QString why;
    // Every reading path must refuse, each leaving a reason.
    QVERIFY(!readRegularFile(path, sizeCap(FileKind::History), &why).has_value());
    QVERIFY(!why.isEmpty());
    Fso fso(dir.path());
    QVERIFY(!fso.readAllText(path).has_value());
    QVERIFY(!fso.readAllBytes(path, FileKind::Sound).has_value());
    // The service's reason must hold the text "nelze otevřít".
    QVERIFY2(fso.lastError().contains("nelze otevřít"), qPrintable(fso.lastError()));
    QVERIFY(!FsoFile{path}.OpenAsTextStream(TextStream::ForReading));
    QVERIFY(!FsoFile{path}.OpenAsTextStream(TextStream::ForAppending));
    QVERIFY(!AppendFile::open(path, Links::Follow));
    // A replacing write never puts a file in the place of a special one.
    if (!kind.isEmpty() && !kind.startsWith("link:/dev")) {
        QVERIFY(!replaceFile(path, "x"));
        QVERIFY(!QFileInfo(path).isFile());
    }
}

void TstPlatform::sizeCapsByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("cap");
    // Caps: 1 MiB for text, 64 MiB for sound and for settings, 256 MiB for history.
    QTest::newRow("text") << int(FileKind::Text) << qint64(1 << 20);
    QTest::newRow("sound") << int(FileKind::Sound) << qint64(64) * (1 << 20);
    QTest::newRow("history") << int(FileKind::History) << qint64(256) * (1 << 20);
    QTest::newRow("settings") << int(FileKind::Settings) << qint64(64) * (1 << 20);
}

void TstPlatform::sizeCapsByKind()
{
    QFETCH(int, kind);
    QFETCH(qint64, cap);
    QCOMPARE(sizeCap(FileKind(kind)), cap);

    // A file of exactly the cap is read; one byte more is refused.
    QTemporaryDir dir;
    const QString path = dir.filePath("f.txt");
    // A 1000-byte file is read under a cap of 1000 and refused under 999, with a reason mentioning
    // "větší".
    QVERIFY(writeBytes(path, QByteArray(1000, 'a')));
    QCOMPARE(readRegularFile(path, 1000).value().size(), 1000);
    QString why;
    QVERIFY(!readRegularFile(path, 999, &why).has_value());
    QVERIFY2(why.contains("větší"), qPrintable(why));
    if (FileKind(kind) == FileKind::Text) {
        // Exercises and typed texts through the service: 1 MB.
        Fso fso(dir.path());
        // At exactly 1 MiB the text is read through the service and one byte more is refused,
        // while the same oversized file still reads as bytes under the larger history cap.
        QVERIFY(writeBytes(path, QByteArray(cap, 'a')));
        QCOMPARE(fso.readAllText(path).value().size(), cap);
        QVERIFY(writeBytes(path, QByteArray(cap + 1, 'a')));
        QVERIFY(!fso.readAllText(path).has_value());
        QVERIFY(fso.readAllBytes(path, FileKind::History).has_value());
    }
}

void TstPlatform::replaceKeepsModeAndRefusesSpecialTargets()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("h.tst");
    QVERIFY(writeBytes(path, "old"));
    // Owner read and write plus group read is mode 0640, which the replacement must keep.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QVERIFY(replaceFile(path, "new"));
    QCOMPARE(readBytes(path), QByteArray("new"));
    QCOMPARE(permissions(path), 0640);
    // An explicit mode of 0600 overrides the mode kept from the old file.
    QVERIFY(replaceFile(path, "private", nullptr, 0600));
    QCOMPARE(permissions(path), 0600);

    // Through a link the target is written and the link stays; unless links
    // are refused.
    const QString link = dir.filePath("link.tst");
    QVERIFY(QFile::link(path, link));
    // Through the link the target's content is replaced and the link stays a link; with
    // Links::Refuse the same call fails and changes nothing.
    QVERIFY(replaceFile(link, "via link"));
    QCOMPARE(readBytes(path), QByteArray("via link"));
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(!replaceFile(link, "refused", nullptr, -1, Links::Refuse));
    QCOMPARE(readBytes(path), QByteArray("via link"));

    // Nothing is left behind but the files themselves.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), (QStringList{"h.tst", "link.tst"}));
}

void TstPlatform::damagedCopiesAreNumberedAndNeverReplaced()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Tastro.conf");
    QString why;
    // Each copy takes the next free name, the bare suffix first, then .2 and .3, and the earlier
    // copies keep their content.
    QCOMPARE(keepDamagedCopy(path, "first", &why), path + ".poskozeny");
    QCOMPARE(keepDamagedCopy(path, "second", &why), path + ".poskozeny.2");
    QCOMPARE(keepDamagedCopy(path, "third", &why, 0640), path + ".poskozeny.3");
    QCOMPARE(readBytes(path + ".poskozeny"), QByteArray("first"));
    QCOMPARE(readBytes(path + ".poskozeny.2"), QByteArray("second"));
    QCOMPARE(readBytes(path + ".poskozeny.3"), QByteArray("third"));
    // Copies get mode 0600 unless a mode is passed, as 0640 is for the third.
    QCOMPARE(permissions(path + ".poskozeny"), 0600);
    QCOMPARE(permissions(path + ".poskozeny.3"), 0640);
    // Exactly three files: the damaged path itself is never created.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
    // A folder that cannot take the copy: nothing, with the reason.
    QVERIFY(keepDamagedCopy(dir.filePath("none/x.ide"), "x", &why).isEmpty());
    QVERIFY(!why.isEmpty());
}

void TstPlatform::damagedFilesMovedAsideAreNumberedToo()
{
    // A damaged file moved aside takes the next free number, with the file
    // that belongs to it beside the copy; the name is free for a new file.
    QTemporaryDir dir;
    const QString path = dir.filePath("klavesy.sqlite");
    QVERIFY(writeBytes(path + ".poskozeny", "earlier copy"));
    QVERIFY(writeBytes(path, "damaged"));
    QVERIFY(writeBytes(path + "-journal", "its journal"));
    QString why;
    // With .poskozeny taken, the file moves to .poskozeny.2, and its -journal file moves beside it
    // under that name plus the suffix.
    QCOMPARE(odlozitPoskozeny(path, "-journal", &why), path + ".poskozeny.2");
    QCOMPARE(readBytes(path + ".poskozeny"), QByteArray("earlier copy"));
    QCOMPARE(readBytes(path + ".poskozeny.2"), QByteArray("damaged"));
    QCOMPARE(readBytes(path + ".poskozeny.2-journal"), QByteArray("its journal"));
    QVERIFY(!QFile::exists(path));
    QVERIFY(!QFile::exists(path + "-journal"));
    // Without the file that belongs to it, and without any file.
    QVERIFY(writeBytes(path, "damaged again"));
    // A file with no -journal beside it moves alone to .poskozeny.3.
    QCOMPARE(odlozitPoskozeny(path, "-journal", &why), path + ".poskozeny.3");
    QCOMPARE(readBytes(path + ".poskozeny.3"), QByteArray("damaged again"));
    QVERIFY(!QFile::exists(path + ".poskozeny.3-journal"));
    // Nothing is left at the path now, so the call gives an empty name and a reason.
    QVERIFY(odlozitPoskozeny(path, QString(), &why).isEmpty());
    QVERIFY(!why.isEmpty());
}

void TstPlatform::linksAreRefusedWhereAsked()
{
    QTemporaryDir dir;
    const QString elsewhere = dir.filePath("elsewhere.txt");
    QVERIFY(writeBytes(elsewhere, "someone else's data"));
    const QString link = dir.filePath("Bob.ide");
    QVERIFY(QFile::link(elsewhere, link));
    // entryType does not follow the link: the link is Link while the file it points to is Regular.
    QCOMPARE(entryType(link), EntryType::Link);
    QCOMPARE(entryType(elsewhere), EntryType::Regular);
    QCOMPARE(entryType(dir.filePath("none")), EntryType::Missing);
    QCOMPARE(entryType(dir.path()), EntryType::Folder);

    QString why;
    // With Links::Refuse, appending, reading and creating through the link all fail, and the
    // refusal reason mentions "odkaz".
    QVERIFY(!AppendFile::open(link, Links::Refuse, &why));
    QVERIFY2(why.contains("odkaz"), qPrintable(why));
    QVERIFY(!readRegularFile(link, 1000, nullptr, Links::Refuse).has_value());
    QVERIFY(!createNewFile(link));
    // A dangling link is not followed to make a file at its target either.
    const QString dangling = dir.filePath("Eva.ide");
    // The link names a file that does not exist yet; createNewFile must fail rather than make it,
    // and the other file keeps its content.
    QVERIFY(QFile::link(dir.filePath("made-through-link.txt"), dangling));
    QVERIFY(!createNewFile(dangling));
    QVERIFY(!QFile::exists(dir.filePath("made-through-link.txt")));
    QCOMPARE(readBytes(elsewhere), QByteArray("someone else's data"));

    // createNewFile makes an empty file only where none exists; a second call on the same name
    // fails.
    QVERIFY(createNewFile(dir.filePath("new.ide")));
    QCOMPARE(QFileInfo(dir.filePath("new.ide")).size(), 0);
    QVERIFY(!createNewFile(dir.filePath("new.ide")));
    // isListableFolder holds for the folder only, not for a file or a missing name.
    QVERIFY(isListableFolder(dir.path()));
    QVERIFY(!isListableFolder(dir.filePath("new.ide")));
    QVERIFY(!isListableFolder(dir.filePath("none")));
}

void TstPlatform::colourTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint32>("value");
    // 0x8000000F is 2147483663 unsigned; as a signed 32-bit value, less 2^32, it is -2147483633,
    // the same as the decimal row.
    QTest::newRow("system 15, hex") << "&H8000000F" << true << qint32(-2147483633);
    QTest::newRow("system 15, decimal") << "-2147483633" << true << qint32(-2147483633);
    // A trailing & after the hex digits is accepted.
    QTest::newRow("hex with trailing &") << "&H80000009&" << true << systemColor(9);
    QTest::newRow("lower-case hex") << "&hff" << true << qint32(255);
    QTest::newRow("black") << "0" << true << qint32(0);
    QTest::newRow("blue decimal") << "16711680" << true << qint32(0xFF0000);
    QTest::newRow("empty") << "" << false << qint32(0);
    QTest::newRow("words") << "modrá" << false << qint32(0);
    // Nine hex digits cannot fit 32 bits, and 4294967296 is 2^32, one past the unsigned range, so
    // both are refused.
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
    // Bar-separated pairs of description and pattern become Qt's ;;-separated form, and a trailing
    // bar adds no empty filter.
    QTest::newRow("test files") << "Test soubor (*.tst)|*.tst|"
                                << "Test soubor (*.tst)";
    // When the description lacks its pattern, the pattern is added in brackets with each ; turned
    // into a space.
    QTest::newRow("no pattern in the description") << "Texty|*.txt;*.vyu|Vše|*.*"
                                                   << "Texty (*.txt *.vyu);;Vše (*.*)";
}

void TstPlatform::filterText()
{
    QFETCH(QString, bar);
    QFETCH(QString, qt);
    QCOMPARE(qtFilterFromBarFilter(bar), qt);
}

void TstPlatform::twipsConvert()
{
    // One pixel per 15 twips with rounding: 9400/15 = 626.67 gives 627, 6600/15 gives 440, and the
    // rectangle's four values divide the same way (120 to 8, 1365 to 91, 1500 to 100, 30 to 2).
    QCOMPARE(twipsToPx(15), 1);
    QCOMPARE(twipsToPx(9400), 627);
    QCOMPARE(twipsToPx(6600), 440);
    QCOMPARE(twipsRect(120, 1365, 1500, 30), QRect(8, 91, 100, 2));
    QCOMPARE(toQColor(systemColor(15)), QColor(0xF0, 0xF0, 0xF0));
    // The low byte is red: 0x0000FF is pure red, and QColor(1, 2, 3) packs to 0x030201.
    QCOMPARE(toQColor(0x0000FF), QColor(255, 0, 0)); // 0x00BBGGRR
    QCOMPARE(fromQColor(QColor(1, 2, 3)), qint32(0x030201));
}

void TstPlatform::scriptedPlatformRecordsAndAnswers()
{
    TestContext t;
    Platform &p = *app().platform;
    // One Yes is queued; the first box takes it, the second finds the queue empty and is expected
    // to answer No, and both boxes are recorded.
    t.platform().answers.enqueue(MsgAnswer::Yes);
    QCOMPARE(p.MsgBox("Přepsat?", MsgIcon::Information, "Hláška", MsgButtons::YesNo), MsgAnswer::Yes);
    QCOMPARE(p.MsgBox("Znovu?", MsgIcon::Warning, "Přerušení", MsgButtons::YesNo), MsgAnswer::No);
    QCOMPARE(t.platform().messages.size(), 2);
    QCOMPARE(t.platform().messages[1].title, QString("Přerušení"));
    QCOMPARE(t.platform().messages[1].icon, MsgIcon::Warning);
    // The timer wraps at a day of 86400 seconds: 86399.5 + 1.0 gives 0.5, shown as 0:00:00.
    t.platform().setTimer(86399.5);
    t.platform().advance(1.0);
    QCOMPARE(p.Timer(), 0.5);
    QCOMPARE(p.TimeText(), QString("0:00:00"));
    // The open dialog answers an empty name, and the call is recorded.
    QCOMPARE(p.ShowOpen("", "Test soubor (*.tst)|*.tst|", "/tmp"), QString());
    QCOMPARE(t.platform().openCalls.size(), 1);
}

void TstPlatform::realQuestionIgnoresEsc()
{
    QtPlatform p;
    bool stillOpenAfterEsc = false;
    bool stillOpenAfterClose = false;
    // The timer fires inside the modal box's event loop; Esc and close() must both leave the
    // Yes/No box open, so it is ended by clicking the button labelled "&Ne".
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

void TstPlatform::realMessageIsPlainTextOverItsOwner()
{
    QtPlatform p;
    QWidget owner;
    owner.setObjectName("owner");
    owner.show();
    p.setMessageOwner(&owner);
    QString text;
    Qt::TextFormat format = Qt::RichText;
    QWidget *parent = nullptr;
    // Reads the box's text, format and parent while it is open, then closes it so that MsgBox
    // returns.
    QTimer::singleShot(50, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        text = box->text();
        format = box->textFormat();
        parent = box->parentWidget();
        box->close();
    });
    // A file named with tags shows as it is named.
    const QString message = "Text testu \"<b>tučně</b> &amp; <i>x</i>\" nelze načíst.";
    p.MsgBox(message, MsgIcon::Error, "Přerušení");
    QCOMPARE(text, message);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(parent, &owner);
    // Without an owner the box has the active window as its parent, as before.
    {
        // The scope sets the owner to nullptr for its lifetime and puts the previous owner back
        // when it ends.
        const MessageOwnerScope scope(p, nullptr);
        QCOMPARE(p.messageOwner(), nullptr);
    }
    QCOMPARE(p.messageOwner(), &owner);
}

void TstPlatform::staleTemporaryFilesAreCleared()
{
    // Temporary files a kill left behind go at the next replacement in their
    // folder; a file another copy is still writing (locked), a fresh one,
    // links, folders and other names stay.
    QTemporaryDir dir;
    const QString d = dir.path();
    // Writes a file and sets its access and modification times an hour back, so that it counts as
    // old.
    const auto stary = [&](const QString &jmeno) {
        const QString cesta = d + QLatin1Char('/') + jmeno;
        QVERIFY(writeBytes(cesta, "kopie"));
        utimbuf pred{std::time(nullptr) - 3600, std::time(nullptr) - 3600};
        QVERIFY(::utime(QFile::encodeName(cesta).constData(), &pred) == 0);
    };
    stary(QStringLiteral(".tastro-0123456789abcdef.tmp"));
    stary(QStringLiteral(".tastro-fedcba9876543210.tmp"));
    stary(QStringLiteral(".tastro-0000000000000001.tmp")); // locked below
    // Written now, so it is fresh and must stay.
    QVERIFY(writeBytes(d + QStringLiteral("/.tastro-0000000000000002.tmp"), "právě se píše"));
    // A name without sixteen hex digits, another .tmp name, a folder and a link under the
    // temporary pattern must all stay, and the link's target cil keeps its content.
    stary(QStringLiteral(".tastro-notahexnumber.tmp"));
    stary(QStringLiteral("Tastro.conf.tmp"));
    QVERIFY(QDir(d).mkdir(QStringLiteral(".tastro-0000000000000003.tmp")));
    stary(QStringLiteral("cil"));
    QVERIFY(QFile::link(d + QStringLiteral("/cil"), d + QStringLiteral("/.tastro-0000000000000004.tmp")));
    // An exclusive flock stands for another copy still writing: the locked old file must survive
    // the replacement.
    const int zamcen = ::open(QFile::encodeName(d + QStringLiteral("/.tastro-0000000000000001.tmp")).constData(),
                              O_RDONLY | O_CLOEXEC);
    QVERIFY(zamcen >= 0);
    QVERIFY(::flock(zamcen, LOCK_EX) == 0);

    // Only the two old, unlocked files named with sixteen hex digits are gone after this
    // replacement.
    QVERIFY(replaceFile(d + QStringLiteral("/Tastro.conf"), "[Moznosti]\n"));
    const QStringList zbylo
        = QDir(d).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    QCOMPARE(zbylo,
             (QStringList{".tastro-0000000000000001.tmp", ".tastro-0000000000000002.tmp",
                          ".tastro-0000000000000003.tmp", ".tastro-0000000000000004.tmp", ".tastro-notahexnumber.tmp",
                          "Tastro.conf", "Tastro.conf.tmp", "cil"}));
    QCOMPARE(readBytes(d + QStringLiteral("/cil")), QByteArray("kopie"));
    // Once its writer has gone, a locked file goes at the next replacement.
    ::close(zamcen);
    QVERIFY(replaceFile(d + QStringLiteral("/Tastro.conf"), "[Moznosti]\n"));
    QVERIFY(!QFileInfo::exists(d + QStringLiteral("/.tastro-0000000000000001.tmp")));
}

QTEST_MAIN(TstPlatform)
#include "tst_platform.moc"
