#pragma once
// A window timer whose ticks a test can drive. It runs a QTimer on the window
// thread; in manual mode (tests) the QTimer never fires and the test calls
// tick() itself, while Enabled() still tells whether the timer is on.
//
// A timer made with interval 0 ticks only when it is armed: its handler arms
// it again for the next moment something is due (naplanovat), so it sleeps
// between those moments instead of polling.

#include <QObject>
#include <QTimer>
#include <functional>

class Casovac : public QObject {
    Q_OBJECT
public:
    Casovac(const QString &name, int intervalMs, QObject *parent = nullptr);

    void setHandler(std::function<void()> handler) { m_handler = std::move(handler); }
    void start();
    void stop();
    bool Enabled() const { return m_enabled; }
    int Interval() const { return m_interval; }
    void setInterval(int ms);

    // Arms the timer to tick once after `sekund` (to the millisecond, never
    // early); only while it is on.
    void naplanovat(double sekund);
    // The delay last asked of naplanovat (for tests), -1 when none.
    double naplanovano() const { return m_naplanovano; }

    // Runs the handler once, as a tick would, if the timer is on.
    void tick();

    // Manual mode for tests: real timers stop firing.
    static void setManual(bool manual);
    static bool manual();

private:
    QTimer m_timer;
    std::function<void()> m_handler;
    int m_interval;
    bool m_enabled = false;
    double m_naplanovano = -1;
};
