// The program as it starts, with a practice of one practice text started at
// once: for looking at line-by-line practice by hand (not a test).
// "ukazka_vyuky <name of a file in procvicovani, without .vyu>"; run from the
// build folder, which is the program folder.

#include "app/context.h"
#include "engine/frmzaklad.h"
#include "platform/fso.h"
#include "platform/qt_platform.h"
#include "platform/umisteni.h"
#include "shell/start.h"
#include "sources/radky.h"

#include <QApplication>
#include "app/stavprogramu.h"

#include <QDir>

int main(int argc, char *argv[])
{
    QApplication a(argc, argv);
    if (argc < 2)
        return 2;
    const QString nazev = QString::fromLocal8Bit(argv[1]);
    setPlatformFactory([]() -> std::unique_ptr<Platform> { return std::make_unique<QtPlatform>(); });
    QApplication::setApplicationName(QStringLiteral("Tastro"));
    // The program folder is the build folder, one up from the tests.
    nastavitUmisteni(*app().fso, urcitUmisteni(QDir(QCoreApplication::applicationDirPath() + "/..").absolutePath()));
    StavProgramu stav;
    const std::unique_ptr<frmZaklad> w = spustitProgram(stav);
    if (!w)
        return 1;
    const auto text = app().fso->readAllText(app().fso->AppPath() + QStringLiteral("\\procvicovani\\") + nazev
                                             + QStringLiteral(".vyu"));
    if (!text)
        return 1;
    // As the practice settings' "Pokračovat" leaves it.
    w->Vymazat();
    PripravaTestu &s = w->priprava();
    s.TestParameters.dobaTestu = 1;
    const TOptions &o = stav.moznosti.Options;
    s.TestParameters.ztrataZaChybu = o.Chyba;
    s.TestParameters.limitRychlosti = o.LimitRychlost;
    s.TestParameters.limitChyb = o.LimitChyba;
    w->zahajitVyuku(nazev, radkyPisemnosti(*text));
    return a.exec();
}
