#include "core_platform.h"

#include "platform/waveaudio.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QTime>
#include <chrono>
#include <cstdio>
#include <ctime>

QString qtFilterFromBarFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i].trimmed();
        const QString pattern = parts[i + 1].trimmed();
        if (desc.isEmpty() && pattern.isEmpty())
            continue;
        if (!desc.contains(QLatin1Char('(')))
            desc += QLatin1String(" (") + QString(pattern).replace(QLatin1Char(';'), QLatin1Char(' '))
                + QLatin1Char(')');
        out << desc;
    }
    return out.join(QLatin1String(";;"));
}

void CorePlatform::DoEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

double CorePlatform::Timer() const
{
    // To the microsecond: the test clock's timer is armed for its moments to the
    // millisecond, and how late it comes is judged on this clock.
    const auto ted = std::chrono::system_clock::now();
    const std::time_t sekundy = std::chrono::system_clock::to_time_t(ted);
    std::tm mistni{};
    localtime_r(&sekundy, &mistni);
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(ted.time_since_epoch()).count() % 1000000;
    return mistni.tm_hour * 3600.0 + mistni.tm_min * 60.0 + mistni.tm_sec + static_cast<double>(us) / 1e6;
}

QString CorePlatform::DateText() const
{
    return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
}

QString CorePlatform::TimeText() const
{
    // The short format with seconds: the long one carries a time zone.
    QString fmt = QLocale().timeFormat(QLocale::ShortFormat);
    if (!fmt.contains(QLatin1Char('s'))) {
        const int m = fmt.lastIndexOf(QLatin1String("mm"));
        if (m >= 0)
            fmt.insert(m + 2, QLatin1String(":ss"));
    }
    return QLocale().toString(QTime::currentTime(), fmt);
}

MsgAnswer CorePlatform::MsgBox(const QString &text, MsgIcon, const QString &title, MsgButtons buttons)
{
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(title), qUtf8Printable(text));
    return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
}

QString CorePlatform::ShowOpen(const QString &, const QString &, const QString &)
{
    return QString();
}
QString CorePlatform::ShowSave(const QString &, const QString &, const QString &)
{
    return QString();
}
std::optional<qint32> CorePlatform::ShowColor(qint32)
{
    return std::nullopt;
}
QSize CorePlatform::ScreenSize() const
{
    return QSize();
}
QStringList CorePlatform::Fonts() const
{
    return {};
}
qint64 CorePlatform::MonotonicMs() const
{
    static const auto zacatek = std::chrono::steady_clock::now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - zacatek).count();
}

double Platform::casHodin()
{
    const double raw = Timer();
    // The platform's clock falls back to 0 at midnight; a fall of more than
    // half a day can only be that, so carry a day.
    if (m_posledniCas >= 0 && raw + m_posunCasu < m_posledniCas - 43200.0)
        m_posunCasu += 86400.0;
    const double value = raw + m_posunCasu;
    m_posledniCas = value;
    return value;
}

std::unique_ptr<WaveAudio> CorePlatform::CreateWaveAudio()
{
    return std::make_unique<NoWaveAudio>();
}
