#pragma once
// The drawn Czech keyboard with its key pictures: `img1`(code) shows a key
// pressed, `img2`(code) shows it as the next key to type. The keyboard is drawn
// once per size into cached images (the keyboard at rest, all keys pressed, all
// keys lit); a key picture is a small child widget that copies its own rectangle
// from the matching image, so showing or hiding one repaints that key alone.

#include <QMap>
#include <QPixmap>
#include <QWidget>

class QKeyEvent;
class ObrazekKlavesy;

class ObrazKlavesnice : public QWidget {
    Q_OBJECT
public:
    // The guide's picture carries `img1` only; the practice panel's both sets.
    enum class Druh { Pruvodce, Panel };
    explicit ObrazKlavesnice(Druh druh, QWidget *parent = nullptr);

    // The size at which the key pictures lie at their twips positions.
    QSize prirozenaVelikost() const;

    // The two sets of key pictures: pressed keys (`img1`) and the next key
    // (`img2`, the practice panel's only).
    enum class Sada { Stisknute, Dalsi };
    // Shows or hides the set's pictures of the given codes.
    void ukazatKlavesy(Sada sada, const QList<int> &kody, bool videt = true);
    void skrytKlavesy(Sada sada);
    // The codes whose pictures of the set are shown.
    QList<int> viditelneKlavesy(Sada sada) const;

    // Shows or hides the pictures of the given codes (codes without a picture
    // in the set are passed over).
    static void ukazat(const QMap<int, ObrazekKlavesy *> &sada, const QList<int> &kody, bool videt = true);
    static void skrytVse(const QMap<int, ObrazekKlavesy *> &sada);
    // The codes whose pictures are shown.
    static QList<int> viditelne(const QMap<int, ObrazekKlavesy *> &sada);

    // Where a key lies in this picture, in pixels; empty for a key without a
    // picture.
    QRect obdelnikKlavesy(int kod) const;

    // How many times the keyboard has been drawn into its cached images.
    int pocetKresleni() const { return m_pocetKresleni; }

    QSize sizeHint() const override { return prirozenaVelikost(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class ObrazekKlavesy;
    enum Vrstva { Klid = 0, Stisknuta = 1, Dalsi = 2 };

    const QPixmap &vrstva(int v, qreal dpr);
    void vykreslit(QPainter &p, int v) const;
    // A rectangle in twips of the guide window to this widget's pixels.
    QRectF naPixely(const QRectF &twips) const;
    QRect naCelePixely(const QRect &twips) const;
    void rozmistit();
    void zahoditVrstvy();

    const QMap<int, ObrazekKlavesy *> &obrazky(Sada sada) const { return sada == Sada::Stisknute ? img1 : img2; }

    QMap<int, ObrazekKlavesy *> img1;
    QMap<int, ObrazekKlavesy *> img2;
    Druh m_druh;
    QPointF m_posun; // guide window twips to this picture's twips
    QSizeF m_ramec;  // this picture's size in twips
    QPixmap m_vrstvy[3];
    int m_pocetKresleni = 0;
};

// One key picture, laid over its key.
class ObrazekKlavesy : public QWidget {
    Q_OBJECT
public:
    ObrazekKlavesy(ObrazKlavesnice *obraz, int kod, int vrstva);
    int kod() const { return m_kod; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ObrazKlavesnice *m_obraz;
    int m_kod;
    int m_vrstva;
};

// The key code of a key event: by its scan code, by Qt's key without one.
int kodKlavesy(const QKeyEvent &event);
// Shift, Ctrl or Alt held.
bool drziModifikator(Qt::KeyboardModifiers modifikatory);
