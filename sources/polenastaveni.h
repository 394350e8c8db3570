#pragma once
// What the boxes of the settings windows share.

class QLineEdit;
class QWidget;

// The box's whole text is selected whenever it gets the focus, by Tab or by
// a click alike.
void vybiratPriZaostreni(QLineEdit *box);
// The box after a refusal: the focus, and with `vybrat` its whole text selected.
void zaostritPole(QLineEdit *box, bool vybrat);
// A thin sunken separator line across the window.
QWidget *oddelovac(QWidget *parent, int left, int top, int width);
