#pragma once
// The command line of `tastro`. --help and --version print and end the program
// before the window toolkit starts, so they need no display; the toolkit's own
// options (-platform, -style, -session...) go to it; anything else is refused.

#include <QStringList>
#include <optional>

class QTextStream;

// Before the toolkit starts: when the line asks for help or the version, prints
// it to `vystup` and gives the exit status; nothing otherwise, whatever else
// the line holds (the toolkit has not yet taken its options out).
std::optional<int> volbyPredSpustenim(const QStringList &argumenty, QTextStream &vystup);
std::optional<int> volbyPredSpustenim(int argc, char **argv); // prints to stdout

// After the toolkit has taken its options: an option or argument left over
// gives a message on `chyby` and exit status 2; nothing when none is left.
std::optional<int> overitZbyleVolby(const QStringList &argumenty, QTextStream &chyby);
std::optional<int> overitZbyleVolby(); // the application's arguments, stderr

QString napovedaTastro();
