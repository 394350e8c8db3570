#include "shell/context.h"
#include "shell/platform/fso.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication a(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tastro"));
    app().fso->setAppPath(QCoreApplication::applicationDirPath());

    // Placeholder until the main window lands.
    QWidget w;
    w.setWindowTitle(QStringLiteral("Tastro"));
    auto *layout = new QVBoxLayout(&w);
    layout->addWidget(new QLabel(QStringLiteral("Tastro – výuka psaní na klávesnici.\nHlavní okno se připravuje.")));
    w.resize(480, 160);
    w.show();
    return a.exec();
}
