#pragma once
// The read-only preview of an exercise text or of a practice text.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmUkaz : public QDialog {
    Q_OBJECT
public:
    // What the preview shows: an exercise of the catalogue, or a practice text.
    enum class Druh { Cviceni, Procvicovani };
    frmUkaz(const QString &nazev, QWidget *parent = nullptr, Druh druh = Druh::Cviceni);

    // Reads the text into the box. A file that has vanished or cannot be read
    // gives an error message and false; an empty one is shown as empty.
    bool Form_Load();
    // The file shown: an exercise, or a practice text while previewing one.
    QString cesta() const;

    // Opens the preview of `nazev` modally, centred on the screen; nothing when
    // the file cannot be read.
    static void ukazat(const QString &nazev, QWidget *parent, Druh druh = Druh::Cviceni);

private:
    QLabel *Label1 = nullptr;
    QLabel *lblNazev = nullptr;
    QPlainTextEdit *txtUkaz = nullptr;
    QPushButton *cmdZavrit = nullptr;

    QString m_nazev;
    Druh m_druh;
};
