#pragma once
// "Otevřít ...": picks a saved test file and shows it in the history browser.

#include <QString>

class QWidget;

// Asks for a test file until an existing regular file is chosen or the dialog
// is cancelled; gives the chosen full path, "" when cancelled. A missing name,
// a folder or a special file (FIFO, device) gets a message and the dialog again.
QString vybratTestovySoubor();

// The menu entry: chooses the file, makes it `otevrenySoubor` and opens the
// history browser on it. Cancelling changes nothing.
void OtevritTest(QWidget *parent, QString &otevrenySoubor);
