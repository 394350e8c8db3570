#pragma once
// "Seznam písemností": the practice texts of the practice folder. One is
// previewed, or chosen to start a line-by-line practice; the test's
// parameters were set by the practice settings before the list opened.

#include "sources/seznamsnahledem.h"

class frmVyukaSeznam : public SeznamSNahledem {
    Q_OBJECT
public:
    explicit frmVyukaSeznam(RizeniTestu &rizeni, QWidget *parent = nullptr);

    void cmdOK_Click() override;
    void cmdUkaz_Click() override;
    void cmdStorno_Click() { zrusit(); }

    // Opens the list modally, centred on the screen.
    static void ukazat(QWidget *parent, RizeniTestu &rizeni);

private:
    QPushButton *cmdStorno = nullptr;
};
