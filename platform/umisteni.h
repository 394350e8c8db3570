#pragma once
// Where the program's files live; the one place that decides it.
//
// The program folder holds the shipped data (exercises, practice texts,
// sounds, recordings) and is only read. The user data folder holds what the
// program writes: the identities' history files in "uzivatele", and it is
// where saving a test starts. The settings store has its own place
// (platform/store.h).
//
// A copy whose data sits beside the executable (a build folder, a portable
// copy) is its own program folder, and its own user data folder when the
// program may write there. An installed copy reads its data from
// share/tastro (found from bin/ by the path the build was configured with)
// and always writes under $XDG_DATA_HOME/Tastro, so nothing is ever written
// among the installed files, not even when it runs as root.

#include <QString>
#include <functional>
#include <optional>

class Fso;

struct Umisteni {
    QString slozkaProgramu;     // the shipped data
    QString slozkaDatUzivatele; // what the program writes
    // The user data folder is apart from the program folder, so the program
    // makes its "uzivatele" at start (beside the program it never does).
    bool oddeleno = false;
};

// What the decision reads from the system; tests give their own.
struct ProstrediUmisteni {
    QString xdgDataHome; // $XDG_DATA_HOME, "" when unset
    QString domov;       // the home folder
    // May the program make and write files in this existing folder?
    std::function<bool(const QString &)> zapisovatelna;
};
ProstrediUmisteni skutecneProstredi();

// $XDG_DATA_HOME/Tastro; a relative or empty $XDG_DATA_HOME counts as unset,
// which gives ~/.local/share/Tastro.
QString slozkaXdgDat(const ProstrediUmisteni &p);

// True when the folder holds shipped data: one of the data folders, in any
// spelling of case.
bool drziData(const QString &slozka);

// The decision for an executable in `slozkaSpustitelneho`; `relativniData` is
// the path from bin/ to share/tastro of an installed copy.
Umisteni urcitUmisteni(const QString &slozkaSpustitelneho, const QString &relativniData, const ProstrediUmisteni &p);
// The same with the build's installed layout and the real system.
Umisteni urcitUmisteni(const QString &slozkaSpustitelneho);

// Gives the file-system service its two folders.
void nastavitUmisteni(Fso &fso, const Umisteni &u);

// Makes the folder "uzivatele" in a user data folder that is apart from the
// program folder (with its parents, on the first start). Nothing when it exists
// or was made, or when the user data folder is the program folder; otherwise
// the message for the user.
std::optional<QString> pripravitSlozkuUzivatelu(const Fso &fso);
QString zpravaSlozkaUzivatelu(const QString &slozka, const QString &duvod);
