/*
 * Builds the isolated environment the tests run in, plus small file helpers. A TestContext
 * installs a scripted platform, a file service over a temporary program folder and a settings
 * store over a temporary config folder, and it can seed the program folder with the shipped data.
 * It then becomes the current context that stavTestu, moznosti, aktualniIdentita and identity
 * read. Contexts nest: each keeps the previous one and restores it when destroyed, so they must
 * end in reverse order of creation.
 */
#include "testsupport.h"

#include "platform/store.h"
#include "platform/fso.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>

namespace {
TestContext *g_aktualni = nullptr;
}

void pinCzechLocale()
{
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
}

TestContext::TestContext(Data data)
{
    pinCzechLocale();
    auto platform = std::make_unique<ScriptedPlatform>();
    m_platform = platform.get();
    m_scope->platform = std::move(platform);
    m_scope->fso = std::make_unique<Fso>(m_program.path());
    m_scope->store = std::make_unique<SettingsStore>(m_config.path());
    if (data == Data::Shipped) {
        copyTree(QStringLiteral(TASTRO_DATA_DIR), m_program.path());
        QFile::remove(m_program.path() + QStringLiteral("/README.md"));
    }
    QDir(m_program.path()).mkpath(QStringLiteral("uzivatele"));
    m_predchozi = g_aktualni;
    g_aktualni = this;
}

TestContext::~TestContext()
{
    g_aktualni = m_predchozi;
}

StavProgramu &stavTestu()
{
    static StavProgramu vychozi;
    // Without a context, every caller shares one static state that outlives each test.
    return g_aktualni ? g_aktualni->stav() : vychozi;
}

TOptions &moznosti()
{
    return stavTestu().moznosti.Options;
}

AktualniIdentita &aktualniIdentita()
{
    return stavTestu().identita;
}

UlozisteIdentit identity()
{
    return UlozisteIdentit(*app().store, *app().fso);
}

bool copyTree(const QString &from, const QString &to)
{
    QDir src(from);
    if (!src.exists())
        return false;
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    bool ok = true;
    while (it.hasNext()) {
        const QString file = it.next();
        const QString rel = src.relativeFilePath(file);
        if (QFileInfo(rel).fileName() == QLatin1String(".gitkeep"))
            continue;
        const QString target = to + QLatin1Char('/') + rel;
        QDir().mkpath(QFileInfo(target).absolutePath());
        // QFile::copy refuses to overwrite, so an existing target is removed first; one failed
        // copy makes the result false without stopping the rest.
        QFile::remove(target);
        ok = QFile::copy(file, target) && ok;
    }
    return ok;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QString textPdf(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // A missing pdftotext, a run of over a minute or a nonzero exit all yield an empty string.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
