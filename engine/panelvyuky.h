#pragma once
// The practice panel `picVZadani`: it covers the target area during
// line-by-line practice and holds the rows `lblRadek` (row 0 the line to type,
// row 1 its error row, rows 2 to 10 the lines that follow), the cursor box
// `Shape1` and the practice input `txtVVysledek`. The error list
// `frmSeznamChyb` stands beside the on-screen keyboard.
//
// For now it holds the controls and what the other windows need of them; the
// judging of practice keystrokes joins it here.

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
    void ObnovitRadky(const QStringList &radky);
    // Row 0 := line `hotove` + 1 of `radky` (from 1), rows 2 to 10 the lines
    // after it; rows past the text's end are empty. The error row is not touched.
    void ukazatRadky(const QStringList &radky, int hotove);
    // The cursor box at the start of a line: at the left and width of level n,
    // or at left 1080 with its width kept.
    void kurzorNaZacatek(int n);
    void kurzorNaLevyOkraj();
    // Font level n: the rows' text size.
    void nastavitUroven(int n);
    // Places the panel over the target area for an inner window width W and
    // the area's height (twips).
    void rozmistit(int W, int vyskaZadani);

    Prechod *picVpozadiVpravo = nullptr;
    std::array<QLabel *, 11> lblRadek{}; // 0..10
    Prechod *Shape1 = nullptr;
    TypingBox *txtVVysledek = nullptr;
};

// The error list of practice, beside the on-screen keyboard.
class SeznamChyb : public QWidget {
    Q_OBJECT
public:
    explicit SeznamChyb(QWidget *parent);
    void vymazat();

    QListWidget *lstSeznamChyb = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
