/*
 * Keeps one current application context behind a pointer: app() makes a default one on the first
 * call, a ScopedAppContext points it at its own context and restores the previous pointer when
 * destroyed, and resetApp drops the default. Each new context takes its platform from the factory
 * given to setPlatformFactory, or a CorePlatform when none is set.
 */
#include "context.h"

#include "platform/store.h"
#include "platform/fso.h"
#include "platform/core_platform.h"
#include "platform/waveaudio.h"

namespace {
AppContext *g_current = nullptr;
std::unique_ptr<AppContext> g_default;
PlatformFactory g_platformFactory = nullptr;

std::unique_ptr<Platform> novaPlatforma()
{
    if (g_platformFactory)
        return g_platformFactory();
    return std::make_unique<CorePlatform>();
}
} // namespace

void setPlatformFactory(PlatformFactory factory)
{
    g_platformFactory = factory;
}

AppContext::AppContext()
    : platform(novaPlatforma())
    , fso(std::make_unique<Fso>())
    , store(std::make_unique<SettingsStore>())
{
}

AppContext::~AppContext() = default;

WaveAudio &AppContext::zarizeniDiktatu()
{
    if (!MMControl1)
        MMControl1 = platform->CreateWaveAudio();
    return *MMControl1;
}

AppContext &app()
{
    if (!g_current) {
        if (!g_default)
            g_default = std::make_unique<AppContext>();
        g_current = g_default.get();
    }
    return *g_current;
}

void resetApp()
{
    g_default.reset();
    g_current = nullptr;
}

ScopedAppContext::ScopedAppContext()
    : m_previous(g_current)
{
    g_current = &m_context;
}

ScopedAppContext::~ScopedAppContext()
{
    g_current = m_previous;
}
