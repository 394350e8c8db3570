#pragma once
// A stand-in for the window-toolkit services in tests: answers are queued in
// advance, every message shown is kept to be read back, and the clock is set
// and advanced by the test.

#include "platform.h"
#include "waveaudio.h"

#include <QList>
#include <QQueue>
#include <functional>

struct ShownMessage {
    QString text;
    MsgIcon icon;
    QString title;
    MsgButtons buttons;
    MsgAnswer answer;
    QObject *owner = nullptr; // the message owner when it was shown
};

class ScriptedPlatform : public Platform {
public:
    // Answers to Yes/No boxes, taken in order. When none is queued a Yes/No box
    // answers No and an OK box answers OK.
    QQueue<MsgAnswer> answers;
    QList<ShownMessage> messages;
    // Called with each message as it is shown, after it was recorded; lets a
    // test react while the box would be open.
    std::function<void(const ShownMessage &)> onMessage;

    // File names the open and save dialogs give, in order ("" = cancelled).
    QQueue<QString> openAnswers;
    QQueue<QString> saveAnswers;
    struct DialogCall {
        QString fileName, filter, initDir;
    };
    QList<DialogCall> openCalls, saveCalls;
    QQueue<std::optional<qint32>> colorAnswers;

    // The clock.
    double now = 36000.0; // 10:00:00
    QString date = QStringLiteral("13.12.2026");
    QString time; // empty: made from `now`
    // Setting the time of day moves the wall clock only; advancing moves the
    // monotonic clock as well.
    void setTimer(double seconds) { now = seconds; }
    void advance(double seconds);
    double monotonic = 0; // seconds

    QSize screen = QSize(1920 * 15, 1080 * 15);
    QStringList fonts = {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans")};

    int doEventsCalls = 0;
    // Whether DoEvents also runs Qt's event loop (windows under test need it).
    bool processQtEvents = true;

    MsgAnswer MsgBox(const QString &text, MsgIcon icon, const QString &title,
                     MsgButtons buttons = MsgButtons::Ok) override;
    QString ShowOpen(const QString &fileName, const QString &filter, const QString &initDir) override;
    QString ShowSave(const QString &fileName, const QString &filter, const QString &initDir) override;
    std::optional<qint32> ShowColor(qint32 initial) override;
    void DoEvents() override;
    QSize ScreenSize() const override { return screen; }
    QStringList Fonts() const override { return fonts; }
    double Timer() const override { return now; }
    qint64 MonotonicMs() const override { return qint64(monotonic * 1000.0 + 0.5); }
    QString DateText() const override { return date; }
    QString TimeText() const override;

    // The wave-audio devices made so far are scripted; the last one made (owned
    // by whoever asked for it) is here for the test to drive.
    ScriptedWaveAudio *waveAudio = nullptr;
    std::unique_ptr<WaveAudio> CreateWaveAudio() override;

    // The texts of the messages shown so far.
    QStringList messageTexts() const;
};
