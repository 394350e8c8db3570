// How soon a keystroke in the main window is heard: key events sent to the
// typing box of a prepared test through Qt's event delivery (shortcut check,
// key press, text change, the window's handler, the click), each timed from
// the moment the key is sent to the first non-silent sample on the sound
// server's monitor. The first keystroke of a test is reported apart: the
// first after start-up, and the first after F2; then the later ones.
//
//   prvni_klik [--spusteni N] [--x11]
//
// N start-ups (default 8), each with one test and a restart by F2. With
// --x11 (on a display, QT_QPA_PLATFORM=xcb) the keys go through the X server
// as a keyboard would send them (XTest), and so through Qt's input method
// too; otherwise they are posted to the box as Qt key events.
//
// Needs a sound server (tools/zvukovy-server.sh) and the shipped data beside
// the program (the build folder).

#include "app/context.h"
#include "stav.h"
#include "bench/latence.h"
#include "bench/nahravka.h"
#include "engine/panely.h"
#include "ovladace.h"
#include "platform/fso.h"
#include "platform/qt_platform.h"
#include "platform/store.h"
#include "shell/nacteni.h"
#include "sound/pulsevystup.h"
#include "sound/zvuky.h"

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

namespace {
// XTest, loaded when asked for (its headers are not needed to build this).
struct Xtest {
    Display *display = nullptr;
    int (*fakeKey)(Display *, unsigned int, int, unsigned long) = nullptr;

    bool otevrit()
    {
        void *lib = dlopen("libXtst.so.6", RTLD_NOW);
        if (!lib)
            return false;
        fakeKey = reinterpret_cast<decltype(fakeKey)>(dlsym(lib, "XTestFakeKeyEvent"));
        display = XOpenDisplay(nullptr);
        return fakeKey && display;
    }
    void klavesa(Qt::Key key)
    {
        const KeySym sym = key == Qt::Key_F2 ? XK_F2 : XK_a + (key - Qt::Key_A);
        const unsigned int kod = XKeysymToKeycode(display, sym);
        fakeKey(display, kod, True, 0);
        fakeKey(display, kod, False, 0);
        XFlush(display);
    }
    void zaostrit(QWidget *w)
    {
        XSetInputFocus(display, static_cast<Window>(w->window()->winId()), RevertToParent, CurrentTime);
        XFlush(display);
    }
};
Xtest *g_x11 = nullptr;

void poslat(QWidget *box, Qt::Key key)
{
    if (g_x11)
        g_x11->klavesa(key);
    else
        QTest::keyClick(box, key, Qt::NoModifier);
}

// Sends the key and waits for the first sound after it; the delay in ms, or
// a negative number when nothing was heard within 800 ms.
double klavesa(Nahravka &n, QWidget *box, Qt::Key key)
{
    cekej(250); // the previous click has ended
    const size_t od = n.pocet();
    const auto t0 = Hodiny::now();
    poslat(box, key);
    for (int i = 0; i < 800; ++i) {
        if (const auto t = n.prvniZvuk(od))
            return std::chrono::duration<double, std::milli>(*t - t0).count();
        QEventLoop smycka;
        QTimer::singleShot(1, &smycka, &QEventLoop::quit);
        smycka.exec();
    }
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication a(argc, argv);
    int spusteni = 8;
    Xtest x11;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--spusteni") && i + 1 < argc)
            spusteni = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--x11"))
            g_x11 = &x11;
    }
    if (g_x11 && (QGuiApplication::platformName() != QLatin1String("xcb") || !x11.otevrit())) {
        std::fprintf(stderr, "prvni_klik: --x11 needs a display, QT_QPA_PLATFORM=xcb and libXtst.so.6\n");
        return 1;
    }
    if (!PulseSpojeni::pripojit()) {
        std::fprintf(stderr, "prvni_klik: no sound device; start a server with tools/zvukovy-server.sh\n");
        return 1;
    }
    Nahravka n;
    if (!n.start())
        return 1;
    for (int i = 0; i < 500 && n.pocet() == 0; ++i)
        cekej(10);

    std::vector<double> poStartu, poF2, dalsi;
    int neslysenoStart = 0, neslysenoF2 = 0, neslysenoDalsi = 0;
    auto zapsat = [](std::vector<double> &kam, int &neslyseno, double ms) {
        if (ms < 0)
            ++neslyseno;
        else
            kam.push_back(ms);
    };
    const Qt::Key klavesy[] = {Qt::Key_K, Qt::Key_A, Qt::Key_M, Qt::Key_E, Qt::Key_N};
    for (int s = 0; s < spusteni; ++s) {
        QTemporaryDir config;
        ScopedAppContext ctx;
        ctx->platform = std::make_unique<SamoPlatforma>();
        ctx->fso = std::make_unique<Fso>(QCoreApplication::applicationDirPath());
        ctx->store = std::make_unique<SettingsStore>(config.path());
        frmZaklad w{stavBehu()};
        nacistHlavniOkno(w);
        w.show();
        w.priprava().TestParameters.dobaTestu = 1;
        w.priprava().TestParameters.ztrataZaChybu = 20;
        if (!w.spustitCviceni(QStringLiteral("005 Kamenný most"), nullptr)) {
            std::fprintf(stderr, "prvni_klik: the exercise could not be read\n");
            _exit(1);
        }
        QWidget *box = ovladac<TypingBox>(&w, QStringLiteral("txtVysledek"));
        if (g_x11) {
            if (!QTest::qWaitForWindowExposed(&w))
                std::fprintf(stderr, "the window was never shown\n");
            g_x11->zaostrit(&w);
            box->setFocus();
        }
        cekej(qEnvironmentVariableIntValue("CEKANI_MS") > 0 ? qEnvironmentVariableIntValue("CEKANI_MS")
                                                            : 500); // the learner reads the instruction
        zapsat(poStartu, neslysenoStart, klavesa(n, box, klavesy[0]));
        for (int i = 1; i < 5; ++i)
            zapsat(dalsi, neslysenoDalsi, klavesa(n, box, klavesy[i]));
        poslat(box, Qt::Key_F2);
        cekej(300);
        zapsat(poF2, neslysenoF2, klavesa(n, box, klavesy[0]));
        for (int i = 1; i < 5; ++i)
            zapsat(dalsi, neslysenoDalsi, klavesa(n, box, klavesy[i]));
        w.hide();
    }
    n.konec = true;
    vypsatZpozdeni("first keystroke after start-up", poStartu, neslysenoStart);
    vypsatZpozdeni("first keystroke after F2", poF2, neslysenoF2);
    vypsatZpozdeni("later keystrokes", dalsi, neslysenoDalsi);
    std::fflush(stdout);
    _exit(0);
}
