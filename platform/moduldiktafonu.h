#pragma once
// The dictation player lives in a module of its own (libtastro-diktafon.so),
// loaded at the first recording opened, so that Qt Multimedia and what it
// brings (its network library, Kerberos and the like) are no part of the
// program's start. This header is all the program and the module share: a
// class with nothing but pure virtual functions and a table of one function
// that makes it. The module is built from its own sources, not from the
// program's libraries, so nothing in it refers to the program.

#include <QByteArray>
#include <QString>

// Which way the module plays.
enum class MotorDiktafonu {
    Automaticky, // in memory when the kind allows, else the multimedia player
    Prehravac,   // always the multimedia player (for comparisons)
};

// One player on the sound server; the program's device (QtWaveAudio) has
// checked the file and read it before `otevrit`.
class PrehravacDiktafonu {
public:
    virtual ~PrehravacDiktafonu() = default;
    // `obsah` is the whole file as read from `path`; the multimedia player
    // reads the file itself. Fails with the reason in words for the user.
    virtual bool otevrit(const QString &path, const QByteArray &obsah, QString *chyba) = 0;
    virtual void zavrit() = 0;
    virtual void hratOd(qint64 ms) = 0;
    virtual void zastavit() = 0;
    virtual void presunout(qint64 ms) = 0;
    virtual qint64 pozice() const = 0;
    virtual qint64 delka() const = 0;
    virtual bool zni() const = 0;
    // The open file plays from memory.
    virtual bool zPameti() const = 0;
};

struct TModulDiktafonu {
    int verze;
    PrehravacDiktafonu *(*vytvorit)(MotorDiktafonu motor);
};

// The version of the class and the table above; a module of another version
// is not used.
constexpr int kVerzeModuluDiktafonu = 1;
// The module's file name and the one symbol it exports.
inline constexpr char kSouborModuluDiktafonu[] = "libtastro-diktafon.so";
inline constexpr char kSymbolModuluDiktafonu[] = "tastroModulDiktafonu";
