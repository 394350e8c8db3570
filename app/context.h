#pragma once
// The application context: the services the program runs on (the window
// toolkit's platform, the file-system service with the locations it decides,
// the settings store, the sound effects, the keystroke statistics store, the
// dictation device), reachable
// from one place. It holds no state of a test, of the options or of an
// identity: those are passed by reference (app/stavprogramu.h). Tests install
// a fresh context with scripted services.

#include <memory>

class Platform;
class WaveAudio;
class Fso;
class SettingsStore;
class UlozisteUhozu;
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
    // The keystroke statistics store; owned by whoever creates it (the main
    // window). It opens its database at the first use, never at start.
    UlozisteUhozu *uhozy = nullptr;
    // The wave-audio device of dictation, made by the platform when first needed.
    std::unique_ptr<WaveAudio> MMControl1;
    WaveAudio &zarizeniDiktatu();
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
