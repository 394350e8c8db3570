// The options window's "OK": the checks, the save of all eighteen options in
// one write of the settings store (a temporary file renamed over the old one)
// and the update of the options record, with the window already open. The
// store holds a few hundred identities besides, as a long-used one does.

#include "app/context.h"
#include "stav.h"
#include "platform/fso.h"
#include "platform/scripted_platform.h"
#include "platform/store.h"
#include "settings/frmmoznosti.h"
#include "settings/options.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

void BM_MoznostiOK(benchmark::State &state)
{
    QTemporaryDir program, config;
    ScopedAppContext ctx;
    auto platform = std::make_unique<ScriptedPlatform>();
    ScriptedPlatform &p = *platform;
    ctx->platform = std::move(platform);
    ctx->fso = std::make_unique<Fso>(program.path());
    ctx->store = std::make_unique<SettingsStore>(config.path());
    // The shipped sounds, and the options of a first run.
    for (const char *f : {"Zvuk2/zvuk01.wav", "Zvuk2/zvuk02.wav"}) {
        QDir(program.path()).mkpath(QStringLiteral("Zvuk2"));
        QFile::copy(QStringLiteral(TASTRO_DATA_DIR "/") + QLatin1String(f), program.filePath(QLatin1String(f)));
    }
    ZalozMoznosti(*app().store, app().fso->AppPath());
    NactiMoznosti(*app().store, stavBehu().moznosti.Options);
    for (int i = 0; i < 300; ++i)
        app().store->SaveSetting(kAppName, kSectionUzivatele, QStringLiteral("Uzivatel%1").arg(i),
                                 QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$c29sbmFob2RuYQ$aGFzaA"));
    frmMoznosti w{stavBehu().moznosti};
    w.cmdOK_Click();
    if (!p.messages.isEmpty()) {
        state.SkipWithError(qPrintable(p.messageTexts().join(QLatin1Char(' '))));
        return;
    }
    const int pred = app().store->writeCount();
    // The window keeps its controls to itself: the loss box is found by its name.
    QLineEdit *txtChyba = w.findChild<QLineEdit *>(QStringLiteral("txtChyba"));
    int n = 0;
    for (auto _ : state) {
        // A changed loss each time, so every OK has something to write.
        state.PauseTiming();
        txtChyba->setText(QString::number(1 + n++ % 9));
        state.ResumeTiming();
        w.cmdOK_Click();
    }
    state.counters["zapisu_na_OK"] = double(app().store->writeCount() - pred) / double(n);
}

} // namespace

BENCHMARK(BM_MoznostiOK)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication a(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
