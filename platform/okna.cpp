/*
 * Sets up secondary windows as fixed-size modal dialogs that show only a title bar, a system menu
 * and a close box, sized in twips, and centres a window on the screen the platform reports.
 */
#include "okna.h"

#include "platform/platform.h"
#include "platform/twips.h"

#include <QDialog>

void pripravitDialog(QDialog *dialog, int sirkaTwips, int vyskaTwips)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog->setFixedSize(twipsSize(sirkaTwips, vyskaTwips));
    dialog->setSizeGripEnabled(false);
    dialog->setModal(true);
}

void vycentrovat(QWidget *window, const Platform &platform)
{
    const QSize screen = platform.ScreenSize();
    // Worked in twips because ScreenSize gives twips, while the window's size is read in pixels;
    // the result goes back to pixels for move.
    const int left = screen.width() / 2 - pxToTwips(window->width()) / 2;
    const int top = screen.height() / 2 - pxToTwips(window->height()) / 2;
    window->move(twipsToPx(left), twipsToPx(top));
}
