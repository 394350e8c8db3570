#pragma once
// The free-copying panel `Picture1` in the lower half of the main window, with
// the typing box `txtVysledek` whose text is the typed text of the test.

#include <QWidget>

class TypingBox;

class PanelOpisu : public QWidget {
    Q_OBJECT
public:
    explicit PanelOpisu(QWidget *parent);

    // The box's text with CR LF line breaks, as the test records it.
    QString text() const;
    // Font level n (1 to 3): the box's text size.
    void nastavitUroven(int n);
    // Places the panel for an inner window size W x H (twips): top H / 2 + 345,
    // height H / 2 - 825, the box 360 in from each side.
    void rozmistit(int W, int H);

private:
    // The main window wires the typing box to its handlers and drives it.
    friend class frmZaklad;
    TypingBox *txtVysledek = nullptr;
};
