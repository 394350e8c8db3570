#pragma once
// The practice panel's on-screen keyboard `picKlavesnice`: the keyboard
// picture `imgKlavesnice` with its key pictures, and the finger hint `lblPopis`
// in the strip `lblPopis1` above it. The main window places the panel and
// calls the operations below from its practice box's events.

#include <QPointer>
#include <QWidget>

#include "keyboard/obrazklavesnice.h"

class QKeyEvent;
class QLabel;

class PanelKlavesnice : public QWidget {
    Q_OBJECT
public:
    explicit PanelKlavesnice(QWidget *parent = nullptr);

    // The hint for the next character: the character of `radek` after the
    // `napsano` characters typed so far. Lights its keys and writes the finger;
    // returns the key code to remember as `zvyraznenaKlavesa`. For a character
    // without a hint (or past the end of the line) nothing changes and 0 comes
    // back. Call skrytZvyrazneni() first, as the keystroke handler does.
    int Klavesnice(const QString &radek, int napsano);
    // The same for one character.
    int ukazatNapovedu(QChar znak);
    // Puts out the keys of the last hint; the finger text stays.
    void skrytZvyrazneni();
    // The restart and the result window: no key lit, no key pressed, no finger text.
    void zhasnout();
    // Every pressed picture out (the practice box lost the focus: releases
    // will not come).
    void uvolnitKlavesy();

    // Key-down and key-up of the practice box: the pressed-key pictures.
    // Releases by auto-repeat are passed over.
    void klavesaDolu(const QKeyEvent &event);
    void klavesaNahoru(const QKeyEvent &event);
    // Watches a typing box: its key-down, key-up and loss of focus drive the
    // pressed-key pictures (the events still reach the box).
    void sledovat(QWidget *pole);

    // The keyboard picture and its finger hint shown or hidden; the frames
    // beside it stay as they are.
    void ukazatKlavesnici(bool ukazat);
    bool klavesniceViditelna() const { return !imgKlavesnice->isHidden(); }

    // The frames beside the keyboard: `vlevo` 200 twips left of it, `vpravo`
    // 200 right, both centred on the panel's height and raised by 200. The
    // panel becomes their parent and keeps them in place.
    void umistitBocni(QWidget *vlevo, QWidget *vpravo);

    // Lit and pressed keys, by code.
    QList<int> zvyraznene() const { return imgKlavesnice->viditelneKlavesy(ObrazKlavesnice::Sada::Dalsi); }
    QList<int> stisknute() const { return imgKlavesnice->viditelneKlavesy(ObrazKlavesnice::Sada::Stisknute); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rozmistit();

    // The keyboard picture with its key pictures: pressed, and the next key.
    ObrazKlavesnice *imgKlavesnice = nullptr;
    QLabel *lblPopis1 = nullptr;
    QLabel *lblPopis = nullptr;
    void prizpusobitPopis();

    QPointer<QWidget> m_vlevo;
    QPointer<QWidget> m_vpravo;
    QPointer<QWidget> m_pole;
};
