#pragma once
// The header of a wave file (RIFF/WAVE): how its samples are stored and where
// they lie. The program's one reader of wave chunks: the dictation player
// checks a recording with it, the sound effects decode their files after it.

#include <QByteArray>
#include <QString>
#include <optional>

struct WaveHlavicka {
    enum Format : quint16 { Pcm = 1, Float = 3, ALaw = 6, MuLaw = 7, Rozsireny = 0xFFFE };
    quint16 format = 0; // for an extensible file, the tag of its sub-format
    quint16 kanaly = 0;
    quint32 frekvence = 0; // frames per second
    quint32 bajtuZaSekundu = 0;
    quint16 zarovnani = 0; // bytes per frame (block)
    quint16 bitu = 0;      // bits per sample as stored
    qint64 zacatekDat = 0; // offset of the samples in the file
    qint64 delkaDat = 0;   // bytes of whole blocks present in the file

    qint64 snimku() const { return zarovnani ? delkaDat / zarovnani : 0; }
    // The length in milliseconds (rounded down); 0 when it cannot be told.
    qint64 delkaMs() const;
    // Samples of a kind that the program decodes itself: integer PCM of 8, 16,
    // 24 or 32 bits, float of 32 or 64 bits, A-law and mu-law of 8 bits.
    bool jednoduchy() const;
};

// Enough to play the common kinds from memory and to know the length of any
// kind, also when the data chunk's size is odd or larger than the file.
// Nothing, with the reason in `chyba`, for a file that is not a wave file or
// whose format chunk is damaged.
std::optional<WaveHlavicka> precistWaveHlavicku(const QByteArray &bytes, QString *chyba = nullptr);

// The stricter reading of a file that is decoded whole into memory: the format
// chunk must lie whole in the file, before the data chunk, and an extensible
// wrapper must be complete. The fields are left as stored, for the caller to
// judge, and `delkaDat` is every data byte in the file, a torn last block
// included.
std::optional<WaveHlavicka> precistWaveHlavickuPrisne(const QByteArray &bytes, QString *chyba = nullptr);
