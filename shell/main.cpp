#include "engine/frmzaklad.h"
#include "shell/context.h"
#include "shell/platform/fso.h"
#include "shell/start.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication a(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tastro"));
    app().fso->setAppPath(QCoreApplication::applicationDirPath());

    const std::unique_ptr<frmZaklad> zaklad = spustitProgram();
    if (!zaklad)
        return 1;
    return a.exec();
}
