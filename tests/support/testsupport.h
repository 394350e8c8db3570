#pragma once
// Helpers shared by the test executables.

#include "app/context.h"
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
    QString programFolder() const { return m_program.path(); }
    QString configFolder() const { return m_config.path(); }

private:
    QTemporaryDir m_program;
    QTemporaryDir m_config;
    ScopedAppContext m_scope;
    ScriptedPlatform *m_platform = nullptr;
};

// Copies a folder tree; true on success.
bool copyTree(const QString &from, const QString &to);
// Writes bytes to a file, creating its folders.
bool writeBytes(const QString &path, const QByteArray &bytes);
QByteArray readBytes(const QString &path);
