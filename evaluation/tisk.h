#pragma once
// A test's result on paper and in a PDF file: who typed it, the test's title
// and date, the six results as the result window shows them, the exam norms'
// verdicts where there are any, and the protocol of the typed text with every
// error in red and underlined, so that it reads in black and white too. The
// pages are A4 with page numbers; the protocol is monospaced and laid out by
// the same line breaking as the protocol page (evaluation/protokol.h).
//
// A PDF file is written with Qt Gui alone. Printing needs Qt Print Support,
// which is in the print module (evaluation/modultisku.h), loaded the first
// time the learner asks to print.

#include "evaluation/stranaprotokolu.h"

struct HotovyTest;

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <QStringList>

class Platform;
class QPagedPaintDevice;
class QWidget;

struct DokumentVysledku {
    // Whose test it is: the identity, or for a test file opened by name that
    // file (either may be empty).
    QString identita;
    QString soubor;
    // The texts of the protocol page: title, date, figures, verdicts and the
    // protocol's two layers.
    TextyProtokolu texty;
};

// The document of a test just finished, typed by `identita`: its figures as
// the result window shows them, the protocol as the detailed evaluation does.
DokumentVysledku dokumentTestu(const HotovyTest &test, const QString &identita);

// A4 upright with the document's margins.
QPageLayout strankaVysledku();

// Paints the document on the device's pages (its page layout set before);
// the number of pages, 0 when the device could not be painted on.
int kreslitVysledek(QPagedPaintDevice &zarizeni, const DokumentVysledku &d);

// The document as the bytes of a PDF file; empty when it could not be made.
QByteArray pdfVysledku(const DokumentVysledku &d);

// The name the save dialog offers: the test's title and date, with the
// characters a file name cannot hold replaced, and ".pdf".
QString nazevPdf(const DokumentVysledku &d);

// "Uložit jako PDF...": asks for the file through the platform's save dialog,
// asks before replacing a file, writes the file atomically and says whether
// it was saved. True when it was.
bool ulozitVysledekPdf(const DokumentVysledku &d, Platform &platform);

// "Tisk...": loads the print module if it is not loaded yet; without it, or
// without any printer, says so (the PDF still works); else shows the print
// dialog over `okno` and prints. A print that fails is reported.
void tisknoutVysledek(QWidget *okno, const DokumentVysledku &d, Platform &platform);

// Where the print module is looked for (as every module, platform/moduly.h).
QStringList slozkyModuluTisku();
// Tests: look in these folders instead (empty: the ones above again). The
// module is looked for anew at the next print.
void nastavitSlozkyModuluTisku(const QStringList &slozky);
// What printing says without its module, and without a printer.
QString zpravaChybiModulTisku();
QString zpravaBezTiskarny();
