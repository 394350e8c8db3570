/*
 * Gives the program printer lookup and the print dialog through one exported table; the pages are
 * painted by the program's callback on the printer the dialog configured.
 */
#include "modultisku.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

bool maTiskarnu()
{
    return !QPrinterInfo::availablePrinters().isEmpty();
}

VysledekTisku tisknout(QWidget *okno, const QString &nazev, const QPageLayout &stranka, const KresleniStranek &kreslit)
{
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setDocName(nazev);
    tiskarna.setPageLayout(stranka);
    QPrintDialog dialog(&tiskarna, okno);
    dialog.setWindowTitle(QStringLiteral("Tisk"));
    if (dialog.exec() != QDialog::Accepted)
        return VysledekTisku::Zruseno;
    // A failed paint or a printer in error state counts as a failure; only after that check is an
    // abort counted as cancelled.
    if (!kreslit(tiskarna) || tiskarna.printerState() == QPrinter::Error)
        return VysledekTisku::Chyba;
    return tiskarna.printerState() == QPrinter::Aborted ? VysledekTisku::Zruseno : VysledekTisku::Vytisteno;
}

} // namespace

extern "C" Q_DECL_EXPORT const TModulTisku *tastroModulTisku()
{
    static const TModulTisku modul{kVerzeModuluTisku, maTiskarnu, tisknout};
    return &modul;
}
