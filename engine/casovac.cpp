/*
 * Wraps a QTimer whose timeouts run the set handler only while enabled. A process-wide manual
 * flag, shared by every instance, makes start mark it enabled without arming the QTimer; stop
 * always disarms it.
 */
#include "casovac.h"

namespace {
bool g_manual = false;
}

Casovac::Casovac(const QString &name, int intervalMs, QObject *parent)
    : QObject(parent)
    , m_interval(intervalMs)
{
    setObjectName(name);
    m_timer.setInterval(intervalMs);
    m_timer.setTimerType(intervalMs < 100 ? Qt::PreciseTimer : Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Casovac::tick);
}

void Casovac::start()
{
    m_enabled = true;
    // An active timer is left running, because starting it again would restart its countdown.
    if (!g_manual && !m_timer.isActive())
        m_timer.start();
}

void Casovac::stop()
{
    m_enabled = false;
    m_timer.stop();
}

void Casovac::setInterval(int ms)
{
    m_interval = ms;
    m_timer.setInterval(ms);
}

void Casovac::tick()
{
    if (m_enabled && m_handler)
        m_handler();
}

void Casovac::setManual(bool manual)
{
    g_manual = manual;
}

bool Casovac::manual()
{
    return g_manual;
}
