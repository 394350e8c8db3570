#pragma once
// The protocol page of the detailed evaluation and of the history browser: the
// results header over the typed text with every error in red. The page shows
// a part of its content (picPosun); the vertical scroll bar beside it, in the
// window, moves the content.

#include <QRect>
#include <QWidget>

class QLabel;
class QScrollBar;
class ProtokolView;

// Where a window puts the page's parts, in twips.
struct RozvrzeniProtokolu {
    QRect strana;          // the page in the window
    int levaPosunu = 0;    // the content's left edge in the page
    int sirkaPosunu = 0;   // and its width
    int okraj = 0;         // where the captions, lines and protocol begin in the content
    int sirkaHlavicky = 0; // of the name, date and duration
    int sirkaProtokolu = 0;
};

// What the page shows, as texts.
struct TextyProtokolu {
    QString nazev;
    QString datum;
    QString doba; // in minutes, without the unit
    QString hrubeUhozy;
    QString pocetChyb;
    QString cisteUhozy;
    QString cisteUhozyMin;
    QString procentoChyb;
    QString cerveny; // the protocol's layers (ProtokolView::setVrstvy)
    QString sedy;
    // The exam norms' verdicts, a line each, beside the figures; empty for a
    // test that is not as long as a norm's copy.
    QString verdikty;
};

// The page's controls by their prescribed names. The windows that show the
// page keep them, privately, under the same names.
struct OvladaceProtokolu {
    QWidget *picPosun = nullptr;
    QLabel *lblNazev = nullptr;
    QLabel *lblDatum = nullptr;
    QLabel *lblDoba = nullptr;
    QLabel *lblHrubeUhozy = nullptr;
    QLabel *lblPocetChyb = nullptr;
    QLabel *lblCisteUhozy = nullptr;
    QLabel *lblCisteUhozyMin = nullptr;
    QLabel *lblProcentoChyb = nullptr;
    // Both protocol layers, drawn by one widget so they break lines together.
    ProtokolView *lblProtokol = nullptr;
    QScrollBar *vscVertikalni = nullptr;
};

class StranaProtokolu : public QWidget, private OvladaceProtokolu {
    Q_OBJECT
public:
    // The page is `picProtokol` in `okno`; its scroll bar is a control of
    // `okno` as well, so that it stands outside the part the page shows.
    StranaProtokolu(const RozvrzeniProtokolu &r, QWidget *okno);

    // The page's controls, for the window that shows the page (the scroll bar
    // is that window's control).
    const OvladaceProtokolu &ovladace() const { return *this; }

    // Shows the texts and lays the content out anew: it grows to the
    // protocol's height, and the bar moves to the page's right edge and
    // scrolls over what does not fit.
    void ukazat(const TextyProtokolu &t);
    // The texts shown last: what the page prints.
    const TextyProtokolu &texty() const { return m_texty; }
    // Moves the content to the bar's value.
    void posunout();
    // The mouse wheel scrolls three protocol lines a step.
    void otocitKoleckem(int kroky);

private:
    QLabel *lblVerdikty = nullptr;
    TextyProtokolu m_texty;
};
