#pragma once
// The current identity of a run of the program: its name ("Hlavni", the main
// identity, until another is chosen) and the wrong passwords given in a row.
// Whoever switches the identity tells the windows that show it through
// `zmenena`.

#include <QObject>
#include <QString>

class AktualniIdentita : public QObject {
    Q_OBJECT
public:
    const QString &jmeno() const { return m_jmeno; }
    // Makes `jmeno` current (spelled as the store keeps it) and says so.
    void nastavit(const QString &jmeno)
    {
        m_jmeno = jmeno;
        emit zmenena(m_jmeno);
    }

    // Wrong passwords given in a row; from the fourth on each check waits.
    int spatnaHeslaZaSebou = 0;

signals:
    void zmenena(const QString &jmeno);
    // An identity has been removed (its history file and its entry): what is
    // kept for it elsewhere may follow.
    void odebrana(const QString &jmeno);
    // A new identity has been made (its entry, and its history file unless
    // one of that name was already there).
    void zalozena(const QString &jmeno);

private:
    QString m_jmeno = QStringLiteral("Hlavni");
};
