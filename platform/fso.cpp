#include "fso.h"

#include "codec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// --- path resolution -------------------------------------------------------

QString Fso::resolve(const QString &input)
{
    QString path = input;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.isEmpty())
        return path;
    if (QFileInfo::exists(path))
        return path;

    const bool absolute = path.startsWith(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    bool searching = true;
    for (const QString &part : parts) {
        QString name = part;
        if (searching && part != QLatin1String(".") && part != QLatin1String("..")) {
            const QString dirPath = current.isEmpty() ? QStringLiteral(".") : current;
            const QString direct = current.isEmpty() || current.endsWith(QLatin1Char('/'))
                                       ? current + part : current + QLatin1Char('/') + part;
            if (!QFileInfo::exists(direct)) {
                QDir dir(dirPath);
                const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
                bool found = false;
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
        if (current.isEmpty())
            current = name;
        else if (current.endsWith(QLatin1Char('/')))
            current += name;
        else
            current += QLatin1Char('/') + name;
    }
    if (path.endsWith(QLatin1Char('/')) && !current.endsWith(QLatin1Char('/')))
        current += QLatin1Char('/');
    return current;
}

// --- Fso --------------------------------------------------------------------

Fso::Fso(const QString &programFolder)
{
    setAppPath(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder);
}

void Fso::setAppPath(const QString &folder)
{
    m_appPath = folder;
    while (m_appPath.size() > 1 && (m_appPath.endsWith(QLatin1Char('/')) || m_appPath.endsWith(QLatin1Char('\\'))))
        m_appPath.chop(1);
}

QString Fso::programPath(const QString &literal) const
{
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
    return resolve(UserPath() + literal);
}

bool Fso::FileExists(const QString &path) const
{
    const QFileInfo fi(resolve(path));
    return fi.exists() && !fi.isDir();
}

std::unique_ptr<TextStream> Fso::CreateTextFile(const QString &path)
{
    const QString real = resolve(path);
    // Empty the file at once, whole: a dropped stream leaves an empty file.
    QSaveFile empty(real);
    if (!empty.open(QIODevice::WriteOnly) || !empty.commit()) {
        m_lastError = QStringLiteral("Soubor %1 nelze vytvořit: %2").arg(real, empty.errorString());
        return nullptr;
    }
    auto file = FsoFile{real};
    QString err;
    auto stream = file.OpenAsTextStream(TextStream::ForWriting, &err);
    if (!stream)
        m_lastError = err;
    return stream;
}

std::optional<FsoFile> Fso::GetFile(const QString &path)
{
    const QString real = resolve(path);
    const QFileInfo fi(real);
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
    if (!QFileInfo(real).isFile() || !f.remove()) {
        m_lastError = QStringLiteral("Soubor %1 nelze smazat: %2").arg(real, f.errorString());
        return false;
    }
    return true;
}

std::optional<QString> Fso::readAllText(const QString &path)
{
    auto file = GetFile(path);
    if (!file)
        return std::nullopt;
    QString err;
    auto stream = file->OpenAsTextStream(TextStream::ForReading, &err);
    if (!stream) {
        m_lastError = err;
        return std::nullopt;
    }
    auto text = stream->ReadAll();
    stream->Close();
    return text;
}

bool Fso::writeAllText(const QString &path, const QString &text)
{
    const QString real = resolve(path);
    QString err;
    auto stream = FsoFile{real}.OpenAsTextStream(TextStream::ForWriting, &err);
    if (!stream) {
        m_lastError = err;
        return false;
    }
    if (!stream->Write(text) || !stream->Close()) {
        m_lastError = stream->error();
        return false;
    }
    return true;
}

// --- FsoFile -------------------------------------------------------------------

qint64 FsoFile::Size() const
{
    return QFileInfo(Path).size();
}

std::unique_ptr<TextStream> FsoFile::OpenAsTextStream(int mode, QString *error) const
{
    std::unique_ptr<TextStream> s(new TextStream);
    s->m_path = Path;
    auto failed = [&](const QString &why) -> std::unique_ptr<TextStream> {
        if (error)
            *error = QStringLiteral("Soubor %1 nelze otevřít: %2").arg(Path, why);
        return nullptr;
    };
    switch (mode) {
    case TextStream::ForReading: {
        QFile f(Path);
        if (!f.open(QIODevice::ReadOnly))
            return failed(f.errorString());
        const QByteArray bytes = f.readAll();
        if (f.error() != QFileDevice::NoError)
            return failed(f.errorString());
        s->m_mode = TextStream::ForReading;
        s->m_text = decodeCp1250(bytes);
        return s;
    }
    case TextStream::ForWriting: {
        auto f = std::make_unique<QSaveFile>(Path);
        if (!f->open(QIODevice::WriteOnly))
            return failed(f->errorString());
        s->m_mode = TextStream::ForWriting;
        s->m_file = std::move(f);
        return s;
    }
    case TextStream::ForAppending: {
        auto f = std::make_unique<QFile>(Path);
        if (!f->open(QIODevice::WriteOnly | QIODevice::Append))
            return failed(f->errorString());
        s->m_mode = TextStream::ForAppending;
        s->m_file = std::move(f);
        return s;
    }
    default:
        return failed(QStringLiteral("neplatný režim %1").arg(mode));
    }
}

// --- TextStream ----------------------------------------------------------------

TextStream::~TextStream()
{
    if (!m_closed)
        Close();
}

bool TextStream::fail(const QString &what)
{
    m_failed = true;
    m_error = QStringLiteral("%1: %2").arg(m_path, what);
    return false;
}

bool TextStream::AtEndOfStream() const
{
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
    qsizetype lf = m_text.indexOf(QLatin1Char('\n'), m_pos);
    qsizetype end = lf < 0 ? m_text.size() : lf;
    QString line = m_text.mid(m_pos, end - m_pos);
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    m_pos = lf < 0 ? m_text.size() : lf + 1;
    return line;
}

bool TextStream::Write(const QString &text)
{
    if (m_closed || !m_file)
        return fail(QStringLiteral("soubor není otevřen pro zápis"));
    if (m_failed)
        return false;
    const QByteArray bytes = encodeCp1250(text);
    if (m_file->write(bytes) != bytes.size())
        return fail(m_file->errorString());
    return true;
}

bool TextStream::WriteLine(const QString &text)
{
    return Write(text + QLatin1String("\r\n"));
}

bool TextStream::Close()
{
    if (m_closed)
        return !m_failed;
    m_closed = true;
    if (!m_file)
        return !m_failed;
    if (auto *save = dynamic_cast<QSaveFile *>(m_file.get())) {
        if (m_failed) {
            save->cancelWriting();
            save->commit(); // discards the temporary file
            return false;
        }
        if (!save->commit())
            return fail(save->errorString());
        return true;
    }
    if (!m_file->flush())
        fail(m_file->errorString());
    m_file->close();
    if (m_file->error() != QFileDevice::NoError && !m_failed)
        fail(m_file->errorString());
    return !m_failed;
}
