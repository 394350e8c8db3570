#include "zvuky.h"

#include "app/context.h"
#include "platform/fso.h"
#include "platform/platform.h"

#include "sound/pulsevystup.h"

namespace {

const QString kPreruseni = QStringLiteral("Přerušení");

// A stream buffer holds at most this much of a sound; the rest is fed while it plays.
constexpr qint64 kNejdelsiBufferUs = 2'000'000;
constexpr int kDodavkaMs = 20;
// Time allowed after a sound's nominal length before it counts as finished.
constexpr qint64 kDohraniUs = 50'000;
// A stream is corked this long after its sound has ended: while the learner
// types, it stays open and each click only writes its samples.
constexpr int kUspaniMs = 2000;
// After the sound server went away, a new connection is tried at a play at
// the earliest this long after the last try; each try that finds no server
// doubles the pause, up to a minute (a try at a server that hangs holds the
// window for the connection's time limit).
constexpr qint64 kObnovaMs = 2000;
constexpr qint64 kNejdelsiObnovaMs = 60000;

void chyba(const QString &text)
{
    app().platform->MsgBox(text, MsgIcon::Error, kPreruseni, MsgButtons::Ok);
}

QString zpravaSoubor(const QString &ktery)
{
    return ktery
        + QStringLiteral(" neexistuje nebo je poškozen. Zvuk nebude z inicializován. Pokud se "
                         "tento problém bude stále objevovat, přeinstalujte program popřípadě "
                         "kontaktujte dodavatele");
}

const QString kSouborChyba = QStringLiteral("Soubor oznamující chybu");
const QString kSouborKonec = QStringLiteral("Soubor oznamující konec testu");

} // namespace

// ---------------------------------------------------------------------------

ZvukBuffer::ZvukBuffer(std::shared_ptr<PulseSpojeni> zarizeni, ZvukovaData data)
    : m_data(std::move(data))
{
    otevritProud(std::move(zarizeni));
    m_dodavka.setInterval(kDodavkaMs);
    QObject::connect(&m_dodavka, &QTimer::timeout, [this] { dodej(); });
    m_uspani.setSingleShot(true);
    QObject::connect(&m_uspani, &QTimer::timeout, [this] { uspat(); });
}

ZvukBuffer::~ZvukBuffer()
{
    m_dodavka.stop();
    m_uspani.stop();
}

void ZvukBuffer::otevritProud(std::shared_ptr<PulseSpojeni> zarizeni)
{
    // Room for the whole of a short sound, so a start writes it in one go.
    const qint64 nejvic = m_data.format.bajtuNaTrvani(kNejdelsiBufferUs);
    const qint64 delka = qBound<qint64>(m_data.format.bajtuNaSnimek(), m_data.pcm.size(), nejvic);
    // The stream is opened now and stays corked: the first sound then finds
    // it connected, and until it comes the stream costs nothing.
    m_proud = std::make_unique<PulseProud>(std::move(zarizeni), m_data.format, delka);
    if (!m_proud->pripraven())
        m_proud.reset();
    m_odeslano = m_data.pcm.size();
}

void ZvukBuffer::prepojit(std::shared_ptr<PulseSpojeni> zarizeni)
{
    m_dodavka.stop();
    m_uspani.stop();
    m_odStartu.invalidate();
    m_proud.reset();
    otevritProud(std::move(zarizeni));
}

bool ZvukBuffer::spi() const
{
    return m_proud && m_proud->zatknuty();
}

void ZvukBuffer::uspat()
{
    if (hraje() || m_odeslano < m_data.pcm.size()) {
        m_uspani.start(kUspaniMs);
        return;
    }
    if (m_proud)
        m_proud->zatknout(true);
}

void ZvukBuffer::prehratOdZacatku()
{
    m_uspani.start(static_cast<int>(m_data.trvaniUs() / 1000) + kUspaniMs);
    m_dodavka.stop();
    // A sound still playing (or still queued at the server) is cut off; one
    // that has played out left nothing to drop.
    if (m_proud && (hraje() || m_odeslano < m_data.pcm.size()))
        m_proud->zahodit();
    m_odeslano = 0;
    m_odStartu.start();
    ++m_spusteni;
    if (!m_proud)
        return; // no stream: stay silent
    // The samples go first, then the start: the server starts the stream
    // with the sound already queued.
    dodej();
    m_proud->spustit();
}

void ZvukBuffer::prehrat()
{
    if (hraje())
        return;
    prehratOdZacatku();
}

bool ZvukBuffer::hraje() const
{
    if (!m_proud || !m_odStartu.isValid())
        return false;
    return m_odStartu.nsecsElapsed() / 1000 < m_data.trvaniUs() + kDohraniUs;
}

