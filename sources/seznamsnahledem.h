#pragma once
// A chooser of the texts in one of the program's folders: a framed
// explanation with the small picture, the list, "Ukaž" to preview the
// selected text, OK to start with it and a cancel button. The exercise
// catalogue and the list of practice texts differ only in their places,
// texts and what OK and "Ukaž" do.

#include <QDialog>
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class RizeniTestu;

struct RozvrzeniSeznamu {
    QString jmeno;                 // the window's objectName
    QString titulek;               // its caption
    int sirka, vyska;              // its size in twips
    QRect ramecek, obrazek, popis; // in twips; the last two inside the frame
    QString textPopisu;
    QRect nadpis, seznam;
    QString textNadpisu;
    QRect ukaz, ok, storno;
    QString jmenoStorna;   // the cancel button's objectName
    QString slozka, maska; // the folder under the program folder, the files listed
};

class SeznamSNahledem : public QDialog {
    Q_OBJECT
public:
    // Fills the list afresh; nothing selected, "Ukaž" disabled.
    void Form_Load();
    // The selected text's name, "" when none is selected.
    QString vybranyNazev() const;

    // Handlers (public so tests can drive them like events).
    void lstSeznam_Click();
    virtual void cmdOK_Click() = 0;
    virtual void cmdUkaz_Click() = 0;

public slots:
    // Esc and the close box cancel as the cancel button does; a start closes
    // without it.
    void reject() override;

protected:
    SeznamSNahledem(const RozvrzeniSeznamu &r, RizeniTestu &rizeni, QWidget *parent);
    // The cancel button: nothing can be typed until a new test is set up.
    void zrusit();

    RizeniTestu &m_rizeni;
    QPushButton *m_storno = nullptr;
    // Set while a start closes the window: the close is no cancel.
    bool m_spousti = false;

private:
    QFrame *Frame1 = nullptr;
    QWidget *Image1 = nullptr;
    QLabel *lblPopis = nullptr;
    QLabel *Label1 = nullptr;
    QListWidget *lstSeznam = nullptr;
    QPushButton *cmdUkaz = nullptr;
    QPushButton *cmdOK = nullptr;

    QString m_slozka, m_maska;
};
