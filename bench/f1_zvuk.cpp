// How soon F1 is heard during a dictation: the dictaphone panel open on a
// recording of a steady tone, the recording stopped, F1 sent to the typing box
// (step back and play), timed from the moment the key is sent to the first
// non-silent sample on the sound server's monitor; then F1 again (stop), timed
// to the first 10 ms of silence.
//
//   f1_zvuk [--kolikrat N]
//
// N presses of each kind (default 20). Needs a sound server
// (tools/zvukovy-server.sh) and the shipped data beside the program.

#include "app/context.h"
#include "stav.h"
#include "bench/latence.h"
#include "bench/nahravka.h"
#include "bench/wave_zapis.h"
#include "engine/panely.h"
#include "ovladace.h"
#include "platform/fso.h"
#include "platform/qt_platform.h"
#include "platform/store.h"
#include "platform/waveaudio.h"
#include "shell/nacteni.h"
#include "sound/pulsevystup.h"
#include "engine/diktat.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstring>
#include <unistd.h>

namespace {
// 60 s of a 440 Hz tone, loud enough to stand far above the threshold.
QByteArray ton(int rate)
{
    QByteArray pcm(rate * 60 * 2, Qt::Uninitialized);
    auto *v = reinterpret_cast<qint16 *>(pcm.data());
    for (int i = 0; i < rate * 60; ++i)
        v[i] = static_cast<qint16>(12000 * std::sin(2 * M_PI * 440 * i / rate));
    return zapsatWave(pcm, rate);
}

// When the first 10 ms (480 samples) of silence after sample `od` arrived.
std::optional<Hodiny::time_point> prvniTicho(Nahravka &n, size_t od)
{
    std::lock_guard g(n.zamek);
    size_t ticho = 0;
    for (size_t i = od; i < n.vzorky.size(); ++i) {
        ticho = std::abs(int(n.vzorky[i])) > kPrah ? 0 : ticho + 1;
        if (ticho == 480) {
            for (const auto &[k, t] : n.prichody)
                if (k > i)
                    return t;
        }
    }
    return std::nullopt;
}

// Sends F1 and waits until `uslyseno` finds what it waits for: the delay in
// ms, or a negative number when nothing came within 3 s.
template <typename F> double f1(Nahravka &n, QWidget *box, F uslyseno)
{
    const size_t od = n.pocet();
    const auto t0 = Hodiny::now();
    QTest::keyClick(box, Qt::Key_F1);
    for (int i = 0; i < 3000; ++i) {
        if (const auto t = uslyseno(n, od))
            return std::chrono::duration<double, std::milli>(*t - t0).count();
        cekej(1);
    }
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication a(argc, argv);
    int kolikrat = 20;
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--kolikrat") && i + 1 < argc)
            kolikrat = std::max(1, std::atoi(argv[++i]));
    if (!PulseSpojeni::pripojit()) {
        std::fprintf(stderr, "f1_zvuk: no sound device; start a server with tools/zvukovy-server.sh\n");
        return 1;
    }
    QTemporaryDir config;
    QFile soubor(config.filePath(QStringLiteral("ton.wav")));
    if (!soubor.open(QIODevice::WriteOnly) || soubor.write(ton(48000)) < 0)
        return 1;
    soubor.close();

    Nahravka n;
    if (!n.start())
        return 1;
    for (int i = 0; i < 500 && n.pocet() == 0; ++i)
        cekej(10);

    ScopedAppContext ctx;
    ctx->platform = std::make_unique<SamoPlatforma>();
    ctx->fso = std::make_unique<Fso>(QCoreApplication::applicationDirPath());
    ctx->store = std::make_unique<SettingsStore>(config.path());
    frmZaklad w{stavBehu()};
    nacistHlavniOkno(w);
    w.show();
    WaveAudio &mci = app().zarizeniDiktatu();
    QString duvod;
    if (!mci.Open(soubor.fileName(), &duvod)) {
        std::fprintf(stderr, "f1_zvuk: the recording did not open: %s\n", qPrintable(duvod));
        _exit(1);
    }
    w.otevritDiktafon(QStringLiteral("ton"), std::nullopt);
    QWidget *box = ovladac<TypingBox>(&w, QStringLiteral("txtVysledek"));
    cekej(500);

    std::vector<double> hraje, stoji;
    int neslysenoHraje = 0, neslysenoStoji = 0;
    for (int i = 0; i < kolikrat; ++i) {
        const double zvuk = f1(n, box, [](Nahravka &m, size_t od) { return m.prvniZvuk(od); });
        zvuk < 0 ? ++neslysenoHraje : (hraje.push_back(zvuk), 0);
        cekej(400);
        const double ticho = f1(n, box, prvniTicho);
        ticho < 0 ? ++neslysenoStoji : (stoji.push_back(ticho), 0);
        cekej(300);
    }
    n.konec = true;
    vypsatZpozdeni("F1 on a stopped recording: sound", hraje, neslysenoHraje);
    vypsatZpozdeni("F1 on a playing recording: silence", stoji, neslysenoStoji);
    std::fflush(stdout);
    _exit(0);
}
