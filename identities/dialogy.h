#pragma once

#include "platform/ovladace.h"
// Pieces the identity windows share: the framed help box with the
// information picture, the separator line, a text box that
// selects its whole text when it gets the focus, and the wait cursor shown
// while a password is checked.

#include "identities/identity.h"

#include <initializer_list>

#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

// The framed picture box at the top of a window: the information picture
// (855 x 750 twips) and the help text beside it. The box is `Picture1`, the
// text's label `lblNapoveda`.
QFrame *ramecekNapovedy(QWidget *parent, int left, int top, int width, int height, const QString &text);

// A label 60 twips high with a single border, used as a horizontal line.
QLabel *oddelovac(QWidget *parent, const QString &name, int left, int top, int width);

// The box selects its whole text whenever it gets the focus.
void vybiratPriZamereni(QLineEdit *box);

// While a password is checked or hashed: the wait cursor, and the controls
// that would start another check disabled. The window stays responsive.
void ukazatPraci(bool pracuje, std::initializer_list<QWidget *> ovladace);

// The identity store over the program's settings store and file service.
UlozisteIdentit ulozisteIdentit();

// Fills the list of identities from the store, with the same name selected as
// before (in any case) when it is still there; filling is no click.
void naplnitSeznamIdentit(QListWidget *seznam, const QString &vybrat);
// The identity selected in the list, "" when none is.
QString vybranaVSeznamu(const QListWidget *seznam);
