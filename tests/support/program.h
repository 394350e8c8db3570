#pragma once
// The program as a learner meets it, for tests that follow a test from its
// start to its result: a copy of the shipped data as the program folder, the
// main window loaded and wired as the start-up does it (menu commands, the
// result window), manual timers and a scripted clock.

#include "testsupport.h"
#include "ovladace.h"

#include "platform/casovac.h"
#include "engine/panely.h"
#include "shell/nacteni.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

struct Program {
    TestContext t{TestContext::Data::Shipped};
    std::unique_ptr<frmZaklad> w;

    Program()
    {
        Casovac::setManual(true);
        w = std::make_unique<frmZaklad>(stavTestu());
        nacistHlavniOkno(*w);
        w->resize(1400, 900);
        w->show();
        // A window that never shows fails the tests that look at it.
        if (!QTest::qWaitForWindowExposed(w.get()))
            qWarning("the main window was not exposed");
    }
    ~Program()
    {
        // The window goes before the context it reads.
        w->hide();
        w.reset();
    }

    ScriptedPlatform &p() { return t.platform(); }
    // The session's state, and the test being set up.
    const ModPromenne &s() { return w->prubeh().stav(); }
    PripravaTestu &priprava() { return w->priprava(); }

    // Types a text key by key into the typing box, "\n" as Enter.
    void napsat(const QString &text)
    {
        TypingBox *pole = ovladac<TypingBox>(w.get(), "txtVysledek");
        for (QChar c : text) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(pole, Qt::Key_Return);
            else
                QTest::sendKeyEvent(QTest::Click, pole, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // Lets the clock run, with the test clock's timer ticking at every step.
    void bezet(double sekund, double krok = 0.01)
    {
        Casovac *tmrCas = ovladac<Casovac>(w.get(), "tmrCas");
        for (double hotovo = 0; hotovo < sekund - 1e-9; hotovo += krok) {
            p().advance(krok);
            tmrCas->tick();
        }
    }
};

// Acts on a modal window once it is the active modal window and `pripraveno`
// says it is ready; runs from inside the window's own event loop.
template <typename T> class PriOknu {
public:
    PriOknu(std::function<bool(T *)> pripraveno, std::function<void(T *)> f)
        : m_pripraveno(std::move(pripraveno))
        , m_f(std::move(f))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *okno = qobject_cast<T *>(QApplication::activeModalWidget());
            if (okno && (!m_pripraveno || m_pripraveno(okno))) {
                m_timer.stop();
                ++m_pocet;
                m_f(okno);
            }
        });
        m_timer.start();
    }
    PriOknu(const PriOknu &) = delete;
    PriOknu &operator=(const PriOknu &) = delete;

    int pocet() const { return m_pocet; }

private:
    std::function<bool(T *)> m_pripraveno;
    std::function<void(T *)> m_f;
    QTimer m_timer;
    int m_pocet = 0;
};
