#pragma once
// The entries of the "Procvičování" menu that prepare a copying test, and
// "Procvičování" of the beginner's menu.

#include <QString>

class QWidget;
class RizeniTestu;

// "minutový test", "&5 minutový test", "&10 minutový test", "&30 minutový
// test": a test of that many minutes at the options' loss per error, with
// corrections, on an exercise chosen in the catalogue.
void testNaMinuty(QWidget *parent, RizeniTestu &rizeni, int minut);
// "&Test přesnosti": no corrections; the user test settings, then the catalogue.
void testPresnosti(QWidget *parent, RizeniTestu &rizeni);
// "&Uživatelské nastavení testu...": the user test settings, then the catalogue.
void uzivatelskyTest(QWidget *parent, RizeniTestu &rizeni);
// "Test ze &souboru...": a text file chosen in the open dialog, then the user
// test settings, which start it. Cancelling the dialog changes nothing.
void testZeSouboru(QWidget *parent, RizeniTestu &rizeni);
// Asks for a text file until one that can be copied is chosen (an existing
// regular file, readable, under the size cap, not empty) or the dialog is
// cancelled; gives its full path, "" when cancelled.
QString vybratTextovySoubor();
// A file's name without its extension: the title of a test from that file.
QString nazevZeSouboru(const QString &cesta);

// "&Procvičování" (Ctrl+P): the practice settings, then the list of practice texts.
void Procvicovani(QWidget *parent, RizeniTestu &rizeni);
