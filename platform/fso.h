#pragma once
// The program's file-system service. Paths may use backslashes and any spelling
// of case: every component is matched without regard to case, as on the file
// system the data folders were named for. Text is code page 1250 with CR LF.
// Failures are reported by the result (false, null, nothing) and the error
// text, never by an exception.
//
// Every file read or appended to by name must be a regular file under the size
// cap of its kind. The check is made on the open handle, and the file is opened
// without blocking, so a FIFO or a device given as a file name is refused at
// once instead of hanging or filling memory.

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

// What a file holds decides how large it may be.
enum class FileKind {
    Text,     // exercise, practice and typed texts: 1 MB
    Sound,    // wave files: 64 MB
    History,  // identity histories and test files: 256 MB
    Settings, // the settings store: 64 MB
};
qint64 sizeCap(FileKind kind);

// Whether the last component of a path may be a symbolic link.
enum class Links { Follow, Refuse };

// Removes the program's own stale temporary files from `folder`: only names
// of its own pattern (".tastro-" and 16 hexadecimal digits, ".tmp"), only
// regular files, never through a link. A file is stale when it is older than
// `stariSekund` and no process holds its lock: a writer locks its temporary
// file as it makes it and the system drops the lock when the writer ends, so
// a file another running copy is still writing stays. Gives how many went.
int uklidDocasne(const QString &folder, int stariSekund = 60);

// Why a file could not be read.
enum class ReadFailure { None, Missing, NotRegular, TooLarge, Unreadable };

// Reads a whole regular file of at most `cap` bytes. Nothing, with the reason
// in `error` (and its kind in `failure`), for a missing file, a folder, a
// FIFO, a device, a link when links are refused, a file over the cap, and a
// read error.
std::optional<QByteArray> readRegularFile(const QString &path, qint64 cap, QString *error = nullptr,
                                          Links links = Links::Follow, ReadFailure *failure = nullptr);
// The same for a path in the system's own bytes, which need not be valid in
// any text encoding (a file name as the command line gave it).
std::optional<QByteArray> readRegularFileNative(const QByteArray &nativePath, qint64 cap, QString *error = nullptr,
                                                Links links = Links::Follow, ReadFailure *failure = nullptr);

// Replaces the file whole: the bytes go to a temporary file beside it, are
// flushed to disk and renamed over the old file, so a crash leaves the old
// content or the new, never a mix. An existing target that is not a regular
// file is refused; a link is followed to its target unless links are refused.
// `mode` is the new file's permission bits; -1 keeps those of the file it
// replaces (0666 less the umask for a new file).
// Before each replacement (and each kept damaged copy) the folder is cleared of
// the program's own temporary files that a crash or a kill left there
// (uklidDocasne).
bool replaceFile(const QString &path, const QByteArray &bytes, QString *error = nullptr, int mode = -1,
                 Links links = Links::Follow);

// Keeps the bytes of a damaged file beside it before the file is mended:
// "<path>.poskozeny", or ".poskozeny.2", ".poskozeny.3" ... when earlier
// copies exist (none is ever replaced). The copy is on disk when this returns.
// Gives the copy's path, "" when it could not be made.
QString keepDamagedCopy(const QString &path, const QByteArray &bytes, QString *error = nullptr, int mode = 0600);

// Moves a damaged file aside under the names keepDamagedCopy uses
// ("<path>.poskozeny", ".poskozeny.2", ...), never replacing an earlier copy:
// the file keeps its bytes and a new one can start under its name. When
// `druhy` is given (a file that belongs to it, such as its journal), it is
// moved beside the copy as "<copy><druhy>", or deleted when it cannot be.
// Gives the copy's path, "" when the file could not be moved.
QString odlozitPoskozeny(const QString &path, const QString &druhy = QString(), QString *error = nullptr);

// What a name is, without following a link in its last component.
enum class EntryType { Missing, Regular, Folder, Link, Special, Unknown };
EntryType entryType(const QString &path, qint64 *size = nullptr);
// Makes a new empty regular file; fails when the name exists in any form (a
// link included, which is never followed). The new name is on disk when this
// returns.
bool createNewFile(const QString &path, QString *error = nullptr);
// A folder that exists and whose entries can be listed.
bool isListableFolder(const QString &path);

