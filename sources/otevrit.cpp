#include "otevrit.h"

#include "app/context.h"
#include "evaluation/frmuzivatel.h"
#include "platform/fso.h"
#include "platform/platform.h"

#include <QDir>
#include <QFileInfo>

QString vybratTestovySoubor()
{
    AppContext &a = app();
    for (;;) {
        // Tests are saved in the user data folder, so the dialog starts there.
        const QString soubor
            = a.platform->ShowOpen(QString(), QStringLiteral("Test soubor (*.tst)|*.tst|"), a.fso->UserPath());
        if (soubor.isEmpty())
            return QString();
        const QFileInfo info(Fso::resolve(soubor));
        if (!info.exists()) {
            a.platform->MsgBox(QStringLiteral("Tento název souboru neexistuje"), MsgIcon::Warning,
                               QStringLiteral("Přerušení"));
            continue;
        }
        // Only a regular file is read: a FIFO or a device could block the program.
        if (!info.isFile()) {
            a.platform->MsgBox(QStringLiteral("„%1“ není soubor s testy.").arg(QDir::toNativeSeparators(soubor)),
                               MsgIcon::Warning, QStringLiteral("Přerušení"));
            continue;
        }
        return info.absoluteFilePath();
    }
}

void OtevritTest(QWidget *parent, QString &otevrenySoubor)
{
    const QString soubor = vybratTestovySoubor();
    if (soubor.isEmpty())
        return;
    otevrenySoubor = soubor;
    app().platform->DoEvents();
    frmUzivatel::ukazat(parent, {soubor, true, QString()}, *app().platform);
}
