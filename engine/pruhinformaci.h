#pragma once
// The information strip under the progress strip: the prepared test's name,
// duration, start time and loss per error, each beside its caption, between
// three separator lines.

#include <QWidget>
#include <array>

class QLabel;
class Prechod;

class PruhInformaci : public QWidget {
    Q_OBJECT
public:
    explicit PruhInformaci(QWidget *parent);

    // The prepared test: its title, duration in minutes and loss per error.
    void ukazatTest(const QString &nazev, int dobaMinut, int ztrata);
    // The loss per error changed in the options: shown anew while a test is
    // set up (its caption not empty); with no test set up it stays empty.
    void obnovitZtratu(int ztrata);
    // The start-time caption: the current time and date before the test, the
    // start time after its first keystroke.
    void ukazatZahajeni(const QString &text);
    void vymazatZahajeni();
    // No test set up: the captions of the test empty.
    void vymazatTest();
    // Places the strip's controls for an inner window width W (twips); the
    // strip itself lies from 450 to 1320 twips from the window's top.
    void rozmistit(int W);

private:
    Prechod *picInformace = nullptr;
    Prechod *picInformaceKonec = nullptr;
    QLabel *Label1 = nullptr; // "Název testu:"
    QLabel *lblNazev = nullptr;
    QLabel *Label2 = nullptr; // "Doba testu:"
    QLabel *lblDoba = nullptr;
    QLabel *Label6 = nullptr; // "Zahájení testu:"
    QLabel *lblZahajeni = nullptr;
    QLabel *label9 = nullptr; // "Ztráta úhozů za chybu:"
    QLabel *lblZtrata = nullptr;
    std::array<Prechod *, 3> Line1{}; // separators (index 1 is Line2)
};
