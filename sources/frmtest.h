#pragma once
// The exercise catalogue: lists the exercise texts of the program folder,
// previews one, and starts a timed free-copying test on the chosen one. Whoever
// opens it has already set the test's duration and loss per error.

#include "sources/seznamsnahledem.h"

class frmTest : public SeznamSNahledem {
    Q_OBJECT
public:
    explicit frmTest(RizeniTestu &rizeni, QWidget *parent = nullptr);

    void cmdOK_Click() override;
    void cmdUkaz_Click() override;
    void Command2_Click() { zrusit(); }

    // Opens the catalogue modally, centred on the screen.
    static void ukazat(QWidget *parent, RizeniTestu &rizeni);

private:
    QPushButton *Command2 = nullptr;
};
