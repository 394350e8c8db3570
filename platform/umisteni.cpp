/*
 * Decides where the shipped data is read from and where the program writes, based on what lies
 * beside the executable. urcitUmisteni asks drziData whether the executable's folder holds data
 * folders; if it does and the writability test passes, that folder is both program folder and user
 * data folder. Otherwise user data goes to slozkaXdgDat's folder and oddeleno is set.
 * nastavitUmisteni then hands the result to Fso, and pripravitSlozkuUzivatelu reads Fso's two
 * paths back to create "uzivatele" only when they differ.
 */
#include "umisteni.h"

#include "fso.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {

const QString kUzivatele = QStringLiteral("uzivatele");

} // namespace

ProstrediUmisteni skutecneProstredi()
{
    ProstrediUmisteni p;
    p.xdgDataHome = qEnvironmentVariable("XDG_DATA_HOME");
    p.domov = QDir::homePath();
    // access() also says no on a read-only file system, and yes to root.
    p.zapisovatelna
        = [](const QString &slozka) { return ::access(QFile::encodeName(slozka).constData(), W_OK | X_OK) == 0; };
    return p;
}

QString slozkaXdgDat(const ProstrediUmisteni &p)
{
    // A relative value is ignored like an empty one, so XDG_DATA_HOME "data" with home "/home/a"
    // gives "/home/a/.local/share/Tastro".
    const QString zaklad = !p.xdgDataHome.isEmpty() && QDir::isAbsolutePath(p.xdgDataHome)
        ? p.xdgDataHome
        : p.domov + QStringLiteral("/.local/share");
    return QDir::cleanPath(zaklad + QStringLiteral("/Tastro"));
}

bool drziData(const QString &slozka)
{
    static const QStringList slozkyDat = {
        QStringLiteral("cviceni"),
        QStringLiteral("procvicovani"),
        QStringLiteral("lekce"),
        QStringLiteral("Zvuk"),
        QStringLiteral("Zvuk2"),
        QStringLiteral("diktafon"),
        kUzivatele,
    };
    // Only direct subfolders count; a plain file named "lekce" does not, while a folder "ZVUK"
    // does because the comparison ignores case.
    const QStringList obsah = QDir(slozka).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &nazev : obsah) {
        for (const QString &data : slozkyDat) {
            if (QString::compare(nazev, data, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

Umisteni urcitUmisteni(const QString &slozkaSpustitelneho, const QString &relativniData, const ProstrediUmisteni &p)
{
    Umisteni u;
    const QString vedle = QDir::cleanPath(slozkaSpustitelneho);
    if (drziData(vedle)) {
        u.slozkaProgramu = vedle;
        // Histories go where they always went when the program may write them
        // there; a copy on a read-only medium keeps them in the user's home.
        const QString uzivatele = Fso::resolve(vedle + QLatin1Char('/') + kUzivatele);
        // When "uzivatele" already exists, it is the folder whose writability decides; otherwise
        // the folder beside the executable is tested.
        const QString zkouset = QFileInfo(uzivatele).isDir() ? uzivatele : vedle;
        // A missing writability test counts as "no": the data is still read from beside the
        // executable, but user data moves to the XDG folder with oddeleno set.
        if (p.zapisovatelna && p.zapisovatelna(zkouset)) {
            u.slozkaDatUzivatele = vedle;
            return u;
        }
    } else {
        // Example: "/usr/bin" with "../share/tastro" cleans to "/usr/share/tastro".
        u.slozkaProgramu = QDir::cleanPath(vedle + QLatin1Char('/') + relativniData);
    }
    u.slozkaDatUzivatele = slozkaXdgDat(p);
    u.oddeleno = true;
    return u;
}

Umisteni urcitUmisteni(const QString &slozkaSpustitelneho)
{
    return urcitUmisteni(slozkaSpustitelneho, QStringLiteral(TASTRO_RELATIVNI_DATA), skutecneProstredi());
}

void nastavitUmisteni(Fso &fso, const Umisteni &u)
{
    fso.setAppPath(u.slozkaProgramu);
    // An empty user path is passed when the two folders are the same.
    fso.setUserPath(u.oddeleno ? u.slozkaDatUzivatele : QString());
}

std::optional<QString> pripravitSlozkuUzivatelu(const Fso &fso)
{
    if (fso.UserPath() == fso.AppPath())
        return std::nullopt;
    const QString slozka = fso.UserPath() + QLatin1Char('/') + kUzivatele;
    std::error_code chyba;
    // The error_code overload reports failure in `chyba` instead of throwing, and an already
    // existing folder is not an error.
    std::filesystem::create_directories(QFile::encodeName(slozka).toStdString(), chyba);
    // The isDir check catches a path that exists but is not a folder, which gives the reason "není
    // to složka" below.
    if (!chyba && QFileInfo(slozka).isDir())
        return std::nullopt;
    const QString duvod = chyba ? QString::fromLocal8Bit(chyba.message()) : QStringLiteral("není to složka");
    return zpravaSlozkaUzivatelu(slozka, duvod);
}

QString zpravaSlozkaUzivatelu(const QString &slozka, const QString &duvod)
{
    return QStringLiteral("Složku pro soubory uživatelů „%1“ nelze vytvořit (%2). Program poběží dál, "
                          "ale testy se nebudou ukládat do historie uživatelů.")
        .arg(slozka, duvod);
}
