#pragma once
// Window-toolkit services the program's logic runs behind. Every message box,
// common dialog, clock reading and "let pending events run" goes through the one
// Platform object of the application context, so tests can script the answers.

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class WaveAudio;

enum class MsgIcon { None, Error, Warning, Information };
enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

class Platform {
public:
    virtual ~Platform() = default;

    // Modal message box; gives the button pressed.
    virtual MsgAnswer MsgBox(const QString &text, MsgIcon icon, const QString &title,
                             MsgButtons buttons = MsgButtons::Ok)
        = 0;

    // Common file dialogs. `filter` is "Description|pattern|Description|pattern|".
    // Both give "" when cancelled.
    virtual QString ShowOpen(const QString &fileName, const QString &filter, const QString &initDir) = 0;
    virtual QString ShowSave(const QString &fileName, const QString &filter, const QString &initDir) = 0;
    // Colour dialog: a colour value 0x00BBGGRR, or nothing when cancelled.
    virtual std::optional<qint32> ShowColor(qint32 initial) = 0;

    // Let pending window events run (input, painting, timers), then return.
    virtual void DoEvents() = 0;

    // Size of the primary screen in twips.
    virtual QSize ScreenSize() const = 0;
    // Names of the installed fonts.
    virtual QStringList Fonts() const = 0;

    // Seconds since local midnight, with a fractional part.
    virtual double Timer() const = 0;
    // Milliseconds of a clock that never goes back, whatever the wall clock
    // does: it times the keystroke log.
    virtual qint64 MonotonicMs() const = 0;
    // The test clock: Timer() carried on past midnight, so that it goes on
    // above 86400 instead of falling to 0 and differences within a test never
    // turn negative.
    double casHodin();
    // The current date and time as text in the user's formats.
    virtual QString DateText() const = 0;
    virtual QString TimeText() const = 0;

    // A new wave-audio device for dictation recordings (platform/waveaudio.h).
    virtual std::unique_ptr<WaveAudio> CreateWaveAudio() = 0;

    // The window that messages are shown over while no window of the program
    // is active (the splash while the program starts, which a message without
    // an owner could hide behind); null for the active window.
    void setMessageOwner(QObject *owner) { m_messageOwner = owner; }
    QObject *messageOwner() const { return m_messageOwner.data(); }

private:
    QPointer<QObject> m_messageOwner;
    // The test clock's memory: its last value and the days carried.
    double m_posledniCas = -1;
    double m_posunCasu = 0;
};

// Shows messages over `owner` for as long as it lives.
class MessageOwnerScope {
public:
    MessageOwnerScope(Platform &p, QObject *owner)
        : m_p(p)
        , m_before(p.messageOwner())
    {
        m_p.setMessageOwner(owner);
    }
    ~MessageOwnerScope() { m_p.setMessageOwner(m_before); }
    MessageOwnerScope(const MessageOwnerScope &) = delete;
    MessageOwnerScope &operator=(const MessageOwnerScope &) = delete;

private:
    Platform &m_p;
    QPointer<QObject> m_before;
};

// Converts a filter of the form "Test soubor (*.tst)|*.tst|" into Qt's form
// "Test soubor (*.tst)". Pairs whose description names no pattern get one.
QString qtFilterFromBarFilter(const QString &filter);
