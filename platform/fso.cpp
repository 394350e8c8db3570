/*
 * Gives the program POSIX file access for paths written with backslashes and in any case. Fso and
 * FsoFile first map such a path to its spelling on disk with resolve, then call the free functions
 * here, and keep the error text in m_lastError. Reads open a regular file without blocking, check
 * it on the handle and read it whole under a size cap. A replacing write goes to an exclusively
 * created, locked temporary file beside the target, which is flushed and then renamed over it;
 * stale temporary files are cleared first by probing their locks. TextStream decodes a whole file
 * when opened for reading, and collects writes until Close, which hands them to replaceFile or
 * AppendFile.
 */
#include "fso.h"

#include "codec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// --- path resolution -------------------------------------------------------

QString Fso::resolve(const QString &input)
{
    QString path = input;
    // Backslashes become slashes first, so a path written with backslashes splits into components
    // like any other.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.isEmpty())
        return path;
    // A path that exists as written is returned at once, with no folder listings.
    if (QFileInfo::exists(path))
        return path;

    const bool absolute = path.startsWith(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    // Once a component is not found, searching stops and every later component is appended as
    // given, since nothing can exist below a missing folder.
    bool searching = true;
    for (const QString &part : parts) {
        QString name = part;
        // "." and ".." are appended unchanged and never matched against a listing.
        if (searching && part != QLatin1String(".") && part != QLatin1String("..")) {
            const QString dirPath = current.isEmpty() ? QStringLiteral(".") : current;
            const QString direct = current.isEmpty() || current.endsWith(QLatin1Char('/'))
                ? current + part
                : current + QLatin1Char('/') + part;
            // The exact spelling is tried first; the folder is listed only when it does not exist.
            if (!QFileInfo::exists(direct)) {
                QDir dir(dirPath);
                const QStringList entries
                    = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
                bool found = false;
                // The first case-insensitive match in the listing's name order wins; hidden and
                // system entries count too.
                for (const QString &e : entries) {
                    if (QString::compare(e, part, Qt::CaseInsensitive) == 0) {
                        name = e;
                        found = true;
                        break;
                    }
                }
                if (!found)
                    searching = false;
            }
        }
        // Example: "\Data\klik.WAV" becomes "/Data/klik.WAV", current starts as "/"; with only
        // "/data/Klik.wav" on disk the result is "/data/Klik.wav".
        if (current.isEmpty())
            current = name;
        else if (current.endsWith(QLatin1Char('/')))
            current += name;
        else
            current += QLatin1Char('/') + name;
    }
    // The split dropped a trailing separator, so it is put back to keep a folder path a folder
    // path.
    if (path.endsWith(QLatin1Char('/')) && !current.endsWith(QLatin1Char('/')))
        current += QLatin1Char('/');
    return current;
}

// --- low-level helpers -------------------------------------------------------------

namespace {

QString reason(int err)
{
    // The system's message for the error number, decoded from the local 8-bit encoding.
    return QString::fromLocal8Bit(std::strerror(err));
}

QString mb(qint64 bytes)
{
    // Whole megabytes rounded down: 1048576 gives "1", 1500000 also gives "1".
    return QString::number(bytes / (1024 * 1024));
}

int openNoIntr(const QByteArray &path, int flags, int mode = 0)
{
    int fd;
    // An open interrupted by a signal is retried; `mode` matters only when O_CREAT is among the
    // flags.
    do {
        fd = ::open(path.constData(), flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Writes everything, going on after short writes and interruptions.
bool writeAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A write of zero bytes would loop forever, so it fails with EIO.
        if (n == 0) {
            errno = EIO;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// Flushes a folder's entries, so a rename or a new name survives a crash.
void syncFolder(const QString &folder)
{
    // O_DIRECTORY refuses a name that is not a folder; an open or fsync failure is ignored, so
    // this flush is best effort only.
    const int fd = openNoIntr(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// What is wrong with an entry that should be a regular file; "" when nothing.
QString notRegular(const struct stat &st)
{
    if (S_ISREG(st.st_mode))
        return QString();
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("je to složka, ne soubor");
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("je to symbolický odkaz");
    return QStringLiteral("není to obyčejný soubor");
}

// Opens an existing regular file without blocking on a FIFO or a device: a
// look at the entry first (a special file is never opened at all), then the
// open handle is checked, which closes the race with a swapped entry. The
// descriptor is left blocking, as for any file. -1 with the reason otherwise.
int openRegular(const QByteArray &native, int flags, Links links, QString *why, struct stat *out = nullptr,
                ReadFailure *failure = nullptr)
{
    ReadFailure ignored;
    ReadFailure &kind = failure ? *failure : ignored;
    // Unreadable is the default, so any failure not given a more specific kind reports it.
    kind = ReadFailure::Unreadable;
    struct stat st { };
    // With links refused, lstat sees the link itself, which notRegular then rejects.
    const int looked = links == Links::Refuse ? ::lstat(native.constData(), &st) : ::stat(native.constData(), &st);
    if (looked != 0) {
        // ENOTDIR means a folder in the path is a file, so the name cannot exist either.
        if (errno == ENOENT || errno == ENOTDIR)
            kind = ReadFailure::Missing;
        *why = errno == ENOENT ? QStringLiteral("soubor neexistuje") : reason(errno);
        return -1;
    }
    if (const QString bad = notRegular(st); !bad.isEmpty()) {
        kind = ReadFailure::NotRegular;
        *why = bad;
        return -1;
    }
    // O_NONBLOCK keeps the open from waiting on a FIFO put in place after the stat; O_NOCTTY keeps
    // a terminal from becoming the controlling one.
    flags |= O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    // O_NOFOLLOW makes the open fail with ELOOP when a link replaced the entry after lstat.
    if (links == Links::Refuse)
        flags |= O_NOFOLLOW;
    const int fd = openNoIntr(native, flags);
    if (fd < 0) {
        *why = errno == ELOOP && links == Links::Refuse ? QStringLiteral("je to symbolický odkaz") : reason(errno);
        return -1;
    }
    // The handle is what gets read, so its own fstat decides. When fstat itself fails, st still
    // holds the earlier regular entry and the reason comes from errno.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (!notRegular(st).isEmpty())
            kind = ReadFailure::NotRegular;
        *why = notRegular(st).isEmpty() ? reason(errno) : notRegular(st);
        ::close(fd);
        return -1;
    }
    // Non-blocking was only for the open; it is cleared so later reads and writes behave as usual.
    const int fl = ::fcntl(fd, F_GETFL);
    if (fl < 0 || ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) < 0) {
        *why = reason(errno);
        ::close(fd);
        return -1;
    }
    if (out)
        *out = st;
    return fd;
}

// Reads from `offset` to the end; nothing when there is more than `cap`.
std::optional<QByteArray> readToEnd(int fd, qint64 cap, qint64 expected, QString *why)
{
    QByteArray bytes;
    // The size from fstat, clamped to 0..cap, so a huge reported size never reserves more than cap
    // plus one byte.
    bytes.reserve(qsizetype(qBound<qint64>(0, expected, cap)) + 1);
    char buffer[65536];
    qint64 offset = 0;
    for (;;) {
        // pread from byte 0 on a local offset, independent of the descriptor's position.
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, off_t(offset));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *why = reason(errno);
            return std::nullopt;
        }
        if (n == 0)
            break;
        offset += n;
        // The cap is checked on bytes actually read, so a file that grew after fstat is still
        // refused: with a 1 MB cap, the read that brings the total past 1048576 bytes fails.
        if (offset > cap) {
            *why = QStringLiteral("soubor je větší než %1 MB").arg(mb(cap));
            return std::nullopt;
        }
        bytes.append(buffer, n);
    }
    return bytes;
}

void setError(QString *error, const QString &text)
{
    // A null error pointer means the caller wants no text.
    if (error)
        *error = text;
}

} // namespace

qint64 sizeCap(FileKind kind)
{
    constexpr qint64 MB = 1024 * 1024;
    switch (kind) {
    case FileKind::Text:
        return 1 * MB;
    case FileKind::Sound:
        return 64 * MB;
    case FileKind::History:
        return 256 * MB;
    case FileKind::Settings:
        return 64 * MB;
    }
    // Reached only by a value outside the enumerators; it gets the smallest cap.
    return 1 * MB;
}

std::optional<QByteArray> readRegularFile(const QString &path, qint64 cap, QString *error, Links links,
                                          ReadFailure *failure)
{
    // encodeName turns the path into the file system's own bytes.
    return readRegularFileNative(QFile::encodeName(path), cap, error, links, failure);
}

std::optional<QByteArray> readRegularFileNative(const QByteArray &nativePath, qint64 cap, QString *error, Links links,
                                                ReadFailure *failure)
{
    QString why;
    struct stat st { };
    ReadFailure kind = ReadFailure::None;
    const int fd = openRegular(nativePath, O_RDONLY, links, &why, &st, &kind);
    if (fd < 0) {
        setError(error, why);
        if (failure)
            *failure = kind;
        return std::nullopt;
    }
    std::optional<QByteArray> bytes;
    kind = ReadFailure::Unreadable;
    // The size from fstat refuses a file over the cap before any read: a 2 MB text file against
    // the 1 MB Text cap fails here at once.
    if (st.st_size > cap) {
        why = QStringLiteral("soubor je větší než %1 MB").arg(mb(cap));
        kind = ReadFailure::TooLarge;
    } else {
        bytes = readToEnd(fd, cap, st.st_size, &why);
        // A file that grew past the cap while it was read.
        if (!bytes && why.startsWith(QStringLiteral("soubor je větší")))
            kind = ReadFailure::TooLarge;
    }
    ::close(fd);
    if (!bytes)
        setError(error, why);
    if (failure)
        *failure = bytes ? ReadFailure::None : kind;
    return bytes;
}

namespace {

// The program's own temporary files: ".tastro-" and 16 hexadecimal digits.
bool jmenoDocasneho(const char *jmeno)
{
    static constexpr char kZacatek[] = ".tastro-";
    static constexpr char kKonec[] = ".tmp";
    // The prefix check comes first; each hex check stops at the first non-hex byte, the terminator
    // included, so a short name is never read past its end.
    if (std::strncmp(jmeno, kZacatek, sizeof kZacatek - 1) != 0)
        return false;
    const char *hex = jmeno + sizeof kZacatek - 1;
    for (int i = 0; i < 16; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(hex[i])))
            return false;
    // strcmp rather than a prefix check, so nothing may follow ".tmp".
    return std::strcmp(hex + 16, kKonec) == 0;
}

// A new temporary file in `folder`, created exclusively and locked at once:
// the lock, which the system drops when the writer dies, tells a file being
// written from one left by a crash.
int novyDocasny(const QString &folder, int mode, QString &temp)
{
    int fd = -1;
    // Up to 100 random names; a taken name (EEXIST) tries the next, any other error stops at once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // 64 random bits printed as 16 hexadecimal digits padded with zeros, the pattern
        // jmenoDocasneho accepts.
        temp = folder
            + QStringLiteral("/.tastro-%1.tmp").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        // O_EXCL with O_NOFOLLOW means an existing entry or a link under the name is never reused.
        fd = openNoIntr(QFile::encodeName(temp), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                        mode >= 0 ? mode : 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    // The lock's result is not checked; a cleaner skips files younger than its age limit, so the
    // brand-new file is not contested.
    if (fd >= 0)
        ::flock(fd, LOCK_EX);
    return fd;
}

} // namespace

int uklidDocasne(const QString &folder, int stariSekund)
{
    const QByteArray nativeFolder = QFile::encodeName(folder);
    DIR *d = ::opendir(nativeFolder.constData());
    // A folder that cannot be opened counts as nothing removed.
    if (!d)
        return 0;
    // fstatat, openat and unlinkat all act relative to this handle, so each works in the same
    // opened folder.
    const int dirFd = ::dirfd(d);
    const std::time_t ted = std::time(nullptr);
    int uklizeno = 0;
    while (const dirent *e = ::readdir(d)) {
        if (!jmenoDocasneho(e->d_name))
            continue;
        // Only a regular file, never through a link, and not a new one: a
        // writer locks its file the moment it makes it.
        struct stat st { };
        // Age comes from the modification time: with stariSekund 60, a file last written 30
        // seconds ago is kept.
        if (::fstatat(dirFd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)
            || ted - st.st_mtime < stariSekund)
            continue;
        // O_NONBLOCK keeps this open from waiting, even if the entry changed since the look.
        const int fd = ::openat(dirFd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat otevreny { };
        // Another running copy still writing holds the lock: its file stays.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &otevreny) == 0 && otevreny.st_ino == st.st_ino
            && otevreny.st_dev == st.st_dev && ::unlinkat(dirFd, e->d_name, 0) == 0)
            ++uklizeno;
        ::close(fd);
    }
    ::closedir(d);
    return uklizeno;
}

bool replaceFile(const QString &path, const QByteArray &bytes, QString *error, int mode, Links links)
{
    QString target = path;
    struct stat st { };
    // lstat, so a link at the path is seen as a link and not as its target.
    bool exists = ::lstat(QFile::encodeName(target).constData(), &st) == 0;
    if (exists && S_ISLNK(st.st_mode)) {
        if (links == Links::Refuse) {
            setError(error, QStringLiteral("je to symbolický odkaz"));
            return false;
        }
        // The link stays; its target gets the new content.
        target = QFileInfo(path).canonicalFilePath();
        if (target.isEmpty()) {
            setError(error, QStringLiteral("odkaz nevede k žádnému souboru"));
            return false;
        }
        exists = ::stat(QFile::encodeName(target).constData(), &st) == 0;
    }
    // A target that does not exist is allowed: the rename creates it.
    if (exists && !S_ISREG(st.st_mode)) {
        setError(error, notRegular(st));
        return false;
    }

    // The temporary file sits in the target's own folder, so the rename stays within one file
    // system.
    const QString folder = QFileInfo(target).absolutePath();
    // What a crash left here before is cleared first.
    uklidDocasne(folder);
    QString temp;
    const int fd = novyDocasny(folder, mode, temp);
    if (fd < 0) {
        setError(error, reason(errno));
        return false;
    }
    const QByteArray nativeTemp = QFile::encodeName(temp);
    auto failed = [&](int err) {
        ::close(fd);
        ::unlink(nativeTemp.constData());
        setError(error, reason(err));
        return false;
    };
    // The umask may have narrowed the bits asked for; a replaced file keeps its own.
    if (mode >= 0 ? ::fchmod(fd, mode_t(mode)) != 0 : exists && ::fchmod(fd, st.st_mode & 07777) != 0)
        return failed(errno);
    // The data is on disk before the rename, so the new name never points at unwritten bytes.
    if (!writeAll(fd, bytes.constData(), bytes.size()) || ::fsync(fd) != 0)
        return failed(errno);
    // close can report a deferred write error, so it is checked too.
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(nativeTemp.constData());
        setError(error, reason(err));
        return false;
    }
    // rename swaps the name atomically; when the path was a link, only the link's target is
    // replaced and the link stays.
    if (::rename(nativeTemp.constData(), QFile::encodeName(target).constData()) != 0) {
        const int err = errno;
        ::unlink(nativeTemp.constData());
        setError(error, reason(err));
        return false;
    }
    // The rename itself is flushed, so the new name survives a crash.
    syncFolder(folder);
    return true;
}

QString keepDamagedCopy(const QString &path, const QByteArray &bytes, QString *error, int mode)
{
    const QString folder = QFileInfo(path).absolutePath();
    uklidDocasne(folder);
    QString temp;
    const int fd = novyDocasny(folder, mode, temp);
    const QByteArray nativeTemp = QFile::encodeName(temp);
    if (fd < 0) {
        setError(error, reason(errno));
        return QString();
    }
    // Whole before it gets its name: a copy cut short by a crash is never
    // taken for the original.
    if (!writeAll(fd, bytes.constData(), bytes.size()) || ::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlink(nativeTemp.constData());
        setError(error, reason(err));
        return QString();
    }
    ::close(fd);
    // Up to 9999 names: ".poskozeny" and ".poskozeny.2" taken makes the third try ".poskozeny.3".
    for (int n = 1; n <= 9999; ++n) {
        const QString copy = path + QStringLiteral(".poskozeny") + (n == 1 ? QString() : QStringLiteral(".%1").arg(n));
        // A link never replaces an existing name.
        if (::link(nativeTemp.constData(), QFile::encodeName(copy).constData()) == 0) {
            ::unlink(nativeTemp.constData());
            syncFolder(folder);
            return copy;
        }
        if (errno != EEXIST)
            break;
    }
    // After all names are taken, errno is EEXIST from the last link.
    const int err = errno;
    ::unlink(nativeTemp.constData());
    setError(error, reason(err));
    return QString();
}

namespace {

// Renames without replacing an existing name: -1 with EEXIST when `to` exists.
int prejmenovatBezNahrady(const QByteArray &from, const QByteArray &to)
{
    // RENAME_NOREPLACE fails with EEXIST atomically when `to` exists.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // These errors mean the flag itself is unsupported; any other failure, EEXIST included, goes
    // back to the caller.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return -1;
    // A file system without the flag: a second name, then the first goes.
    if (::link(from.constData(), to.constData()) != 0)
        return -1;
    ::unlink(from.constData());
    return 0;
}

} // namespace

QString odlozitPoskozeny(const QString &path, const QString &druhy, QString *error)
{
    const QByteArray nativ = QFile::encodeName(path);
    for (int n = 1; n <= 9999; ++n) {
        const QString copy = path + QStringLiteral(".poskozeny") + (n == 1 ? QString() : QStringLiteral(".%1").arg(n));
        if (prejmenovatBezNahrady(nativ, QFile::encodeName(copy)) == 0) {
            // Example: path "X" with druhy ".j" moves "X.j" to "X.poskozeny.j", or to
            // "X.poskozeny.2.j" when the copy got the second name.
            if (!druhy.isEmpty()) {
                const QByteArray jeho = QFile::encodeName(path + druhy);
                // A companion that cannot be moved is deleted, so it is not left paired with a new
                // file under the old name.
                if (entryType(path + druhy) != EntryType::Missing
                    && prejmenovatBezNahrady(jeho, QFile::encodeName(copy + druhy)) != 0)
                    ::unlink(jeho.constData());
            }
            syncFolder(QFileInfo(path).absolutePath());
            return copy;
        }
        if (errno != EEXIST)
            break;
    }
    // errno is from the last failed rename attempt.
    setError(error, reason(errno));
    return QString();
}

EntryType entryType(const QString &path, qint64 *size)
{
    struct stat st { };
    // ENOENT or ENOTDIR means nothing is there; any other failure leaves the kind unknown.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? EntryType::Missing : EntryType::Unknown;
    // Set only when lstat worked; for a link it is the link's own size.
    if (size)
        *size = st.st_size;
    if (S_ISREG(st.st_mode))
        return EntryType::Regular;
    if (S_ISDIR(st.st_mode))
        return EntryType::Folder;
    if (S_ISLNK(st.st_mode))
        return EntryType::Link;
    return EntryType::Special;
}

bool createNewFile(const QString &path, QString *error)
{
    // O_EXCL with O_NOFOLLOW fails with EEXIST for any existing name, a dangling link included.
    const int fd = openNoIntr(QFile::encodeName(path), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        setError(error, errno == EEXIST ? QStringLiteral("soubor tohoto jména už existuje") : reason(errno));
        return false;
    }
    ::close(fd);
    syncFolder(QFileInfo(path).absolutePath());
    return true;
}

bool isListableFolder(const QString &path)
{
    DIR *dir = ::opendir(QFile::encodeName(path).constData());
    if (!dir)
        return false;
    // errno is cleared so an empty folder (nullptr, errno 0) can be told from a read error
    // (nullptr, errno set).
    errno = 0;
    const bool readable = ::readdir(dir) != nullptr || errno == 0;
    ::closedir(dir);
    return readable;
}

// --- AppendFile -------------------------------------------------------------------

AppendFile::AppendFile(int fd, const QString &path)
    : m_fd(fd)
    , m_path(path)
{
}

AppendFile::~AppendFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::unique_ptr<AppendFile> AppendFile::open(const QString &path, Links links, QString *error)
{
    QString why;
    // O_APPEND puts every write at the current end; O_RDWR also allows readAll and truncate on the
    // same handle.
    const int fd = openRegular(QFile::encodeName(path), O_RDWR | O_APPEND, links, &why);
    if (fd < 0) {
        setError(error, why);
        return nullptr;
    }
    // The constructor is private, so the object is made with new here.
    return std::unique_ptr<AppendFile>(new AppendFile(fd, path));
}

bool AppendFile::fail(const QString &what)
{
    m_error = what;
    return false;
}

qint64 AppendFile::size() const
{
    struct stat st { };
    // -1 when fstat fails; readAll then passes it on and readToEnd clamps it to 0.
    return ::fstat(m_fd, &st) == 0 ? qint64(st.st_size) : -1;
}

std::optional<QByteArray> AppendFile::readAll(qint64 cap)
{
    QString why;
    const qint64 expected = size();
    // A refusal on the fstat size comes before reading; readToEnd still checks the bytes actually
    // read.
    if (expected > cap) {
        fail(QStringLiteral("soubor je větší než %1 MB").arg(mb(cap)));
        return std::nullopt;
    }
    auto bytes = readToEnd(m_fd, cap, expected, &why);
    if (!bytes)
        fail(why);
    return bytes;
}

bool AppendFile::truncate(qint64 length)
{
    // fdatasync flushes the data and the new length before success is reported.
    if (::ftruncate(m_fd, off_t(length)) != 0 || ::fdatasync(m_fd) != 0)
        return fail(reason(errno));
    return true;
}

bool AppendFile::append(const QByteArray &bytes)
{
    // Success means the bytes were written and flushed.
    if (!writeAll(m_fd, bytes.constData(), bytes.size()) || ::fdatasync(m_fd) != 0)
        return fail(reason(errno));
    return true;
}

// --- Fso --------------------------------------------------------------------

Fso::Fso(const QString &programFolder)
{
    // An empty folder falls back to the executable's folder.
    setAppPath(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder);
}

void Fso::setAppPath(const QString &folder)
{
    m_appPath = folder;
    // Trailing separators go, but a single character stays, so "/" remains "/" and "/opt/x//"
    // becomes "/opt/x".
    while (m_appPath.size() > 1 && (m_appPath.endsWith(QLatin1Char('/')) || m_appPath.endsWith(QLatin1Char('\\'))))
        m_appPath.chop(1);
}

QString Fso::programPath(const QString &literal) const
{
    // The literal starts with a separator, so plain concatenation forms the path, and resolve
    // turns its backslashes into slashes.
    return resolve(m_appPath + literal);
}

void Fso::setUserPath(const QString &folder)
{
    m_userPath = folder;
    while (m_userPath.size() > 1 && (m_userPath.endsWith(QLatin1Char('/')) || m_userPath.endsWith(QLatin1Char('\\'))))
        m_userPath.chop(1);
}

QString Fso::userPath(const QString &literal) const
{
    // UserPath falls back to the program folder when none was set.
    return resolve(UserPath() + literal);
}

bool Fso::FileExists(const QString &path) const
{
    const QFileInfo fi(resolve(path));
    // Anything that is not a folder counts, special files included; a link is judged by its
    // target.
    return fi.exists() && !fi.isDir();
}

std::unique_ptr<TextStream> Fso::CreateTextFile(const QString &path)
{
    const QString real = resolve(path);
    // Empty the file at once, whole: a dropped stream leaves an empty file.
    QString err;
    // The empty replace makes the file at once; the stream's Close replaces it again with
    // everything written.
    if (!replaceFile(real, QByteArray(), &err)) {
        m_lastError = QStringLiteral("Soubor %1 nelze vytvořit: %2").arg(real, err);
        return nullptr;
    }
    auto file = FsoFile{real};
    auto stream = file.OpenAsTextStream(TextStream::ForWriting, &err);
    if (!stream)
        m_lastError = err;
    return stream;
}

std::optional<FsoFile> Fso::GetFile(const QString &path)
{
    const QString real = resolve(path);
    const QFileInfo fi(real);
    // exists follows links, so a dangling link counts as no file.
    if (!fi.exists() || fi.isDir()) {
        m_lastError = QStringLiteral("Soubor %1 neexistuje.").arg(real);
        return std::nullopt;
    }
    return FsoFile{real};
}

bool Fso::DeleteFile(const QString &path)
{
    const QString real = resolve(path);
    QFile f(real);
    // Only a regular file (through a link, its target) is removed; a folder is refused before
    // remove is tried.
    if (!QFileInfo(real).isFile() || !f.remove()) {
        m_lastError = QStringLiteral("Soubor %1 nelze smazat: %2").arg(real, f.errorString());
        return false;
    }
    return true;
}

std::optional<QByteArray> Fso::readAllBytes(const QString &path, FileKind kind)
{
    const QString real = resolve(path);
    QString err;
    // The cap comes from the kind, for example 1 MB for Text.
    auto bytes = readRegularFile(real, sizeCap(kind), &err);
    if (!bytes)
        m_lastError = QStringLiteral("Soubor %1 nelze otevřít: %2").arg(real, err);
    return bytes;
}

std::optional<QString> Fso::readAllText(const QString &path, FileKind kind)
{
    const auto bytes = readAllBytes(path, kind);
    if (!bytes)
        return std::nullopt;
    // The bytes are decoded as code page 1250.
    return decodeCp1250(*bytes);
}

bool Fso::writeAllText(const QString &path, const QString &text, Links links)
{
    const QString real = resolve(path);
    QString err;
    // Mode -1 keeps the replaced file's permission bits.
    if (!replaceFile(real, encodeCp1250(text), &err, -1, links)) {
        m_lastError = QStringLiteral("Soubor %1 nelze zapsat: %2").arg(real, err);
        return false;
    }
    return true;
}

// --- FsoFile -------------------------------------------------------------------

qint64 FsoFile::Size() const
{
    // QFileInfo gives 0 for a file that does not exist.
    return QFileInfo(Path).size();
}

std::unique_ptr<TextStream> FsoFile::OpenAsTextStream(int mode, QString *error, FileKind kind) const
{
    // The stream's constructor is private; this class is its friend.
    std::unique_ptr<TextStream> s(new TextStream);
    s->m_path = Path;
    auto failed = [&](const QString &why) -> std::unique_ptr<TextStream> {
        if (error)
            *error = QStringLiteral("Soubor %1 nelze otevřít: %2").arg(Path, why);
        return nullptr;
    };
    QString why;
    switch (mode) {
    case TextStream::ForReading: {
        // The whole file is read and decoded now; no handle stays open while reading.
        const auto bytes = readRegularFile(Path, sizeCap(kind), &why);
        if (!bytes)
            return failed(why);
        s->m_mode = TextStream::ForReading;
        s->m_text = decodeCp1250(*bytes);
        return s;
    }
    case TextStream::ForWriting: {
        // Refused now rather than at Close: the target must be a regular file
        // or not exist yet.
        const QFileInfo fi(Path);
        // Only checks are made here; nothing is written until Close.
        if (fi.exists() && !fi.isFile())
            return failed(QStringLiteral("není to obyčejný soubor"));
        if (!QFileInfo(fi.absolutePath()).isDir())
            return failed(QStringLiteral("složka neexistuje"));
        s->m_mode = TextStream::ForWriting;
        return s;
    }
    case TextStream::ForAppending: {
        // Appending follows links.
        s->m_append = AppendFile::open(Path, Links::Follow, &why);
        if (!s->m_append)
            return failed(why);
        s->m_mode = TextStream::ForAppending;
        return s;
    }
    default:
        return failed(QStringLiteral("neplatný režim %1").arg(mode));
    }
}

// --- TextStream ----------------------------------------------------------------

TextStream::~TextStream()
{
    // A stream dropped unclosed is closed here, so its pending text is written, but the error text
    // is lost.
    if (!m_closed)
        Close();
}

bool TextStream::fail(const QString &what)
{
    // The failure is sticky: Write and Close check m_failed from then on.
    m_failed = true;
    m_error = QStringLiteral("%1: %2").arg(m_path, what);
    return false;
}

bool TextStream::AtEndOfStream() const
{
    // A stream not open for reading always reports the end.
    return m_mode != ForReading || m_pos >= m_text.size();
}

std::optional<QString> TextStream::ReadAll()
{
    if (m_closed || m_mode != ForReading) {
        fail(QStringLiteral("soubor není otevřen pro čtení"));
        return std::nullopt;
    }
    QString rest = m_text.mid(m_pos);
    m_pos = m_text.size();
    return rest;
}

std::optional<QString> TextStream::ReadLine()
{
    if (m_closed || m_mode != ForReading) {
        fail(QStringLiteral("soubor není otevřen pro čtení"));
        return std::nullopt;
    }
    if (m_pos >= m_text.size()) {
        fail(QStringLiteral("čtení za koncem souboru"));
        return std::nullopt;
    }
    // Lines end at LF, and a CR just before it is dropped: "a\r\nb" gives "a", then "b", then
    // nothing.
    qsizetype lf = m_text.indexOf(QLatin1Char('\n'), m_pos);
    qsizetype end = lf < 0 ? m_text.size() : lf;
    QString line = m_text.mid(m_pos, end - m_pos);
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    // Without a final LF, the last line runs to the end of the text.
    m_pos = lf < 0 ? m_text.size() : lf + 1;
    return line;
}

bool TextStream::Write(const QString &text)
{
    if (m_closed || m_mode == ForReading)
        return fail(QStringLiteral("soubor není otevřen pro zápis"));
    // After a failure, further text is dropped and false returned, so Close will not write part of
    // it.
    if (m_failed)
        return false;
    // Text is encoded as it comes; only Close touches the file.
    m_pending += encodeCp1250(text);
    return true;
}

bool TextStream::WriteLine(const QString &text)
{
    return Write(text + QLatin1String("\r\n"));
}

bool TextStream::Close()
{
    // A second Close repeats the first one's result.
    if (m_closed)
        return !m_failed;
    m_closed = true;
    QString why;
    if (m_mode == ForWriting) {
        // Replacing uses the defaults: links followed, the old file's permission bits kept.
        if (!m_failed && !replaceFile(m_path, m_pending, &why))
            fail(why);
    } else if (m_mode == ForAppending) {
        // Nothing pending means no write; reset closes the descriptor either way.
        if (!m_failed && !m_pending.isEmpty() && !m_append->append(m_pending))
            fail(m_append->error());
        m_append.reset();
    }
    m_pending.clear();
    return !m_failed;
}
