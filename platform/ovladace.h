#pragma once
// Builders of the controls most windows are made of, each named and, where it
// takes a place, placed in twips (platform/polohy.h): captions that show their
// text as plain text, push buttons, separator lines and solid backgrounds.

#include <QString>

class QColor;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// The height of a one-line caption.
constexpr int kVyskaPopisku = 255;

// A caption with an object name. Its text is shown as typed, never as rich
// text: a file name or a name with "<b>" in it appears with the angle brackets.
QLabel *popisek(QWidget *parent, const QString &name, const QString &text = QString());
// The same caption at its place.
QLabel *popisek(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                int height = kVyskaPopisku);

// A push button that does not become the default one when it takes the focus:
// Enter still goes to the window's default button.
QPushButton *tlacitko(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                      int height = 375);

// A sunken horizontal line, 30 twips high.
QFrame *cara(QWidget *parent, const QString &name, int left, int top, int width);
// A sunken box 60 twips high: a double line.
QFrame *dvojitaCara(QWidget *parent, const QString &name, int left, int top, int width);

// A solid background of the given colour.
void pozadi(QWidget *w, const QColor &barva);

class QAbstractButton;

// The captions of a window laid out for a smaller system font: each label,
// check box and button whose text would be cut at its prescribed place is
// drawn a little smaller (down to 7 points), so every word shows.
void vejitSeDoMist(QWidget *okno);
// True when the label's text fits its place in its present font.
bool textSeVejde(const QLabel *popisek);
// True when the button's text (with its box or frame) fits its width.
bool textSeVejde(const QAbstractButton *tlacitko);
