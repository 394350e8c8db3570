#pragma once
// The help window: the manual's contents on the left with a search below
// them, the page on the right with its links and pictures, Back and Forward.
// It opens on demand, one at a time, beside the main window and not modal, so
// the learner can read while trying things out.

#include "help/napoveda.h"

#include <QWidget>

class Platform;
class ProhlizecNapovedy;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QUrl;

class frmNapoveda : public QWidget {
    Q_OBJECT
public:
    explicit frmNapoveda(Prirucka prirucka, QWidget *parent = nullptr);

    // Opens the manual of the program folder `slozkaProgramu`, or brings the
    // window already open to the front. A manual that cannot be read gives
    // its message and no window (nullptr).
    static frmNapoveda *ukazat(QWidget *parent, const QString &slozkaProgramu, Platform &platform);

    // Shows a page given relative to the manual's folder ("testy.html",
    // "testy.html#priklad").
    void otevritStranku(const QString &soubor);
    // The page shown, relative to the manual's folder, without its anchor.
    QString aktualniStranka() const;

private:
    void vytvoritOvladace();
    void poZmeneStranky(const QUrl &url);
    void hledat();
    void otevritNalezenou(int radek);
    // Marks the first place in the page where the search's first word stands.
    void zvyraznitNalezene();

    Prirucka m_prirucka;
    QList<int> m_nalezene;

    QPushButton *cmdZpet = nullptr;
    QPushButton *cmdVpred = nullptr;
    QPushButton *cmdObsah = nullptr;
    QLabel *lblObsah = nullptr;
    QListWidget *lstObsah = nullptr;
    QLabel *lblHledat = nullptr;
    QLineEdit *txtHledat = nullptr;
    QLabel *lblNalezeno = nullptr;
    QListWidget *lstNalezene = nullptr;
    ProhlizecNapovedy *txtStranka = nullptr;
};
