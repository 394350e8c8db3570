#pragma once
// The progress strip along the top of the main window: the strip `lblKonecna`
// at full width and over it the bar `lblZacatek`, which grows with the test's
// time. Each carries its own copy of the five captions (the identity and the
// clock), black on the strip and white on the bar at the same places, so the
// captions show inverted where the bar has passed.

#include <QWidget>
#include <array>

class QLabel;
class Prechod;

class PruhPostupu : public QWidget {
    Q_OBJECT
public:
    explicit PruhPostupu(QWidget *parent);

    // The elapsed whole seconds as the clock shows them: below a minute only
    // the seconds change, from a minute on the minutes as well.
    void ukazatUplynulo(int uplynulo);
    // Both clocks at "00" : "00".
    void hodinyNaNulu();
    // The bar covers `podil` (0 to 1) of the strip; at rest it is 15 twips wide.
    void ukazatPodil(double podil);
    void pruhNaZacatek();
    // The current identity's name in both captions.
    void ukazatIdentitu(const QString &jmeno);
    // Places the strip's controls for an inner window width W (twips).
    void rozmistit(int W);

private:
    Prechod *lblKonecna = nullptr;
    Prechod *lblZacatek = nullptr;
    std::array<QLabel *, 2> Label4{};
    std::array<QLabel *, 2> lblIdentita{};
    std::array<QLabel *, 2> lblMinuta{};
    std::array<QLabel *, 2> lblDvojtecka{};
    std::array<QLabel *, 2> lblSekunda{};
    Prechod *picKonecnaKonec = nullptr;

    void umistitIdentitu();
    int m_W = 0;
};
