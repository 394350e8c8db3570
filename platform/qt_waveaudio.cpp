#include "qt_waveaudio.h"

#include "platform/fso.h"
#include "platform/moduly.h"

namespace {

struct Nacteni {
    QStringList slozky; // empty: the usual folders
    const TModulDiktafonu *modul = nullptr;
};

Nacteni &nacteni()
{
    static Nacteni n;
    return n;
}

// The module, loaded at the first open that needs it. One that cannot be had
// is looked for again at the next open (a reinstall may have brought it).
const TModulDiktafonu *modul()
{
    Nacteni &n = nacteni();
    if (!n.modul)
        n.modul = nacistModul<TModulDiktafonu>(n.slozky.isEmpty() ? slozkyModulu() : n.slozky, kSouborModuluDiktafonu,
                                               kSymbolModuluDiktafonu, kVerzeModuluDiktafonu);
    return n.modul;
}

} // namespace

void nastavitSlozkyModuluDiktafonu(const QStringList &slozky)
{
    Nacteni &n = nacteni();
    n.slozky = slozky;
    // Players made by a loaded module may still be in use: it stays loaded.
    n.modul = nullptr;
}

QString zpravaChybiModulDiktafonu()
{
    return QStringLiteral("modul přehrávání nahrávek %1 nebyl nalezen ani nešel načíst, přeinstalujte prosím program")
        .arg(QLatin1String(kSouborModuluDiktafonu));
}

QtWaveAudio::QtWaveAudio(Motor motor)
    : m_motor(motor)
{
}

QtWaveAudio::~QtWaveAudio() = default;

bool QtWaveAudio::otevrit(const QString &path, QString *chyba)
{
    if (m_prehravac)
        m_prehravac->zavrit();
    else if (const TModulDiktafonu *m = modul())
        m_prehravac.reset(m->vytvorit(m_motor));
    if (!m_prehravac) {
        *chyba = zpravaChybiModulDiktafonu();
        return false;
    }
    // Checked again on the open handle: the name may have changed since.
    const std::optional<QByteArray> bajty = readRegularFile(path, sizeCap(FileKind::Sound));
    if (!bajty) {
        *chyba = QStringLiteral("soubor nelze přečíst");
        return false;
    }
    return m_prehravac->otevrit(path, *bajty, chyba);
}

void QtWaveAudio::zavrit()
{
    if (m_prehravac)
        m_prehravac->zavrit();
}

void QtWaveAudio::hratOd(qint64 ms)
{
    if (m_prehravac)
        m_prehravac->hratOd(ms);
}

void QtWaveAudio::zastavit()
{
    if (m_prehravac)
        m_prehravac->zastavit();
}

void QtWaveAudio::presunout(qint64 ms)
{
    if (m_prehravac)
        m_prehravac->presunout(ms);
}

qint64 QtWaveAudio::pozice() const
{
    return m_prehravac ? m_prehravac->pozice() : 0;
}

qint64 QtWaveAudio::delka() const
{
    return m_prehravac ? m_prehravac->delka() : 0;
}

bool QtWaveAudio::zni() const
{
    return m_prehravac && m_prehravac->zni();
}