// An existing regular file opened for appending whole pieces. The history
// writers use it to check a file's tail and mend it before a record goes on.
class AppendFile {
public:
    // Nothing, with the reason, when the file is missing, not a regular file,
    // or a link while links are refused.
    static std::unique_ptr<AppendFile> open(const QString &path, Links links, QString *error = nullptr);
    ~AppendFile();
    AppendFile(const AppendFile &) = delete;
    AppendFile &operator=(const AppendFile &) = delete;

    QString path() const { return m_path; }
    qint64 size() const;
    // The whole present content; nothing when it is over the cap or unreadable.
    std::optional<QByteArray> readAll(qint64 cap);
    // Cuts the file to `length` bytes and flushes that to disk.
    bool truncate(qint64 length);
    // Writes the bytes at the end in one write and flushes them to disk before
    // returning. A kill can cut the piece short, never reorder it.
    bool append(const QByteArray &bytes);
    QString error() const { return m_error; }

private:
    AppendFile(int fd, const QString &path);
    bool fail(const QString &what);

    int m_fd = -1;
    QString m_path;
    QString m_error;
};

class TextStream {
public:
    enum Mode { ForReading = 1, ForWriting = 2, ForAppending = 8 };

    ~TextStream();
    TextStream(const TextStream &) = delete;
    TextStream &operator=(const TextStream &) = delete;

    bool AtEndOfStream() const;
    // The whole remaining content.
    std::optional<QString> ReadAll();
    // The next line without its line end; nothing past the end.
    std::optional<QString> ReadLine();
    // Writes the text unchanged. Written text is kept until Close, which puts
    // it into the file at once.
    bool Write(const QString &text);
    // Writes the text followed by CR LF; with no text, just the line end.
    bool WriteLine(const QString &text = QString());
    // Closes the stream. A replacing write becomes visible only here, whole,
    // and when anything failed the old content stays; an append goes on in
    // one piece, flushed to disk.
    bool Close();
    QString error() const { return m_error; }

private:
    friend class Fso;
    friend class FsoFile;
    TextStream() = default;
    bool fail(const QString &what);

    Mode m_mode = ForReading;
    QString m_path;
    QString m_text; // reading: the decoded content
    qsizetype m_pos = 0;
    QByteArray m_pending; // writing and appending: what Close puts into the file
    std::unique_ptr<AppendFile> m_append;
    bool m_failed = false;
    bool m_closed = false;
    QString m_error;
};

class FsoFile {
public:
    QString Path;
    // Length in bytes.
    qint64 Size() const;
    // Mode 1 reads, 2 replaces the content, 8 appends. Null on failure.
    // Reading refuses a file larger than the cap of `kind`.
    std::unique_ptr<TextStream> OpenAsTextStream(int mode, QString *error = nullptr,
                                                 FileKind kind = FileKind::History) const;
};

class Fso {
public:
    // The program folder defaults to the folder of the executable.
    explicit Fso(const QString &programFolder = QString());

    // The program folder, without a trailing separator.
    QString AppPath() const { return m_appPath; }
    void setAppPath(const QString &folder);

    // A path with backslashes and any spelling of case, as it is on disk. The
    // components that do not exist are kept as given.
    static QString resolve(const QString &path);
    // The program folder followed by a literal such as "\Zvuk\Klik1.wav", resolved.
    QString programPath(const QString &literal) const;

    // The folder the program writes its users' files in ("uzivatele" and the
    // start of a save): the program folder unless set apart from it, as an
    // installed copy does (platform/umisteni.h). "" follows the program folder.
    QString UserPath() const { return m_userPath.isEmpty() ? m_appPath : m_userPath; }
    void setUserPath(const QString &folder);
    // The user data folder followed by a literal such as "\uzivatele\Karel.ide", resolved.
    QString userPath(const QString &literal) const;

    bool FileExists(const QString &path) const;
    // Creates the file empty (replacing an existing one) and gives a stream
    // that writes into it.
    std::unique_ptr<TextStream> CreateTextFile(const QString &path);
    std::optional<FsoFile> GetFile(const QString &path);
    bool DeleteFile(const QString &path);

    // Whole-file helpers built on the operations above. Reading refuses a file
    // larger than the cap of `kind`.
    std::optional<QByteArray> readAllBytes(const QString &path, FileKind kind);
    std::optional<QString> readAllText(const QString &path, FileKind kind = FileKind::Text);
    bool writeAllText(const QString &path, const QString &text, Links links = Links::Follow); // atomic replace

    QString lastError() const { return m_lastError; }

private:
    QString m_appPath;
    QString m_userPath;
    QString m_lastError;
};
