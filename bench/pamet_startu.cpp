// Peak memory of a first start at idle: the built program is started under a
// private Xvfb with a throw-away home (so every start is a first run), the
// messages of its start are answered with Enter, and once its main window is
// up and the process has settled (no CPU used for a second) its peak and
// present resident sizes are read from /proc (VmHWM, VmRSS), with the part
// that is the window's pixels shared with the X server. Then it is ended.
// Repeated N times, without a sound server and, when one answers, with it;
// prints the medians. No threshold: it never fails on a figure.
//
//   pamet_startu [--spusteni N] [--program PATH] [--obrazovka WxH] [--podrobne]
//
// --obrazovka sets the private screen's size (1600x1000 unless given): the
// maximised main window's pixels grow with it.
//
// --podrobne lists, for the last start of each kind, what each mapping
// (library, heap, window pixels) holds resident.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {

struct Mereni {
    double hwm = 0;                 // MiB
    double rss = 0;                 // MiB
    double okno = 0;                // MiB of the window pixels shared with the X server
    int zpravy = 0;                 // messages answered on the way
    QMap<QString, qint64> mapovani; // kB resident per mapping
};

QByteArray precist(const QString &cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// kB of a "Name:   123 kB" line of /proc/PID/status.
qint64 polozka(const QByteArray &status, const char *jmeno)
{
    for (const QByteArray &radek : status.split('\n'))
        if (radek.startsWith(jmeno))
            return radek.mid(qstrlen(jmeno)).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The process's CPU time in clock ticks.
qint64 cpu(qint64 pid)
{
    const QByteArray stat = precist(QStringLiteral("/proc/%1/stat").arg(pid));
    const int konec = stat.lastIndexOf(')');
    const QList<QByteArray> pole = stat.mid(konec + 2).split(' ');
    // After the name: state is field 3; utime and stime are fields 14 and 15.
    return pole.size() > 12 ? pole[11].toLongLong() + pole[12].toLongLong() : -1;
}

QMap<QString, qint64> mapovani(qint64 pid)
{
    QMap<QString, qint64> m;
    QString nazev;
    for (const QByteArray &radek : precist(QStringLiteral("/proc/%1/smaps").arg(pid)).split('\n')) {
        const QList<QByteArray> p = radek.simplified().split(' ');
        if (p.isEmpty() || p[0].isEmpty())
            continue;
        if (p[0].contains('-') && !p[0].endsWith(':'))
            nazev = p.size() > 5 ? QString::fromUtf8(p[5]) : QStringLiteral("[anon]");
        else if (p[0] == "Rss:")
            m[nazev] += p.value(1).toLongLong();
    }
    return m;
}

// The X side: the program's top-level windows by their type, and Enter for
// a message.
struct X {
    Display *d = nullptr;
    Atom pid = 0, typ = 0, normal = 0, dialog = 0;
    int (*fakeKey)(Display *, unsigned int, int, unsigned long) = nullptr;

    bool otevrit(const QByteArray &displej)
    {
        for (int i = 0; i < 100 && !d; ++i) {
            d = XOpenDisplay(displej.constData());
            if (!d)
                QThread::msleep(50);
        }
        void *xtst = dlopen("libXtst.so.6", RTLD_NOW);
        if (xtst)
            fakeKey = reinterpret_cast<decltype(fakeKey)>(dlsym(xtst, "XTestFakeKeyEvent"));
        if (!d)
            return false;
        pid = XInternAtom(d, "_NET_WM_PID", False);
        typ = XInternAtom(d, "_NET_WM_WINDOW_TYPE", False);
        normal = XInternAtom(d, "_NET_WM_WINDOW_TYPE_NORMAL", False);
        dialog = XInternAtom(d, "_NET_WM_WINDOW_TYPE_DIALOG", False);
        return true;
    }

    std::optional<unsigned long> cardinal(Window w, Atom vlastnost, Atom druh)
    {
        Atom skutecny = 0;
        int format = 0;
        unsigned long pocet = 0, zbyva = 0;
        unsigned char *data = nullptr;
        std::optional<unsigned long> v;
        if (XGetWindowProperty(d, w, vlastnost, 0, 1, False, druh, &skutecny, &format, &pocet, &zbyva, &data) == Success
            && data && pocet == 1 && format == 32)
            v = *reinterpret_cast<unsigned long *>(data);
        if (data)
            XFree(data);
        return v;
    }

    // 0: nothing of the program shown yet; 1: a message waits (answered);
    // 2: the main window is up and no message over it.
    int stav(qint64 proces, int &zpravy)
    {
        Window koren = DefaultRootWindow(d), rodic = 0, *deti = nullptr;
        unsigned int pocet = 0;
        if (!XQueryTree(d, koren, &koren, &rodic, &deti, &pocet))
            return 0;
        bool hlavni = false;
        std::optional<Window> zprava;
        const int sirkaObrazovky = DisplayWidth(d, DefaultScreen(d));
        for (unsigned int i = 0; i < pocet; ++i) {
            XWindowAttributes a;
            if (!XGetWindowAttributes(d, deti[i], &a) || a.map_state != IsViewable)
                continue;
            if (cardinal(deti[i], pid, XA_CARDINAL) != static_cast<unsigned long>(proces))
                continue;
            const auto t = cardinal(deti[i], typ, XA_ATOM);
            if (t == dialog)
                zprava = deti[i];
            else if (t == normal && a.width >= sirkaObrazovky * 3 / 4)
                hlavni = true;
        }
        if (deti)
            XFree(deti);
        if (zprava && fakeKey) {
            XSetInputFocus(d, *zprava, RevertToParent, CurrentTime);
            const unsigned int kod = XKeysymToKeycode(d, XK_Return);
            fakeKey(d, kod, True, 0);
            fakeKey(d, kod, False, 0);
            XFlush(d);
            ++zpravy;
            return 1;
        }
        return hlavni && !zprava ? 2 : 0;
    }
};

std::optional<Mereni> spustit(const QString &program, X &x, const QByteArray &displej, bool zvuk)
{
    QTemporaryDir domov;
    if (!domov.isValid())
        return std::nullopt;
    QFile::setPermissions(domov.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString h = domov.path();
    env.insert(QStringLiteral("HOME"), h);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), h + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), h + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), h + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), h);
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(displej));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // No server: a socket that nobody listens on, so nothing is spawned either.
    if (!zvuk)
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + h + QStringLiteral("/zadny-server"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.setWorkingDirectory(QFileInfo(program).path());
    p.start(program, {});
    if (!p.waitForStarted(5000))
        return std::nullopt;
    const qint64 pid = p.processId();
    Mereni m;
    QElapsedTimer t;
    t.start();
    bool nahore = false;
    while (t.elapsed() < 30000 && !nahore) {
        if (p.waitForFinished(100))
            return std::nullopt;
        nahore = x.stav(pid, m.zpravy) == 2;
    }
    // Settled: a second without CPU (or ten seconds at most).
    qint64 pred = cpu(pid);
    for (int i = 0; nahore && i < 10; ++i) {
        p.waitForFinished(1000);
        const qint64 ted = cpu(pid);
        if (ted == pred)
            break;
        pred = ted;
    }
    std::optional<Mereni> vysledek;
    if (nahore) {
        const QByteArray status = precist(QStringLiteral("/proc/%1/status").arg(pid));
        m.hwm = polozka(status, "VmHWM:") / 1024.0;
        m.rss = polozka(status, "VmRSS:") / 1024.0;
        m.mapovani = mapovani(pid);
        for (auto it = m.mapovani.cbegin(); it != m.mapovani.cend(); ++it)
            if (it.key().startsWith(QLatin1String("/memfd:xorg")) || it.key().startsWith(QLatin1String("/SYSV")))
                m.okno += it.value() / 1024.0;
        vysledek = m;
    }
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(3000);
    }
    return vysledek;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

