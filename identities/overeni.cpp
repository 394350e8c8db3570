#include "overeni.h"

#include "app/context.h"
#include "identities/identity.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <chrono>
#include <functional>
#include <thread>

namespace {

// Runs `prace` on a worker thread, then `hotovo` with its result on the
// window thread, unless `prijemce` is gone by then (its window was closed).
// The worker is the application's thread pool, which the application waits
// for as it ends: a check still running when the program quits finishes
// before the objects it reports to are gone.
template <typename T> void vPozadi(QObject *prijemce, std::function<T()> prace, std::function<void(T)> hotovo)
{
    QPointer<QObject> ziv(prijemce);
    std::function<void(T)> dorucit = [ziv, hotovo = std::move(hotovo)](T vysledek) {
        if (ziv)
            hotovo(std::move(vysledek));
    };
    QThreadPool::globalInstance()->start([prace = std::move(prace), dorucit = std::move(dorucit)]() mutable {
        T vysledek = prace();
        if (QCoreApplication *aplikace = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                aplikace,
                [dorucit = std::move(dorucit), vysledek = std::move(vysledek)]() mutable {
                    dorucit(std::move(vysledek));
                },
                Qt::QueuedConnection);
    });
}

} // namespace

OvereniHesla::OvereniHesla(const UlozisteIdentit &identity, AktualniIdentita &aktualni, QObject *parent)
    : QObject(parent)
    , m_identity(identity)
    , m_aktualni(aktualni)
{
}

bool OvereniHesla::spustit(const QString &jmeno, QString zadane)
{
    if (m_bezi)
        return false;
    m_bezi = true;
    const std::optional<QString> ulozene = m_identity.ulozeneHeslo(jmeno);
    QByteArray utf8 = zadane.toUtf8();
    zapomenout(zadane);
    const bool zdrzet = m_aktualni.spatnaHeslaZaSebou >= kVolnychPokusu;
    // A password kept in the clear by hand is replaced by its hash once it
    // matches; the hash is made on the worker too.
    const bool rucne = ulozene && !ulozene->isEmpty() && !jeHashHesla(*ulozene);
    struct Vysledek {
        bool plati = false;
        QString novyHash;
    };
    vPozadi<Vysledek>(
        this,
        [ulozene, utf8 = std::move(utf8), zdrzet, rucne]() mutable {
            if (zdrzet)
                std::this_thread::sleep_for(std::chrono::milliseconds(kZdrzeniMs));
            Vysledek v;
            v.plati = ulozene && hesloOdpovida(*ulozene, utf8);
            if (v.plati && rucne)
                v.novyHash = hashHeslaUtf8(utf8);
            zapomenout(utf8);
            return v;
        },
        [this, jmeno](Vysledek v) {
            m_bezi = false;
            if (v.plati && !v.novyHash.isEmpty())
                m_identity.nahraditRucneZapsaneHeslo(jmeno, v.novyHash);
            m_aktualni.spatnaHeslaZaSebou = v.plati ? 0 : m_aktualni.spatnaHeslaZaSebou + 1;
            emit hotovo(jmeno, v.plati);
        });
    return true;
}

HashHesla::HashHesla(QObject *parent)
    : QObject(parent)
{
}

bool HashHesla::spustit(QString heslo)
{
    if (m_bezi)
        return false;
    m_bezi = true;
    QByteArray utf8 = heslo.toUtf8();
    zapomenout(heslo);
    vPozadi<QString>(
        this,
        [utf8 = std::move(utf8)]() mutable {
            QString hash = hashHeslaUtf8(utf8);
            zapomenout(utf8);
            return hash;
        },
        [this](QString hash) {
            m_bezi = false;
            emit hotovo(hash);
        });
    return true;
}
