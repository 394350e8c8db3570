#include "app/context.h"
#include "engine/frmzaklad.h"
#include "platform/fso.h"
#include "platform/qt_platform.h"
#include "shell/start.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication a(argc, argv);
    setPlatformFactory([]() -> std::unique_ptr<Platform> { return std::make_unique<QtPlatform>(); });
    QApplication::setApplicationName(QStringLiteral("Tastro"));
    app().fso->setAppPath(QCoreApplication::applicationDirPath());

    const std::unique_ptr<frmZaklad> zaklad = spustitProgram();
    if (!zaklad)
        return 1;
    return a.exec();
}
