#pragma once
// The program's file-system service. Paths may use backslashes and any spelling
// of case: every component is matched without regard to case, as on the file
// system the data folders were named for. Text is code page 1250 with CR LF.
// Failures are reported by the result (false, null, nothing) and the error
// text, never by an exception.

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class QFileDevice;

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
    // Writes the text unchanged.
    bool Write(const QString &text);
    // Writes the text followed by CR LF; with no text, just the line end.
    bool WriteLine(const QString &text = QString());
    // Closes the stream. A replacing write becomes visible only here, whole;
    // when anything failed the old content stays.
    bool Close();
    QString error() const { return m_error; }

private:
    friend class Fso;
    friend class FsoFile;
    TextStream() = default;
    bool fail(const QString &what);

    Mode m_mode = ForReading;
    QString m_path;
    QString m_text;     // reading: the decoded content
    qsizetype m_pos = 0;
    std::unique_ptr<QFileDevice> m_file; // writing and appending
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
    std::unique_ptr<TextStream> OpenAsTextStream(int mode, QString *error = nullptr) const;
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

    // Whole-file helpers built on the operations above.
    std::optional<QString> readAllText(const QString &path);
    bool writeAllText(const QString &path, const QString &text); // atomic replace

    QString lastError() const { return m_lastError; }

private:
    QString m_appPath;
    QString m_userPath;
    QString m_lastError;
};