void ZvukBuffer::dodej()
{
    // The server takes more than the stream's nominal free space, so the whole
    // sound normally goes in the first write; whatever it refuses is fed later.
    const qint64 celkem = m_data.pcm.size();
    if (m_proud && m_odeslano < celkem) {
        const qint64 zapsano = m_proud->zapsat(m_data.pcm.constData() + m_odeslano, celkem - m_odeslano);
        if (zapsano > 0)
            m_odeslano += zapsano;
        else if (zapsano < 0)
            m_odeslano = celkem; // the server went away: nothing more to feed
    }
    if (m_proud && m_odeslano < celkem) {
        if (!m_dodavka.isActive())
            m_dodavka.start();
    } else {
        m_dodavka.stop();
    }
}

// ---------------------------------------------------------------------------

Zvuky::Zvuky()
    : m_kontext(std::make_unique<QObject>())
{
}

Zvuky::~Zvuky() = default;

QString zpravaZvukNelzeInicializovat()
{
    return QStringList{
        QStringLiteral("Zvuk nelze z inicializovat!."),
        QString(),
        QStringLiteral("- buď zvuk ovládá jiný program"),
        QStringLiteral("- nebo nemáte správně nainstalovanou zvukovou kartu"),
        QStringLiteral("- či nemáte nainstalovaný DirectX7 nebo vyšší"),
    }
        .join(QStringLiteral("\r\n"));
}

void Zvuky::InicializaceZvuku()
{
    m_zarizeni = PulseSpojeni::pripojit();
    if (m_zarizeni) {
        zvukOK = true;
        zvukZarizeniOK = true;
        return;
    }
    chyba(zpravaZvukNelzeInicializovat());
    zvukOK = false;
    zvukZarizeniOK = false;
}

void Zvuky::UvolnitZvuk()
{
    bufferKlik.reset();
    bufferChyba.reset();
    bufferKonec.reset();
    bufferTest.reset();
    m_zarizeni.reset();
}

void Zvuky::ObnovitZvuk()
{
    InicializaceZvuku();
    if (!zvukOK || !m_moznosti)
        return;
    const TOptions &o = m_moznosti->Options;
    NacistKlik(o.Klik);
    if (o.zvukChyby())
        bufferChyba = NacistZvuk(o.ZvukChyba);
    if (o.zvukKonce())
        bufferKonec = NacistZvuk(o.ZvukKonec);
}

void Zvuky::sledovatMoznosti(Moznosti &moznosti)
{
    m_moznosti = &moznosti;
    if (!m_kontextMoznosti)
        m_kontextMoznosti = std::make_unique<QObject>();
    QObject::disconnect(m_spojeniMoznosti);
    m_spojeniMoznosti = QObject::connect(&moznosti, &Moznosti::changed, m_kontextMoznosti.get(),
                                         [this] { NacistPoMoznostech(*this, m_moznosti->Options); });
}

void Zvuky::hlidatSpojeni()
{
    if (!m_zarizeni || m_obnovaCeka || m_zarizeni->zije())
        return;
    if (m_posledniObnova.isValid() && m_posledniObnova.elapsed() < m_odstupObnovyMs)
        return;
    m_obnovaCeka = true;
    // Not within the play: the click already on its way is not held up.
    QTimer::singleShot(0, m_kontext.get(), [this] { obnovitPoVypadku(); });
}

void Zvuky::obnovitPoVypadku()
{
    m_obnovaCeka = false;
    m_posledniObnova.start();
    // Released meanwhile (a dictation), or back already.
    if (!m_zarizeni || m_zarizeni->zije())
        return;
    std::shared_ptr<PulseSpojeni> nove = PulseSpojeni::pripojit();
    if (!nove) {
        // Still no server: a later play tries again.
        m_odstupObnovyMs = qMin(2 * m_odstupObnovyMs, kNejdelsiObnovaMs);
        return;
    }
    m_odstupObnovyMs = kObnovaMs;
    // The sounds keep their decoded samples; only their streams are new.
    for (ZvukovyBuffer *slot : {&bufferKlik, &bufferChyba, &bufferKonec, &bufferTest})
        if (*slot)
            (*slot)->prepojit(nove);
    m_zarizeni = std::move(nove);
}

ZvukovyBuffer Zvuky::NacistZvuk(const QString &cesta)
{
    m_chybaNacteni.clear();
    if (!m_zarizeni) {
        m_chybaNacteni = QStringLiteral("the sound device is released");
        return nullptr;
    }
    // A regular file of at most 64 MB: a stored path naming a FIFO or a device
    // is a damaged sound file, not a start that hangs or runs out of memory.
    const std::optional<QByteArray> bajty
        = readRegularFile(Fso::resolve(cesta), sizeCap(FileKind::Sound), &m_chybaNacteni);
    if (!bajty)
        return nullptr;
    auto data = dekodujWave(*bajty, &m_chybaNacteni);
    if (!data)
        return nullptr;
    if (!PulseSpojeni::podporuje(data->format)) {
        m_chybaNacteni = QStringLiteral("the device cannot play this wave format");
        return nullptr;
    }
    return std::make_unique<ZvukBuffer>(m_zarizeni, std::move(*data));
}

