#pragma once
// Printing lives in a module of its own (libtastro-tisk.so), loaded the first
// time the learner asks to print, so that Qt Print Support and the CUPS
// libraries it brings are no part of the program's start. The program paints
// the pages (evaluation/tisk.h); the module only finds the printers, asks
// which one and hands its pages to the program. This is the table of
// functions it gives the program; both sides share nothing but this header.

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <functional>

class QPagedPaintDevice;
class QString;
class QWidget;

enum class VysledekTisku { Vytisteno, Zruseno, Chyba };

// Paints the whole document on the device's pages; false when it could not.
using KresleniStranek = std::function<bool(QPagedPaintDevice &zarizeni)>;

struct TModulTisku {
    int verze;
    // Whether the system knows any printer.
    bool (*maTiskarnu)();
    // The print dialog over `okno` for the document `nazev`, on `stranka`
    // unless the learner chooses other paper; on OK the pages are painted by
    // `kreslit` on the printer chosen.
    VysledekTisku (*tisknout)(QWidget *okno, const QString &nazev, const QPageLayout &stranka,
                              const KresleniStranek &kreslit);
};

// The version of the table above; a module of another version is not used.
constexpr int kVerzeModuluTisku = 1;
// The module's file name and the one symbol it exports.
inline constexpr char kSouborModuluTisku[] = "libtastro-tisk.so";
inline constexpr char kSymbolModuluTisku[] = "tastroModulTisku";
using FunkceModuluTisku = const TModulTisku *(*)();
