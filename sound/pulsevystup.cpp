/*
 * Plays sound through PulseAudio with libpulse's threaded main loop. PulseSpojeni owns the loop
 * thread and the context; PulseProud owns one playback stream on it and holds the connection in a
 * shared pointer, so the loop outlives each stream. Calls into libpulse from outside the loop
 * thread hold the loop's lock through Zamek, and the state callbacks only wake waiters, which lets
 * cekat block until a context or stream is ready, with a three-second limit. A stream is connected
 * corked; zapsat queues whole frames, spustit uncorks and triggers playback, and zahodit drops
 * what is queued.
 */
#include "pulsevystup.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

namespace {

const char *const kJmeno = "Tastro";

class Zamek {
public:
    // Holds the loop lock for its whole lifetime; objects of a threaded loop are touched from
    // another thread only while the lock is held.
    explicit Zamek(pa_threaded_mainloop *s)
        : m_s(s)
    {
        pa_threaded_mainloop_lock(m_s);
    }
    ~Zamek() { pa_threaded_mainloop_unlock(m_s); }
    Zamek(const Zamek &) = delete;
    Zamek &operator=(const Zamek &) = delete;

private:
    pa_threaded_mainloop *m_s;
};

// Fills ss from the format and gives false when the rate or channel count is out of libpulse's
// range or libpulse rejects the result.
bool popisVzorku(const FormatZvuku &f, pa_sample_spec *ss)
{
    switch (f.vzorek) {
    case FormatZvuku::Vzorek::UInt8:
        ss->format = PA_SAMPLE_U8;
        break;
    case FormatZvuku::Vzorek::Int16:
        ss->format = PA_SAMPLE_S16NE;
        break;
    case FormatZvuku::Vzorek::Int32:
        ss->format = PA_SAMPLE_S32NE;
        break;
    case FormatZvuku::Vzorek::Float:
        ss->format = PA_SAMPLE_FLOAT32NE;
        break;
    }
    // Checked before narrowing: a channel count of 300 would otherwise wrap in uint8_t.
    if (f.frekvence <= 0 || f.kanaly <= 0 || f.kanaly > int(PA_CHANNELS_MAX) || f.frekvence > int(PA_RATE_MAX))
        return false;
    ss->rate = uint32_t(f.frekvence);
    ss->channels = uint8_t(f.kanaly);
    return pa_sample_spec_valid(ss) != 0;
}

void signalizuj(pa_threaded_mainloop *s)
{
    // Wakes the threads blocked in pa_threaded_mainloop_wait; each waiter then re-checks its own
    // condition.
    pa_threaded_mainloop_signal(s, 0);
}

// A server that accepts the connection but never answers (stopped, hung) must
// not hang the program: every wait for it gives up after this long.
constexpr pa_usec_t kLimitOdpovediUs = 3 * PA_USEC_PER_SEC;

// Waits on the loop, its lock held, until `hotovo` holds or the limit has
// passed; returns whether it holds.
template <class Podminka> bool cekat(pa_threaded_mainloop *smycka, pa_context *kontext, Podminka hotovo)
{
    // Lives on this stack frame; the timer is freed under the lock before return, so its callback
    // cannot touch Budik afterwards.
    struct Budik {
        pa_threaded_mainloop *smycka;
        bool vyprselo = false;
    } budik{smycka};
    // The timer fires on the loop thread kLimitOdpovediUs from now, marks the wait as expired and
    // wakes it.
    pa_time_event *udalost = pa_context_rttime_new(
        kontext, pa_rtclock_now() + kLimitOdpovediUs,
        [](pa_mainloop_api *, pa_time_event *, const struct timeval *, void *b) {
            auto *budik = static_cast<Budik *>(b);
            budik->vyprselo = true;
            signalizuj(budik->smycka);
        },
        &budik);
    bool ok = false;
    for (;;) {
        // hotovo gives 1 when done, 0 to keep waiting and a negative value on failure; e.g. a
        // context that reaches FAILED gives -1 and the wait ends with false.
        const int stav = hotovo();
        if (stav != 0) {
            ok = stav > 0;
            break;
        }
        // Without a timer there is no limit to fall back on, so the wait ends at once with false
        // rather than block without end.
        if (budik.vyprselo || !udalost)
            break;
        // Releases the lock while asleep, so the loop thread can run the callbacks that signal.
        pa_threaded_mainloop_wait(smycka);
    }
    if (udalost)
        pa_threaded_mainloop_get_api(smycka)->time_free(udalost);
    return ok;
}

void odpovedOperace(pa_operation *o)
{
    if (o)
        pa_operation_unref(o);
}

} // namespace