void Zvuky::NacistKlik(qint16 druh)
{
    const QString soubor = klikFileLiteral(druh);
    if (soubor.isEmpty())
        return;
    bufferKlik = NacistZvuk(app().fso->programPath(soubor));
}

void Zvuky::PrehratOdZacatku(ZvukBuffer *buffer)
{
    if (!buffer)
        return;
    buffer->prehratOdZacatku();
    hlidatSpojeni();
}

void Zvuky::Prehrat(ZvukBuffer *buffer)
{
    if (!buffer)
        return;
    buffer->prehrat();
    hlidatSpojeni();
}

QString klikFileLiteral(int kind)
{
    switch (kind) {
    case 1:
        return QStringLiteral("\\Zvuk\\Klik1.wav");
    case 2:
        return QStringLiteral("\\Zvuk\\prc.wav");
    case 3:
        return QStringLiteral("\\Zvuk\\klavesnice.wav");
    case 4:
        return QStringLiteral("\\Zvuk\\nic.wav");
    default:
        return QString();
    }
}

// ---------------------------------------------------------------------------

bool PrvniKontrolaZvuku(Zvuky &zvuky)
{
    const QList<QPair<const char *, QString>> soubory = {
        {"\\zvuk\\klik1.wav", QStringLiteral("Soubor č. 01")},
        {"\\zvuk\\prc.wav", QStringLiteral("Soubor č. 02")},
        {"\\zvuk\\klavesnice.wav", QStringLiteral("Soubor č. 03")},
        {"\\zvuk\\nic.wav", QStringLiteral("Soubor č. 04")},
        {"\\zvuk2\\zvuk01.wav", kSouborChyba},
        {"\\zvuk2\\zvuk02.wav", kSouborKonec},
    };
    Fso &fso = *app().fso;
    for (const auto &[literal, ktery] : soubory) {
        if (!fso.FileExists(fso.programPath(QString::fromLatin1(literal)))) {
            chyba(zpravaSoubor(ktery));
            zvuky.zvukOK = false;
            return false;
        }
    }
    return true;
}

namespace {

// A sound the options name, checked: a missing file, or one that cannot be
// played, is said and turns the sound effects off.
void pripravit(Zvuky &zvuky, const QString &cesta, ZvukovyBuffer &slot, const QString &ktery)
{
    if (app().fso->FileExists(cesta)) {
        slot = zvuky.NacistZvuk(cesta);
        if (slot)
            return;
    }
    chyba(zpravaSoubor(ktery));
    zvuky.zvukOK = false;
}

void pripravitKlik(Zvuky &zvuky, qint16 druh)
{
    Fso &fso = *app().fso;
    for (int k = 1; k <= 4; ++k) {
        if (!fso.FileExists(fso.programPath(klikFileLiteral(k)))) {
            chyba(zpravaSoubor(QStringLiteral("Soubor pro ovládání zvuku")));
            zvuky.zvukOK = false;
            return;
        }
    }
    zvuky.NacistKlik(druh);
    // A click file that exists but cannot be played counts as damaged.
    if (!klikFileLiteral(druh).isEmpty() && !zvuky.bufferKlik) {
        chyba(zpravaSoubor(QStringLiteral("Soubor pro ovládání zvuku")));
        zvuky.zvukOK = false;
    }
}

} // namespace

void PripravitZvuky(Zvuky &zvuky, TOptions &o, const QStringList &poradi)
{
    for (const QString &klic : poradi) {
        // The first file that fails turns the sound off: nothing more is
        // tried, and the click kind is not taken without a sound to play.
        if (!zvuky.zvukOK) {
            if (klic == QLatin1String("Klik"))
                o.Klik = 0;
            continue;
        }
        if (klic == QLatin1String("Klik"))
            pripravitKlik(zvuky, o.Klik);
        else if (klic == QLatin1String("ZvukChyba"))
            pripravit(zvuky, o.ZvukChyba, zvuky.bufferChyba, kSouborChyba);
        else if (klic == QLatin1String("ZvukKonec"))
            pripravit(zvuky, o.ZvukKonec, zvuky.bufferKonec, kSouborKonec);
    }
}

void NacistDoplneneZvuky(Zvuky &zvuky, const TOptions &o, bool chyba, bool konec)
{
    if (!zvuky.zvukOK)
        return;
    if (chyba)
        zvuky.bufferChyba = zvuky.NacistZvuk(o.ZvukChyba);
    if (konec)
        zvuky.bufferKonec = zvuky.NacistZvuk(o.ZvukKonec);
}

// ---------------------------------------------------------------------------

void NacistPoMoznostech(Zvuky &zvuky, const TOptions &o)
{
    if (!zvuky.zvukOK)
        return;
    if (o.zvukChyby())
        zvuky.bufferChyba = zvuky.NacistZvuk(o.ZvukChyba);
    if (o.zvukKonce())
        zvuky.bufferKonec = zvuky.NacistZvuk(o.ZvukKonec);
    zvuky.NacistKlik(o.Klik);
}
