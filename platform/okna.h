#pragma once
// Secondary windows are fixed-size dialogs without minimise and maximise
// buttons, kept off the task bar and centred on the screen. Sizes are the
// window's inner area, in twips.

class Platform;
class QDialog;
class QWidget;

void pripravitDialog(QDialog *dialog, int sirkaTwips, int vyskaTwips);
// left = screen width / 2 - window width / 2, top likewise, on the screen the
// platform reports.
void vycentrovat(QWidget *window, const Platform &platform);
