/*
 * Builds the program's charts through a chart module loaded on first use, and falls back to a
 * centred plain-text label when the module cannot be had. Every lookup shares one function-local
 * Nacteni: modul() searches once and caches the result, a null one included, until
 * nastavitSlozkyModuluGrafu clears the flag and the pointer so that the next chart searches again.
 */
#include "grafy.h"

#include "evaluation/modulgrafu.h"
#include "platform/moduly.h"

#include <QLabel>
#include <algorithm>

namespace {

struct Nacteni {
    QStringList slozky; // empty: the usual folders
    bool hledano = false;
    const TModulGrafu *modul = nullptr;
};

// A function-local static, so the state is built at its first call rather than during static
// initialisation.
Nacteni &nacteni()
{
    static Nacteni n;
    return n;
}

// The module, loaded at the first chart; null when it cannot be had.
const TModulGrafu *modul()
{
    Nacteni &n = nacteni();
    if (!n.hledano) {
        n.hledano = true;
        // Runs once per reset; a failed load is cached as null too, so later charts go straight to
        // the label without searching again.
        n.modul = nacistModul<TModulGrafu>(n.slozky.isEmpty() ? slozkyModuluGrafu() : n.slozky, kSouborModuluGrafu,
                                           kSymbolModuluGrafu, kVerzeModuluGrafu);
    }
    return n.modul;
}

QWidget *nahrada(QWidget *parent)
{
    auto *l = new QLabel(zpravaChybiModulGrafu(), parent);
    l->setObjectName(QStringLiteral("lblChybiGraf"));
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
}

} // namespace

QStringList slozkyModuluGrafu()
{
    return slozkyModulu();
}

void nastavitSlozkyModuluGrafu(const QStringList &slozky)
{
    Nacteni &n = nacteni();
    n.slozky = slozky;
    n.hledano = false;
    // A loaded module stays loaded: charts made by it may still be shown.
    n.modul = nullptr;
}

QString zpravaChybiModulGrafu()
{
    return QStringLiteral("Graf nelze zobrazit: modul grafů %1 nebyl nalezen ani nešel načíst. Přeinstalujte "
                          "prosím program.")
        .arg(QLatin1String(kSouborModuluGrafu));
}

QWidget *vytvoritGrafIntervalu(const QList<TBodGrafu> &data, QWidget *parent)
{
    const TModulGrafu *m = modul();
    if (!m)
        return nahrada(parent);
    // Starting at 0, an empty series or one of only negative values gives osaHodnot(0).
    qint32 nejvyssi = 0;
    for (const TBodGrafu &bod : data)
        nejvyssi = std::max(nejvyssi, bod.hodnota);
    return m->intervaly(data, osaHodnot(nejvyssi), parent);
}

QWidget *vytvoritGrafVyvoje(const TRadaVyvoje &rada, QWidget *parent)
{
    const TModulGrafu *m = modul();
    if (!m)
        return nahrada(parent);
    qint32 nejvyssi = 0;
    for (const TBodVyvoje &bod : rada.body)
        nejvyssi = std::max(nejvyssi, bod.nejlepsiDosud);
    return m->vyvoj(rada, osaHodnot(nejvyssi), parent);
}

TObsahGrafu obsahGrafu(const QWidget *graf)
{
    const TModulGrafu *m = modul();
    return m ? m->obsah(graf) : TObsahGrafu();
}
