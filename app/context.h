#pragma once
// The program-wide state, grouped by owner, reachable from one application
// context. Tests install a fresh context with scripted services.

#include "app/moznosti.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class Platform;
class WaveAudio;
class Fso;
class SettingsStore;
class Zvuky;

struct AppContext {
    AppContext();
    ~AppContext();
    AppContext(const AppContext &) = delete;
    AppContext &operator=(const AppContext &) = delete;

    // Services.
    std::unique_ptr<Platform> platform;
    std::unique_ptr<Fso> fso;
    std::unique_ptr<SettingsStore> store;
    // The sound effects service; owned by whoever creates it (the main window).
    Zvuky *zvuky = nullptr;
    // The wave-audio device of dictation, made by the platform when first needed.
    std::unique_ptr<WaveAudio> MMControl1;
    WaveAudio &zarizeniDiktatu();

    // State.
    TOptions Options;
    QString aktualniIdentita = QStringLiteral("Hlavni");
    // Wrong passwords given in a row; from the fourth on each check waits.
    int spatnaHeslaZaSebou = 0;
    QString otevrenySoubor; // the test file last opened
    // The preview window shows a practice text rather than an exercise.
    bool nahledProcvicovani = false;

    // Hooks that windows connect when they exist.
    MoznostiHooks moznostiHooks;
    std::function<void(const QString &)> identitaZmenena;
};

// What a new context's platform is: the window toolkit's once the program has
// said so at start, the services without windows otherwise.
using PlatformFactory = std::unique_ptr<Platform> (*)();
void setPlatformFactory(PlatformFactory factory);

// The current context. One exists from the first call on; `resetApp` returns
// to a default one.
AppContext &app();
void resetApp();

// Installs a fresh context for its lifetime and restores the previous one.
class ScopedAppContext {
public:
    ScopedAppContext();
    ~ScopedAppContext();
    AppContext &operator*() { return m_context; }
    AppContext *operator->() { return &m_context; }

private:
    AppContext m_context;
    AppContext *m_previous;
};
