#include "app/context.h"
#include "app/verze.h"
#include "engine/frmzaklad.h"
#include "platform/fso.h"
#include "platform/qt_platform.h"
#include "platform/umisteni.h"
#include "shell/preklady.h"
#include "shell/prikazovyradek.h"
#include "shell/start.h"

#include <QApplication>
#include <QTimer>
#include <QIcon>

int main(int argc, char *argv[])
{
    // --help and --version need no display, so they come before the toolkit.
    if (const auto konec = volbyPredSpustenim(argc, argv))
        return *konec;
    QApplication a(argc, argv);
    nacistCeskePrekladyQt();
    if (const auto konec = overitZbyleVolby())
        return *konec;
    setPlatformFactory([]() -> std::unique_ptr<Platform> { return std::make_unique<QtPlatform>(); });
    QApplication::setApplicationName(QStringLiteral("Tastro"));
    QApplication::setApplicationVersion(verzeProgramu());
    // The desktop entry and icon of an installed copy.
    QGuiApplication::setDesktopFileName(idAplikace());
    QApplication::setWindowIcon(QIcon::fromTheme(idAplikace()));
    nastavitUmisteni(*app().fso, urcitUmisteni(QCoreApplication::applicationDirPath()));

    // The options and the current identity of this run, shared by its windows.
    StavProgramu stav;
    const std::unique_ptr<frmZaklad> zaklad = spustitProgram(stav);
    if (!zaklad)
        return 1;
    // The identity of the last run, once the main window is up.
    pamatovatIdentitu(stav);
    QTimer::singleShot(0, zaklad.get(), [&zaklad, &stav] { obnovitPosledniIdentitu(zaklad.get(), stav); });
    return a.exec();
}
