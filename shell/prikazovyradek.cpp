/*
 * Reads the command line twice with the same two options. The first pass, on the raw argv before
 * the toolkit exists, answers --help or --version on standard output. The second pass, on the
 * application's arguments after the toolkit has taken its own options, reports anything left over
 * on standard error with exit status 2. Each pass builds a fresh Parser, and parse() only records
 * what it finds, so neither pass exits on its own: the callers decide from the returned optional
 * whether the program ends.
 */
#include "prikazovyradek.h"

#include "app/verze.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {

const QString kPrikaz = QStringLiteral("tastro");
// Exit status for refused options; help and version give 0.
constexpr int kChybneVolby = 2;

struct Parser {
    QCommandLineParser p;
    // Three spellings of help; in long-option mode "-help" is taken as this option too.
    QCommandLineOption napoveda{{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")}};
    QCommandLineOption verze{{QStringLiteral("v"), QStringLiteral("version")}};

    explicit Parser(const QStringList &argumenty)
    {
        // "-platform" is one option, as the toolkit reads it, not eight letters.
        p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        p.addOption(napoveda);
        p.addOption(verze);
        // Errors from parse() are not checked here: unknown options land in unknownOptionNames(),
        // which only the second pass reads.
        p.parse(argumenty);
    }
};

// Standard output or error written in UTF-8. The stream flushes when it goes.
struct Proud {
    QFile zarizeni;
    QTextStream s;
    explicit Proud(FILE *soubor)
    {
        // Wraps the already open C stream; the stream itself stays open after the QFile goes.
        zarizeni.open(soubor, QIODevice::WriteOnly);
        s.setDevice(&zarizeni);
        s.setEncoding(QStringConverter::Utf8);
    }
};

// The option as the line spelled it ("--x" or "-x"), without a value after "=".
QString jakBylaNapsana(const QStringList &argumenty, const QString &nazev)
{
    for (const QString &a : argumenty) {
        // Example: "--foo=1" gives "--foo", which matches the name "foo" with the prefix "--";
        // "-foo" matches with "-".
        const QString bezHodnoty = a.section(QLatin1Char('='), 0, 0);
        for (const QString &predpona : {QStringLiteral("--"), QStringLiteral("-")}) {
            if (bezHodnoty == predpona + nazev)
                return bezHodnoty;
        }
    }
    // When no argument matches, the long spelling is shown.
    return QStringLiteral("--") + nazev;
}

QStringList zArgv(int argc, char **argv)
{
    QStringList argumenty;
    for (int i = 0; i < argc; ++i)
        argumenty << QString::fromLocal8Bit(argv[i]);
    return argumenty;
}

} // namespace

QString napovedaTastro()
{
    return QStringLiteral("Použití: tastro [volby]\n"
                          "\n"
                          "Výuka psaní všemi deseti. Bez voleb otevře okno programu.\n"
                          "\n"
                          "Volby:\n"
                          "  -h, --help     vypíše tuto nápovědu\n"
                          "  -v, --version  vypíše verzi programu\n"
                          "\n"
                          "Přijímají se i volby knihovny Qt, například -platform nebo -style.\n");
}

std::optional<int> volbyPredSpustenim(const QStringList &argumenty, QTextStream &vystup)
{
    const Parser parser(argumenty);
    // Help is checked first, so a line holding both options prints only the help.
    if (parser.p.isSet(parser.napoveda)) {
        vystup << napovedaTastro();
        return 0;
    }
    if (parser.p.isSet(parser.verze)) {
        vystup << QStringLiteral("Tastro %1\n").arg(verzeProgramu());
        return 0;
    }
    return std::nullopt;
}

std::optional<int> volbyPredSpustenim(int argc, char **argv)
{
    Proud vystup(stdout);
    // The text reaches stdout when `vystup` goes out of scope at the end of this call.
    return volbyPredSpustenim(zArgv(argc, argv), vystup.s);
}

std::optional<int> overitZbyleVolby(const QStringList &argumenty, QTextStream &chyby)
{
    const Parser parser(argumenty);
    QStringList zpravy;
    // Each unknown option is quoted as the user typed it; e.g. "-xyz" yields the name "xyz" and
    // the message quotes "-xyz".
    for (const QString &nazev : parser.p.unknownOptionNames())
        zpravy << QStringLiteral("neznámá volba „%1“").arg(jakBylaNapsana(argumenty, nazev));
    for (const QString &argument : parser.p.positionalArguments())
        zpravy << QStringLiteral("nečekaný argument „%1“").arg(argument);
    // No leftovers: nothing is printed and the start goes on.
    if (zpravy.isEmpty())
        return std::nullopt;
    for (const QString &zprava : std::as_const(zpravy))
        chyby << kPrikaz << ": " << zprava << "\n";
    // One pointer to the help follows all the messages, however many there are.
    chyby << "Nápověda: " << kPrikaz << " --help\n";
    return kChybneVolby;
}

std::optional<int> overitZbyleVolby()
{
    Proud chyby(stderr);
    return overitZbyleVolby(QCoreApplication::arguments(), chyby.s);
}
