#pragma once
// "Uživatelovo nastavení testu": the duration and the keystrokes lost per
// error of a copying test. For an exercise it then opens the catalogue; for a
// test from a file (druhZdroje "Ze souboru") it starts that test at once.

#include "app/promenne.h"

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class RizeniTestu;

// What the opener had before it set up the test; "Storno" puts it back.
struct PredNastavenim {
    bool zdrojJeCesta = false;
    Rezim rezim = Rezim::Zadny;
    DruhZdroje druhZdroje = DruhZdroje::Katalog;
    QString nazevTestu;
    // Kept too: a prepared test restarted by F2 reads its text from here.
    QString zdrojTestu;

    // The values of the set-up as they are now.
    static PredNastavenim z(const PripravaTestu &p);
};

class frmUzivNastaveni : public QDialog {
    Q_OBJECT
public:
    frmUzivNastaveni(const PredNastavenim &ulozeno, RizeniTestu &rizeni, QWidget *parent = nullptr);

    // Handlers (public so tests can drive them like events).
    void cmdOK_Click();
    void cmdStorno_Click();

    // Whether "OK" closed the window for the catalogue to open next.
    bool otevritKatalog() const { return m_katalog; }

    // Opens the window modally, centred on the screen; after an accepted test
    // on an exercise, the catalogue.
    static void ukazat(QWidget *parent, RizeniTestu &rizeni, const PredNastavenim &ulozeno);

public slots:
    // Esc and closing by the window system cancel as "Storno" does.
    void reject() override;

private:
    QFrame *Frame1 = nullptr;
    QWidget *Image1 = nullptr;
    QLabel *lblPopis = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *lblDoba = nullptr;
    QLabel *lblChyba = nullptr;
    QLineEdit *txtDoba = nullptr;
    QLineEdit *txtChyba = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdStorno = nullptr;

    void vratit();

    PredNastavenim m_ulozeno;
    RizeniTestu &m_rizeni;
    bool m_katalog = false;
    bool m_hotovo = false;
};