std::shared_ptr<PulseSpojeni> PulseSpojeni::pripojit()
{
    // Created first, so that each early return destroys it and its destructor releases whatever
    // was already made.
    std::shared_ptr<PulseSpojeni> s(new PulseSpojeni);
    s->m_smycka = pa_threaded_mainloop_new();
    if (!s->m_smycka)
        return nullptr;
    s->m_kontext = pa_context_new(pa_threaded_mainloop_get_api(s->m_smycka), kJmeno);
    if (!s->m_kontext)
        return nullptr;
    // The state callback only signals, so cekat below sees each change of the context's state.
    pa_context_set_state_callback(
        s->m_kontext, [](pa_context *, void *smycka) { signalizuj(static_cast<pa_threaded_mainloop *>(smycka)); },
        s->m_smycka);
    // Never start a server of our own: no answer means no sound.
    if (pa_context_connect(s->m_kontext, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return nullptr;
    // From here the loop runs on its own thread, and the context is touched only under the lock.
    if (pa_threaded_mainloop_start(s->m_smycka) < 0)
        return nullptr;
    // Declared after s, so on a failed return the lock is released before s is destroyed and its
    // destructor stops the thread.
    Zamek z(s->m_smycka);
    const bool pripojeno = cekat(s->m_smycka, s->m_kontext, [&] {
        const pa_context_state_t stav = pa_context_get_state(s->m_kontext);
        return stav == PA_CONTEXT_READY ? 1 : PA_CONTEXT_IS_GOOD(stav) ? 0 : -1;
    });
    if (pripojeno)
        return s;
    return nullptr; // the destructor (after the lock is gone) stops the thread
}

PulseSpojeni::~PulseSpojeni()
{
    // The thread is stopped first, so no callback runs while the context is taken apart.
    if (m_smycka)
        pa_threaded_mainloop_stop(m_smycka);
    if (m_kontext) {
        // Cleared so the disconnect's state change calls no callback.
        pa_context_set_state_callback(m_kontext, nullptr, nullptr);
        pa_context_disconnect(m_kontext);
        pa_context_unref(m_kontext);
    }
    if (m_smycka)
        pa_threaded_mainloop_free(m_smycka);
}

bool PulseSpojeni::podporuje(const FormatZvuku &format)
{
    pa_sample_spec ss{};
    // Only checks the description locally; the server is not asked.
    return popisVzorku(format, &ss);
}

bool PulseSpojeni::zije() const
{
    Zamek z(m_smycka);
    // Turns false once the context leaves READY, e.g. when the server has gone away.
    return pa_context_get_state(m_kontext) == PA_CONTEXT_READY;
}

// ---------------------------------------------------------------------------

PulseProud::PulseProud(std::shared_ptr<PulseSpojeni> spojeni, const FormatZvuku &format, qint64 tlength)
    : m_spojeni(std::move(spojeni))
    , m_bajtuNaSnimek(qMax(1, format.bajtuNaSnimek()))
{
    // An early return leaves m_proud null, which the other methods check before touching the
    // stream.
    pa_sample_spec ss{};
    if (!m_spojeni || !popisVzorku(format, &ss))
        return;
    pa_threaded_mainloop *smycka = m_spojeni->m_smycka;
    Zamek z(smycka);
    if (pa_context_get_state(m_spojeni->m_kontext) != PA_CONTEXT_READY)
        return;
    pa_channel_map mapa;
    // Default channel positions for ss.channels channels.
    pa_channel_map_init_extend(&mapa, ss.channels, PA_CHANNEL_MAP_DEFAULT);
    m_proud = pa_stream_new(m_spojeni->m_kontext, kJmeno, &ss, &mapa);
    if (!m_proud)
        return;
    pa_stream_set_state_callback(
        m_proud, [](pa_stream *, void *s) { signalizuj(static_cast<pa_threaded_mainloop *>(s)); }, smycka);
    pa_buffer_attr atributy;
    // A value of -1 leaves the field to the server.
    atributy.maxlength = uint32_t(-1);
    // The target length is kept between one frame and 64 MiB; e.g. with 4-byte frames a tlength of
    // 0 becomes 4.
    atributy.tlength = uint32_t(qBound<qint64>(m_bajtuNaSnimek, tlength, qint64(64) * 1024 * 1024));
    // Playback starts once the stream's target length is queued, which a sound
    // written whole always reaches; after it has played out the stream waits
    // again instead of running on into silence.
    atributy.prebuf = uint32_t(-1);
    atributy.minreq = uint32_t(-1);
    atributy.fragsize = uint32_t(-1);
    // Connected now and corked: a sound later only writes and uncorks.
    const auto priznaky = pa_stream_flags_t(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY);
    if (pa_stream_connect_playback(m_proud, nullptr, &atributy, priznaky, nullptr, nullptr) < 0) {
        pa_stream_set_state_callback(m_proud, nullptr, nullptr);
        pa_stream_unref(m_proud);
        m_proud = nullptr;
        return;
    }
    // Waits, still under the lock, up to the limit for READY; a failed or terminated stream ends
    // the wait at once.
    const bool pripojeno = cekat(smycka, m_spojeni->m_kontext, [&] {
        const pa_stream_state_t stav = pa_stream_get_state(m_proud);
        return stav == PA_STREAM_READY ? 1 : PA_STREAM_IS_GOOD(stav) ? 0 : -1;
    });
    if (pripojeno)
        return;
    // A stream that did not become ready is released, leaving m_proud null.
    pa_stream_set_state_callback(m_proud, nullptr, nullptr);
    pa_stream_disconnect(m_proud);
    pa_stream_unref(m_proud);
    m_proud = nullptr;
}

PulseProud::~PulseProud()
{
    if (!m_proud)
        return;
    // The shared connection keeps the loop alive here, so the lock can still be taken.
    Zamek z(m_spojeni->m_smycka);
    pa_stream_set_state_callback(m_proud, nullptr, nullptr);
    pa_stream_disconnect(m_proud);
    pa_stream_unref(m_proud);
}

bool PulseProud::pripraven() const
{
    if (!m_proud)
        return false;
    Zamek z(m_spojeni->m_smycka);
    return pa_stream_get_state(m_proud) == PA_STREAM_READY;
}

void PulseProud::zahodit()
{
    if (!m_proud)
        return;
    Zamek z(m_spojeni->m_smycka);
    // The flush finishes asynchronously; only the operation's reference is dropped.
    if (pa_stream_get_state(m_proud) == PA_STREAM_READY)
        odpovedOperace(pa_stream_flush(m_proud, nullptr, nullptr));
}

qint64 PulseProud::zapsat(const char *data, qint64 bajtu)
{
    if (!m_proud)
        return -1;
    Zamek z(m_spojeni->m_smycka);
    if (pa_stream_get_state(m_proud) != PA_STREAM_READY)
        return -1;
    // libpulse gives -1 here on error.
    const size_t volno = pa_stream_writable_size(m_proud);
    if (volno == size_t(-1))
        return -1;
    // The server keeps far more than its nominal free space; a short sound goes
    // in one write, a long one up to the stream's greatest length.
    const pa_buffer_attr *a = pa_stream_get_buffer_attr(m_proud);
    // Estimates the queued bytes as target length minus free space; e.g. tlength 4000 and volno
    // 1000 give 3000.
    const qint64 fronta = qMax<qint64>(0, qint64(a->tlength) - qint64(volno));
    // Allows up to half the stream's maximum length less the queue, and never less than volno:
    // with maxlength 40000 the numbers above give max(1000, 17000) = 17000.
    const qint64 nejvic = qMax<qint64>(qint64(volno), qint64(a->maxlength) / 2 - fronta);
    qint64 n = qMin(bajtu, nejvic);
    // Rounded down to whole frames: with 4-byte frames 10002 bytes become 10000; less than one
    // frame writes nothing and gives 0.
    n -= n % m_bajtuNaSnimek;
    if (n <= 0)
        return 0;
    // With no free callback libpulse copies the bytes, so `data` need not outlive the call.
    if (pa_stream_write(m_proud, data, size_t(n), nullptr, 0, PA_SEEK_RELATIVE) < 0)
        return -1;
    return n;
}

void PulseProud::zatknout(bool ano)
{
    // A request matching the recorded state sends nothing to the server.
    if (!m_proud || ano == m_zatknuty)
        return;
    Zamek z(m_spojeni->m_smycka);
    if (pa_stream_get_state(m_proud) != PA_STREAM_READY)
        return;
    odpovedOperace(pa_stream_cork(m_proud, ano ? 1 : 0, nullptr, nullptr));
    // Recorded at once, though the cork operation completes later at the server.
    m_zatknuty = ano;
}

void PulseProud::spustit()
{
    if (!m_proud)
        return;
    Zamek z(m_spojeni->m_smycka);
    if (pa_stream_get_state(m_proud) != PA_STREAM_READY)
        return;
    // Uncorked first if needed, so the trigger acts on a running stream.
    if (m_zatknuty) {
        odpovedOperace(pa_stream_cork(m_proud, 0, nullptr, nullptr));
        m_zatknuty = false;
    }
    // The trigger starts playback without waiting for the prebuffer to fill.
    odpovedOperace(pa_stream_trigger(m_proud, nullptr, nullptr));
}