bool serverOdpovida()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    return pactl.waitForFinished(3000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication a(argc, argv);
    int spusteni = 5;
    bool podrobne = false;
    QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tastro"));
    QString obrazovka = QStringLiteral("1600x1000");
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--spusteni") && i + 1 < argc)
            spusteni = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--program") && i + 1 < argc)
            program = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(argv[i], "--obrazovka") && i + 1 < argc)
            obrazovka = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(argv[i], "--podrobne"))
            podrobne = true;
    }
    if (!QRegularExpression(QStringLiteral("^[1-9][0-9]{2,4}x[1-9][0-9]{2,4}$")).match(obrazovka).hasMatch()) {
        std::fprintf(stderr, "pamet_startu: --obrazovka takes WIDTHxHEIGHT, such as 1280x800\n");
        return 2;
    }

    // A private X server: the display number it picks comes on its stdout.
    QProcess xvfb;
    xvfb.start(QStringLiteral("Xvfb"),
               {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                obrazovka + QStringLiteral("x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!xvfb.waitForStarted(5000) || !xvfb.waitForReadyRead(10000)) {
        std::fprintf(stderr, "pamet_startu: Xvfb did not start\n");
        return 1;
    }
    const QByteArray displej = ':' + xvfb.readLine().trimmed();
    X x;
    if (!x.otevrit(displej)) {
        std::fprintf(stderr, "pamet_startu: cannot open the display %s\n", displej.constData());
        return 1;
    }
    if (!x.fakeKey)
        std::fprintf(stderr, "pamet_startu: no libXtst.so.6, messages of the start cannot be answered\n");
    std::printf("%s on a private Xvfb %s (%sx24), a new home each start, %d starts\n", qPrintable(program),
                displej.constData(), qPrintable(obrazovka), spusteni);

    const bool server = serverOdpovida();
    for (const bool zvuk : {false, true}) {
        const char *nazev = zvuk ? "with the sound server" : "without a sound server";
        if (zvuk && !server) {
            std::printf("%-24s  skipped: no server answers (tools/zvukovy-server.sh starts one)\n", nazev);
            continue;
        }
        std::vector<double> hwm, rss, okno;
        int nezdarene = 0, zpravy = 0;
        Mereni posledni;
        for (int i = 0; i < spusteni; ++i) {
            if (const auto m = spustit(program, x, displej, zvuk)) {
                hwm.push_back(m->hwm);
                rss.push_back(m->rss);
                okno.push_back(m->okno);
                zpravy = m->zpravy;
                posledni = *m;
            } else {
                ++nezdarene;
            }
        }
        std::printf("%-24s  VmHWM median %.1f MiB (min %.1f, max %.1f)  VmRSS median %.1f MiB  "
                    "of it the window's pixels %.1f MiB  messages answered %d  failed starts %d\n",
                    nazev, median(hwm), hwm.empty() ? 0 : *std::min_element(hwm.begin(), hwm.end()),
                    hwm.empty() ? 0 : *std::max_element(hwm.begin(), hwm.end()), median(rss), median(okno), zpravy,
                    nezdarene);
        if (podrobne) {
            std::vector<std::pair<qint64, QString>> rady;
            for (auto it = posledni.mapovani.cbegin(); it != posledni.mapovani.cend(); ++it)
                rady.emplace_back(it.value(), it.key());
            std::sort(rady.rbegin(), rady.rend());
            for (const auto &[kb, jmeno] : rady)
                if (kb >= 40)
                    std::printf("    %7lld kB  %s\n", static_cast<long long>(kb), qPrintable(jmeno));
        }
        std::fflush(stdout);
    }
    XCloseDisplay(x.d);
    xvfb.terminate();
    xvfb.waitForFinished(3000);
    return 0;
}
