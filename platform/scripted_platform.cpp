/*
 * Implements the scripted test platform. Each dialog call is recorded and answered from the test's
 * queues; an empty queue gives No for a Yes/No box, OK for an OK box, an empty name for a file
 * dialog and no colour for the colour dialog. The clock moves only when the test sets or advances
 * it.
 */
#include "scripted_platform.h"

#include <QCoreApplication>
#include <cmath>

void ScriptedPlatform::advance(double seconds)
{
    now += seconds;
    monotonic += seconds;
    // The time of day wraps at midnight while the monotonic clock keeps counting. Only one day is
    // taken off: 86000 advanced by 1000 gives 600.
    if (now >= 86400.0)
        now -= 86400.0;
}

MsgAnswer ScriptedPlatform::MsgBox(const QString &text, MsgIcon icon, const QString &title, MsgButtons buttons)
{
    // An OK box always answers OK and takes nothing from the queue.
    MsgAnswer answer = buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::No;
    if (buttons == MsgButtons::YesNo && !answers.isEmpty())
        answer = answers.dequeue();
    // The owner is recorded as it is at this moment, so a test can check which window a message
    // appeared over.
    messages.append({text, icon, title, buttons, answer, messageOwner()});
    if (onMessage)
        onMessage(messages.last());
    return answer;
}

QString ScriptedPlatform::ShowOpen(const QString &fileName, const QString &filter, const QString &initDir)
{
    openCalls.append({fileName, filter, initDir});
    return openAnswers.isEmpty() ? QString() : openAnswers.dequeue();
}

QString ScriptedPlatform::ShowSave(const QString &fileName, const QString &filter, const QString &initDir)
{
    saveCalls.append({fileName, filter, initDir});
    return saveAnswers.isEmpty() ? QString() : saveAnswers.dequeue();
}

std::optional<qint32> ScriptedPlatform::ShowColor(qint32)
{
    // The initial colour is ignored; only the queue decides.
    return colorAnswers.isEmpty() ? std::nullopt : colorAnswers.dequeue();
}

void ScriptedPlatform::DoEvents()
{
    ++doEventsCalls;
    if (processQtEvents)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

QString ScriptedPlatform::TimeText() const
{
    if (!time.isEmpty())
        return time;
    // Hours are not padded and minutes and seconds are: now 3725.9 gives "1:02:05".
    const int s = static_cast<int>(std::floor(now));
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600)
        .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

QStringList ScriptedPlatform::messageTexts() const
{
    QStringList out;
    for (const auto &m : messages)
        out << m.text;
    return out;
}

std::unique_ptr<WaveAudio> ScriptedPlatform::CreateWaveAudio()
{
    auto zarizeni = std::make_unique<ScriptedWaveAudio>();
    // The platform keeps a raw pointer only; the caller owns the device.
    waveAudio = zarizeni.get();
    return zarizeni;
}
