/*
 * Wraps a QTimer with an enabled flag, a handler and a process-wide manual switch. start and stop
 * set the flag, and the QTimer runs only outside manual mode. tick runs the handler only while
 * enabled, whether the QTimer or a test calls it. naplanovat records the requested delay and,
 * outside manual mode, restarts the QTimer with it.
 */
#include "casovac.h"

#include <algorithm>
#include <cmath>

namespace {
bool g_manual = false;
}

Casovac::Casovac(const QString &name, int intervalMs, QObject *parent)
    : QObject(parent)
    , m_interval(intervalMs)
{
    setObjectName(name);
    m_timer.setInterval(intervalMs);
    // Interval 0 makes the timer single-shot, ticking only when naplanovat arms it.
    m_timer.setSingleShot(intervalMs == 0);
    m_timer.setTimerType(intervalMs < 100 ? Qt::PreciseTimer : Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Casovac::tick);
}

void Casovac::start()
{
    m_enabled = true;
    if (!g_manual && m_interval > 0 && !m_timer.isActive())
        m_timer.start();
}

void Casovac::stop()
{
    m_enabled = false;
    // Stopping also drops any recorded delay, so naplanovano reads -1 again.
    m_naplanovano = -1;
    m_timer.stop();
}

void Casovac::setInterval(int ms)
{
    m_interval = ms;
    m_timer.setInterval(ms);
}

void Casovac::naplanovat(double sekund)
{
    if (!m_enabled)
        return;
    m_naplanovano = sekund;
    if (g_manual)
        return;
    // Whole milliseconds, rounded up, so the tick never comes before its moment.
    const double ms = std::ceil(std::max(0.0, sekund) * 1000.0);
    // A negative delay counts as 0, and the delay is capped at 86400000 ms before the cast to int.
    m_timer.start(static_cast<int>(std::min(ms, 86400000.0)));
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
