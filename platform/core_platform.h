#pragma once
#include "platform.h"

// The services that need no window system: the clock, the date and time texts
// and the event loop. Messages go to stderr and every question is answered No;
// dialogs are cancelled. The window toolkit's platform builds on it.
class CorePlatform : public Platform {
public:
    MsgAnswer MsgBox(const QString &text, MsgIcon icon, const QString &title,
                     MsgButtons buttons = MsgButtons::Ok) override;
    QString ShowOpen(const QString &fileName, const QString &filter, const QString &initDir) override;
    QString ShowSave(const QString &fileName, const QString &filter, const QString &initDir) override;
    std::optional<qint32> ShowColor(qint32 initial) override;
    void DoEvents() override;
    QSize ScreenSize() const override;
    QStringList Fonts() const override;
    double Timer() const override;
    qint64 MonotonicMs() const override;
    QString DateText() const override;
    QString TimeText() const override;
    // No sound output without the window toolkit: nothing opens.
    std::unique_ptr<WaveAudio> CreateWaveAudio() override;
};
