#pragma once
// The connection to the PulseAudio sound server that plays the effect sounds,
// and one playback stream on it. libpulse is used directly: the effect sounds
// need no more than a stream per sound, and Qt's media layer would bring its
// own backends and network libraries into every start.
//
// The connection runs its own event thread (a threaded main loop); every call
// below takes its lock, so all of them may be made from the GUI thread.

#include "sound/wave.h"

#include <QByteArray>
#include <memory>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;

class PulseSpojeni {
public:
    // Connects to the default server (never starting one). Empty when no server
    // answers.
    static std::shared_ptr<PulseSpojeni> pripojit();
    ~PulseSpojeni();
    PulseSpojeni(const PulseSpojeni &) = delete;
    PulseSpojeni &operator=(const PulseSpojeni &) = delete;

    // The server takes samples of this format (a sample type libpulse knows, a
    // rate and a channel count within its limits).
    static bool podporuje(const FormatZvuku &format);
    // The connection is still up (the server has not gone away).
    bool zije() const;

private:
    PulseSpojeni() = default;
    friend class PulseProud;
    pa_threaded_mainloop *m_smycka = nullptr;
    pa_context *m_kontext = nullptr;
};

// A playback stream of one format, connected and corked at construction.
class PulseProud {
public:
    // `tlength` is the stream's target buffer in bytes (the server accepts
    // writes beyond it).
    PulseProud(std::shared_ptr<PulseSpojeni> spojeni, const FormatZvuku &format, qint64 tlength);
    ~PulseProud();
    PulseProud(const PulseProud &) = delete;
    PulseProud &operator=(const PulseProud &) = delete;

    // Connected and usable.
    bool pripraven() const;
    // Drops whatever is queued and not yet played.
    void zahodit();
    // Queues bytes for playing; returns how many were taken (whole frames, at
    // most what the server has room for), -1 when the stream is gone.
    qint64 zapsat(const char *data, qint64 bajtu);
    // Corks (pauses at the server) or uncorks the stream.
    void zatknout(bool ano);
    // Uncorks the stream and starts playing what is queued at once, however
    // little it is (after a sound has played out the server would otherwise
    // wait for the stream's full prebuffer).
    void spustit();
    bool zatknuty() const { return m_zatknuty; }

private:
    std::shared_ptr<PulseSpojeni> m_spojeni;
    pa_stream *m_proud = nullptr;
    int m_bajtuNaSnimek = 1;
    bool m_zatknuty = true;
};
