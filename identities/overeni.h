#pragma once
// Argon2id work off the window thread. Checking a password and hashing a new
// one each take a noticeable fraction of a second (libsodium's interactive
// limits: 64 MiB, two passes), and after three wrong passwords in a row the
// next check waits a second more: done on the window thread, that would
// freeze painting and input. So the windows hand the work to a worker thread
// and get the answer back on the window thread, once per OK.

#include "identities/identity.h"

#include <QObject>
#include <QString>

class OvereniHesla : public QObject {
    Q_OBJECT
public:
    // Checks against the store of `identity`; the wrong passwords in a row
    // are counted in `aktualni`.
    OvereniHesla(const UlozisteIdentit &identity, AktualniIdentita &aktualni, QObject *parent = nullptr);

    // Starts checking the typed password of the identity (the store is read
    // now, on the window thread). The text is wiped from this copy once it
    // has been checked. False, and nothing started, while a check runs.
    bool spustit(const QString &jmeno, QString zadane);
    bool bezi() const { return m_bezi; }

    // After this many wrong passwords in a row, each further check waits a
    // second before it answers.
    static constexpr int kVolnychPokusu = 3;
    static constexpr int kZdrzeniMs = 1000;

signals:
    // The answer, on the window thread. A right password resets the count of
    // wrong ones, a wrong one adds to it.
    void hotovo(const QString &jmeno, bool plati);

private:
    UlozisteIdentit m_identity;
    AktualniIdentita &m_aktualni;
    bool m_bezi = false;
};

class HashHesla : public QObject {
    Q_OBJECT
public:
    explicit HashHesla(QObject *parent = nullptr);

    // Starts hashing a new password; the text is wiped once hashed. False
    // while a hash is being made.
    bool spustit(QString heslo);
    bool bezi() const { return m_bezi; }

signals:
    // The stored form of the password, "" when hashing failed.
    void hotovo(const QString &hash);

private:
    bool m_bezi = false;
};
