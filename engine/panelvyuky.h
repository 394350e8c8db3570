#pragma once
// The practice panel `picVZadani`: it covers the target area during
// line-by-line practice and holds the rows `lblRadek` (row 0 the line to type,
// row 1 its error row, rows 2 to 10 the lines that follow), the cursor box
// `Shape1` and the practice input `txtVVysledek`. The error list
// `frmSeznamChyb` stands beside the on-screen keyboard.
//
// The typing session keeps the line being typed and its error row as a
// RadekVyuky (engine/vyuka.h); the panel shows what the judging left.

#include "engine/vyuka.h"

#include <QGroupBox>
#include <QWidget>
#include <array>

class Prechod;
class QLabel;
class QListWidget;
class TypingBox;

class PanelVyuky : public QWidget {
    Q_OBJECT
public:
    explicit PanelVyuky(QWidget *parent);

    // The rows back to the first lines of `radky`; the error row emptied, and
    // rows with no line to show emptied too (nothing of an earlier text stays).
    // The cursor box goes back to the start of the line.
    void ObnovitRadky(const QStringList &radky);
    // Row 0 := line `hotove` + 1 of `radky` (from 1), rows 2 to 10 the lines
    // after it; rows past the text's end are empty. The error row is not touched.
    void ukazatRadky(const QStringList &radky, int hotove);
    // After a character judged inside the line: the error row and the cursor box.
    void ukazatPsani(const RadekVyuky &radek);
    // After a finished line: the rows from line `hotove` + 1 of `radky`, the
    // error row empty and the cursor box at the start of a line of level n.
    void dalsiRadek(const QStringList &radky, int hotove, int n);
    // The cursor box at the start of a line: at the left and width of level n,
    // or at left 1080 with its width kept.
    void kurzorNaZacatek(int n);
    void kurzorNaLevyOkraj();
    // Font level n: the rows' text size.
    void nastavitUroven(int n);
    // The block after three errors in a row made visible: the cursor box red
    // while it lasts, its own colour again after.
    void ukazatBlok(bool blok);
    bool blokUkazan() const { return m_blok; }
    // Places the panel over the target area for an inner window width W and
    // the area's height (twips).
    void rozmistit(int W, int vyskaZadani);

private:
    // The main window wires the practice input to its handlers and drives it.
    friend class frmZaklad;

    Prechod *picVpozadiVpravo = nullptr;
    std::array<QLabel *, 11> lblRadek{}; // 0..10
    Prechod *Shape1 = nullptr;
    TypingBox *txtVVysledek = nullptr;

    // The cursor box on the next character: its left is the start of a line
    // plus the measured width of the text before the character, so it never
    // drifts from the character, whatever the font's widths.
    void umistitKurzor();

    bool m_blok = false;
    qsizetype m_pozice = 0;   // characters typed in the line shown
    int m_levaZacatku = 1080; // twips
};

// The error list of practice, beside the on-screen keyboard.
class SeznamChyb : public QGroupBox {
    Q_OBJECT
public:
    explicit SeznamChyb(QWidget *parent);
    void vymazat();
    // Row `radek` (from 0) := `text`; a row one past the last is added.
    void ukazat(int radek, const QString &text);

private:
    QListWidget *lstSeznamChyb = nullptr;
};
