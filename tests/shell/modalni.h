#pragma once
// Reaching a modal window from a test: the window's exec() blocks, so the test
// says beforehand what to do with it, and that runs from inside the window's
// own event loop once it is the active modal window. The watch ends with the
// object, so it cannot reach into a later test.

#include <QApplication>
#include <QTimer>
#include <functional>

template <typename T> class PriModalnim {
public:
    explicit PriModalnim(std::function<void(T *)> f)
        : m_f(std::move(f))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto *okno = qobject_cast<T *>(QApplication::activeModalWidget())) {
                m_timer.stop();
                ++m_pocet;
                m_f(okno);
            }
        });
        m_timer.start();
    }
    PriModalnim(const PriModalnim &) = delete;
    PriModalnim &operator=(const PriModalnim &) = delete;

    bool probehlo() const { return m_pocet > 0; }

private:
    std::function<void(T *)> m_f;
    QTimer m_timer;
    int m_pocet = 0;
};
