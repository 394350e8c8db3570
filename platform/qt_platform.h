/*
 * Declares the Qt Widgets implementation of the toolkit services: it overrides the message box,
 * the file and colour dialogs, the screen size, the font list and the wave-audio factory.
 * Platform's remaining services are left to CorePlatform, which it derives from.
 */
#pragma once
#include "core_platform.h"

// The real window-toolkit services on Qt Widgets.
class QtPlatform : public CorePlatform {
public:
    MsgAnswer MsgBox(const QString &text, MsgIcon icon, const QString &title,
                     MsgButtons buttons = MsgButtons::Ok) override;
    QString ShowOpen(const QString &fileName, const QString &filter, const QString &initDir) override;
    QString ShowSave(const QString &fileName, const QString &filter, const QString &initDir) override;
    std::optional<qint32> ShowColor(qint32 initial) override;
    QSize ScreenSize() const override;
    QStringList Fonts() const override;
    std::unique_ptr<WaveAudio> CreateWaveAudio() override;
};
