#pragma once
// Helpers shared by the test executables.

#include "app/context.h"
#include "app/stavprogramu.h"
#include "identities/identity.h"
#include "platform/scripted_platform.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// Pins the Czech locale for number and date formats.
void pinCzechLocale();

// A fresh application context with a scripted platform, a settings store in a
// temporary folder and a program folder in a temporary folder (empty, or a copy
// of the shipped data).
class TestContext {
public:
    enum class Data { Empty, Shipped };
    explicit TestContext(Data data = Data::Empty);
    ~TestContext();

    AppContext &ctx() { return *m_scope; }
    ScriptedPlatform &platform() { return *m_platform; }
    // The options and the current identity of the run this context stands for.
    StavProgramu &stav() { return m_stav; }
    QString programFolder() const { return m_program.path(); }
    QString configFolder() const { return m_config.path(); }

private:
    QTemporaryDir m_program;
    QTemporaryDir m_config;
    ScopedAppContext m_scope;
    ScriptedPlatform *m_platform = nullptr;
    StavProgramu m_stav;
    TestContext *m_predchozi = nullptr;
};

// The state of the innermost test context (a default one when none exists),
// as the start-up makes it for the program: what tests hand the windows.
StavProgramu &stavTestu();
TOptions &moznosti();
AktualniIdentita &aktualniIdentita();
// The identity store over the current context's services.
UlozisteIdentit identity();

// The identity operations as the windows call them, on the current context's
// store and its current identity.
inline bool ZalozIdentitu(const QString &jmeno, const QString &heslo, ChybaIdentity *chyba = nullptr)
{
    return identity().ZalozIdentitu(jmeno, heslo, chyba);
}
inline void PrepniIdentitu(const QString &jmeno)
{
    identity().PrepniIdentitu(aktualniIdentita(), jmeno);
}
inline bool OdeberIdentitu(const QString &jmeno, ChybaIdentity *chyba = nullptr)
{
    return identity().OdeberIdentitu(jmeno, aktualniIdentita(), chyba);
}
inline QStringList SeznamIdentit()
{
    return identity().SeznamIdentit();
}
inline bool ExistujeIdentita(const QString &jmeno)
{
    return identity().ExistujeIdentita(jmeno);
}
inline QString SouborIdentity(const QString &jmeno)
{
    return identity().SouborIdentity(jmeno);
}
inline bool OverHeslo(const QString &jmeno, const QString &heslo)
{
    return identity().OverHeslo(jmeno, heslo);
}
inline void ZalozHlavniIdentitu()
{
    identity().ZalozHlavniIdentitu(aktualniIdentita());
}
inline void ProcistiIdentity(QStringList &seznam)
{
    identity().ProcistiIdentity(seznam);
}
inline bool slozkaUzivateluExistuje()
{
    return identity().slozkaUzivateluExistuje();
}
inline void Odhlaseni()
{
    ::Odhlaseni(aktualniIdentita(), *app().platform);
}
inline bool overJmenoIdentity(const QString &jmeno)
{
    return ::overJmenoIdentity(jmeno, *app().platform);
}

// Copies a folder tree; true on success.
bool copyTree(const QString &from, const QString &to);
// Writes bytes to a file, creating its folders.
bool writeBytes(const QString &path, const QByteArray &bytes);
QByteArray readBytes(const QString &path);

// The text of a PDF file as pdftotext reads it back (UTF-8, its lines laid out
// as on the page); empty when the file is not a PDF it can read.
QString textPdf(const QString &pdf);
