#pragma once
// Dictation: what the chooser and the dictaphone panel do with a recording,
// apart from their windows. The recordings play on the wave-audio device of
// the application context (AppContext::zarizeniDiktatu, platform/waveaudio.h).

#include <QString>
#include <optional>

class Fso;
class SettingsStore;
class WaveAudio;

// The dictation folder: the program folder `slozkaProgramu` followed by "\diktafon".
QString slozkaDiktafonu(const QString &slozkaProgramu);
// A recording as the chooser and the panel show it: the file's name without
// folder and without its last four characters (the ".wav").
QString nazevNahravky(const QString &path);

// Milliseconds as seconds in the user's locale, with a fraction only when
// there is one: 149700 -> "149,7", 10000 -> "10".
QString textSekund(qint64 ms);

// The step back of the panel, read from the store each time the panel opens:
// "Posun" of "Moznosti", 5 when the key is missing or holds no step of 1 to 5.
qint16 nacistPosun(const SettingsStore &store);
// "Převiň o N s".
QString titulekPosunu(int n);

// Step back: stop, and make the next play start N seconds before the position
// (at the beginning when that is nearer).
void krokZpet(WaveAudio &zarizeni, int n);
// F1 in the typing box: a stopped recording steps back and plays on, a
// playing one stops.
void stisknoutF1(WaveAudio &zarizeni, int n);
// The step button: plays a stopped recording; a playing one steps back
// without playing.
void stisknoutPosun(WaveAudio &zarizeni, int n);

// The transcript of a recording: the text file of the same name beside it
// (NAME.txt, in code page 1250), when it is a regular file of at most 1 MB and
// holds something to type. Nothing otherwise: the recording is then played
// without being scored.
std::optional<QString> nacistPrepis(Fso &fso, const QString &cestaNahravky);

// The test a transcribed recording makes: its length rounded up to whole
// minutes and one more minute to finish typing. A length not known lets the
// test run for the longest a test may last (60 minutes).
qint16 dobaDiktatu(qint64 delkaMs);
// The title of a dictation test in the result window and the history.
QString nazevDiktatu(const QString &nazev);

// The message when a recording cannot be opened.
QString zpravaNahravkaNejde(const QString &nazev, const QString &duvod);
