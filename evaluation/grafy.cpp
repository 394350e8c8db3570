#include "grafy.h"

#include "evaluation/modulgrafu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <algorithm>
#include <memory>

namespace {

struct Nacteni {
    QStringList slozky; // empty: the usual folders
    bool hledano = false;
    const TModulGrafu *modul = nullptr;
    std::unique_ptr<QLibrary> knihovna;
};

Nacteni &nacteni()
{
    static Nacteni n;
    return n;
}

// The module, loaded at the first chart; null when it cannot be had.
const TModulGrafu *modul()
{
    Nacteni &n = nacteni();
    if (n.hledano)
        return n.modul;
    n.hledano = true;
    for (const QString &slozka : n.slozky.isEmpty() ? slozkyModuluGrafu() : n.slozky) {
        auto knihovna = std::make_unique<QLibrary>(QDir(slozka).filePath(QLatin1String(kSouborModuluGrafu)));
        // Only a file that exists is tried, so a missing module in the first
        // folder is no error.
        if (!QFileInfo::exists(knihovna->fileName()) || !knihovna->load())
            continue;
        const auto funkce = reinterpret_cast<FunkceModuluGrafu>(knihovna->resolve(kSymbolModuluGrafu));
        const TModulGrafu *m = funkce ? funkce() : nullptr;
        if (m && m->verze == kVerzeModuluGrafu) {
            n.modul = m;
            n.knihovna = std::move(knihovna);
            return n.modul;
        }
        knihovna->unload();
    }
    return nullptr;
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
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.path(), QDir::cleanPath(program.filePath(QStringLiteral(TASTRO_RELATIVNI_MODULY)))};
}

void nastavitSlozkyModuluGrafu(const QStringList &slozky)
{
    Nacteni &n = nacteni();
    n.slozky = slozky;
    n.hledano = false;
    n.modul = nullptr;
    // A loaded module stays loaded (QLibrary never unloads it on its own):
    // charts made by it may still be shown.
    n.knihovna.reset();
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
