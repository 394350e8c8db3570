// Line-by-line practice in the main window: the practice input's events, the
// judging of every typed character, and what each keystroke shows.

#include "frmzaklad.h"

#include "app/context.h"
#include "engine/hodiny.h"
#include "engine/paneldiktafonu.h"
#include "engine/panelvyuky.h"
#include "engine/typingbox.h"
#include "engine/vyuka.h"
#include "keyboard/panelklavesnice.h"
#include "keyboard/panellimitu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTimer>

void frmZaklad::txtVVysledek_Change()
{
    TypingBox *box = panelVyuky->txtVVysledek;
    app().stav.napsanoNeco = true;
    // An input method may commit several characters at once, or a composed
    // letter with a stray mark: each character is judged on its own, in the
    // composed form the practice texts use.
    const QString text = box->toPlainText().normalized(QString::NormalizationForm_C);
    if (text.isEmpty())
        return;
    {
        // Emptying the box is no keystroke.
        const QSignalBlocker ticho(box);
        QTextCursor c(box->document());
        c.select(QTextCursor::Document);
        c.removeSelectedText();
    }
    const double ted = casHodin();
    for (const QChar c : text) {
        // Line breaks, tabs and halves of characters beyond the Czech
        // keyboard's reach are no characters of a line.
        if (c.isSurrogate() || c.category() == QChar::Other_Control || c == QChar::ParagraphSeparator
            || c == QChar::LineSeparator)
            continue;
        uhozVyuky(c, ted);
    }
}

void frmZaklad::uhozVyuky(QChar c, double ted)
{
    ModPromenne &s = app().stav;
    RadekVyuky &r = panelVyuky->radek();
    // The text is finished and its result on the way: nothing more to type.
    if (r.radek.isEmpty())
        return;
    panelLimitu->spustit();
    // Lost to the block after three errors in a row.
    if (!propustitBlokem(s, ted))
        return;
    if (s.ignorovatVstup)
        return;
    if (uhozTestu(ted))
        return;
    if (!tmrCas->Enabled())
        spustitHodiny(ted);

    const UhozVyuky u = posouditZnak(s, r, c, ted);
    if (u.blokovano && app().Options.ZvukChybaB == QLatin1String("1") && zvukChyba)
        zvukChyba();
    if (u.radekSeznamu >= 0)
        seznamChyb->ukazat(u.radekSeznamu, radekSeznamuChyb(s, u.radekSeznamu));
    switch (u.druh) {
    case UhozVyuky::Spravne:
    case UhozVyuky::Chybne:
        panelVyuky->ukazatPsani();
        ukazatDalsiKlavesu();
        break;
    case UhozVyuky::KonecRadku:
        panelVyuky->dalsiRadek(s.radkyTextu, s.hotoveRadky, aktualniPismo());
        ukazatDalsiKlavesu();
        break;
    case UhozVyuky::KonecTextu:
        panelVyuky->dalsiRadek(s.radkyTextu, s.hotoveRadky, aktualniPismo());
        konecVyuky(ted);
        break;
    }
}

void frmZaklad::ukazatDalsiKlavesu()
{
    ModPromenne &s = app().stav;
    const RadekVyuky &r = panelVyuky->radek();
    panelKlavesnice->skrytZvyrazneni();
    // A character without a hint keeps the last finger text.
    if (const int kod = panelKlavesnice->Klavesnice(r.radek, int(r.pozice())))
        s.zvyraznenaKlavesa = static_cast<qint16>(kod);
}

void frmZaklad::konecVyuky(double ted)
{
    ModPromenne &s = app().stav;
    panelLimitu->zastavit();
    tmrCas->stop();
    tmrVypnuti->stop();
    s.TestParameters.ukonceni = celeSekundy(ted);
    // The result window is modal: opened from inside the input's change it
    // would run its event loop in the middle of the keystroke.
    m_vysledekCeka = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_vysledekCeka)
                return;
            m_vysledekCeka = false;
            if (otevritVysledek)
                otevritVysledek();
        },
        Qt::QueuedConnection);
}

bool frmZaklad::txtVVysledek_KeyDown(QKeyEvent *event)
{
    ModPromenne &s = app().stav;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter ends a line as the space bar does; elsewhere it types nothing.
        if (panelVyuky->radek().naKonciRadku())
            panelVyuky->txtVVysledek->insertPlainText(QStringLiteral(" "));
        return true;
    case Qt::Key_F2:
        if (!s.rezim.isEmpty())
            SpustitZnovu();
        return true;
    case Qt::Key_F5:
        if (miVyhodnoceniTestu->isEnabled())
            miVyhodnoceniTestu->trigger();
        return true;
    case Qt::Key_Escape:
        // As in free copying, a stray Esc does not cost the attempt.
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // Nothing typed can be corrected.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // The focus stays in the practice.
        return true;
    default:
        return false;
    }
}

void frmZaklad::filtrVyuky(QObject *watched, QEvent *event)
{
    if (watched == panelVyuky->txtVVysledek && event->type() == QEvent::FocusOut)
        // Once the focus has settled wherever it went.
        QTimer::singleShot(0, this, [this] { vratitFokusVyuky(); });
}

void frmZaklad::vratitFokusVyuky()
{
    TypingBox *box = panelVyuky->txtVVysledek;
    if (app().stav.rezim != QLatin1String("Vyuka") || !box->isVisible() || box->hasFocus())
        return;
    // A message box, a dialog, an open menu or another program keeps it.
    if (!isActiveWindow() || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    box->setFocus(Qt::OtherFocusReason);
}
