// The work one keystroke costs in the main window: the key event through the
// typing box, the change handler with the scroll rule and the click call, at
// several lengths of the typed text; with the click silent and, when a sound
// server answers, with the real click; and in a scored dictation (the
// dictaphone panel open, the same text as its transcript).

#include "platform/casovac.h"
#include "stav.h"
#include "engine/panely.h"
#include "settings/options.h"
#include "app/context.h"
#include "platform/codec.h"
#include "platform/fso.h"
#include "platform/scripted_platform.h"
#include "platform/waveaudio.h"
#include "sound/zvuky.h"
#include "engine/diktat.h"
#include "ovladace.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString prose()
{
    const QString base = QString::fromUtf8(
        "Karlův most patří k nejznámějším stavbám v Praze. Každý den po něm projdou tisíce lidí, kteří se "
        "zastavují u soch a fotografují Hradčany nad řekou.\r\n");
    return base.repeated(120); // about 17,000 characters
}

struct Okno {
    QTemporaryDir dir;
    ScopedAppContext ctx;
    std::unique_ptr<frmZaklad> w;
    // The free-copying box, looked up once by its name: the keystrokes go to it.
    TypingBox *pole = nullptr;
    std::unique_ptr<Zvuky> zvuky;
    QString text = prose();

    explicit Okno(bool sound)
    {
        Casovac::setManual(true);
        ctx->platform = std::make_unique<ScriptedPlatform>();
        ctx->fso = std::make_unique<Fso>(dir.path());
        QDir(dir.path()).mkpath(QStringLiteral("cviceni"));
        QFile f(dir.path() + QStringLiteral("/cviceni/001 Most.txt"));
        f.open(QIODevice::WriteOnly);
        f.write(encodeCp1250(text));
        f.close();
        stavBehu().moznosti.Options.Pismo = 1;
        w = std::make_unique<frmZaklad>(stavBehu());
        pole = ovladac<TypingBox>(w.get(), QStringLiteral("txtVysledek"));
        if (sound) {
            zvuky = std::make_unique<Zvuky>();
            zvuky->InicializaceZvuku();
            const QString klik = QStringLiteral(TASTRO_DATA_DIR "/Zvuk/Klik1.wav");
            zvuky->bufferKlik = zvuky->NacistZvuk(klik);
            w->zvukKlik = [this] {
                if (zvuky->zvukOK)
                    zvuky->PrehratOdZacatku(zvuky->bufferKlik);
            };
        }
        w->resize(1400, 900);
        w->show();
        w->priprava().TestParameters.dobaTestu = 30;
        w->spustitCviceni(QStringLiteral("001 Most"), nullptr);
    }
    // A scored dictation with the text as its transcript, in place of the test.
    void diktat()
    {
        const QString wav = dir.path() + QStringLiteral("/diktafon/Most.wav");
        QDir(dir.path()).mkpath(QStringLiteral("diktafon"));
        QFile f(wav);
        f.open(QIODevice::WriteOnly);
        f.write("RIFF");
        f.close();
        app().zarizeniDiktatu().Open(wav);
        w->otevritDiktafon(QStringLiteral("Most"), text);
    }
    bool soundUp() const { return zvuky && zvuky->zvukOK; }

    void key(QChar c)
    {
        const bool enter = c == QLatin1Char('\n');
        QKeyEvent press(QEvent::KeyPress, enter ? Qt::Key_Return : Qt::Key_unknown, Qt::NoModifier,
                        enter ? QStringLiteral("\r") : QString(c));
        QApplication::sendEvent(pole, &press);
        QKeyEvent release(QEvent::KeyRelease, enter ? Qt::Key_Return : Qt::Key_unknown, Qt::NoModifier,
                          enter ? QStringLiteral("\r") : QString(c));
        QApplication::sendEvent(pole, &release);
    }
};

QString typed(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char('\r'));
    return t;
}

// Arg 0: characters already typed before the measured keystrokes. With
// `pace`, the clock stops between keystrokes for the time a quick typist
// leaves between two (120 ms, 500 a minute), so each click has ended when the
// next one comes; without it, keystrokes come back to back.
void keystroke(benchmark::State &state, bool sound, bool pace = false, bool diktat = false)
{
    Okno o(sound);
    if (diktat)
        o.diktat();
    if (sound && !o.soundUp()) {
        state.SkipWithError("no sound server answers");
        return;
    }
    const QString t = typed(o.text);
    const int start = static_cast<int>(state.range(0));
    o.pole->setPlainText(t.left(start));
    int pos = start;
    for (auto _ : state) {
        if (pace) {
            state.PauseTiming();
            QElapsedTimer wait;
            wait.start();
            while (wait.elapsed() < 120)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            state.ResumeTiming();
        }
        o.key(t[pos++]);
        if (pos >= start + 200) {
            // Keep the typed length where it was measured; the tail costs the same.
            state.PauseTiming();
            o.pole->setPlainText(t.left(start));
            pos = start;
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
}

void BM_Uhoz(benchmark::State &state)
{
    keystroke(state, false);
}
void BM_UhozSeZvukem(benchmark::State &state)
{
    keystroke(state, true);
}
void BM_UhozVTempu(benchmark::State &state)
{
    keystroke(state, false, true);
}
void BM_UhozSeZvukemVTempu(benchmark::State &state)
{
    keystroke(state, true, true);
}
void BM_UhozDiktat(benchmark::State &state)
{
    keystroke(state, false, false, true);
}

} // namespace

// 0: the first keystrokes; 3000: ten minutes in; 9000: thirty minutes in.
BENCHMARK(BM_Uhoz)
    ->Arg(0)
    ->Arg(3000)
    ->Arg(9000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_UhozDiktat)
    ->Arg(0)
    ->Arg(3000)
    ->Arg(9000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_UhozSeZvukem)
    ->Arg(0)
    ->Arg(3000)
    ->Arg(9000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_UhozVTempu)
    ->Arg(3000)
    ->Iterations(150)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_UhozSeZvukemVTempu)
    ->Arg(3000)
    ->Iterations(150)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication a(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
