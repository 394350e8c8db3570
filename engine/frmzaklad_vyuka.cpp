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
    m_prubeh.oznacitNapsano();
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
    const Okamzik ted = okamzik();
    for (const QChar c : text) {
        // Line breaks, tabs and halves of characters beyond the Czech
        // keyboard's reach are no characters of a line.
        if (c.isSurrogate() || c.category() == QChar::Other_Control || c == QChar::ParagraphSeparator
            || c == QChar::LineSeparator)
            continue;
        uhozVyuky(c, ted);
    }
}

void frmZaklad::uhozVyuky(QChar c, const Okamzik &ted)
{
    const PrubehTestu::UhozPraxe r = m_prubeh.uhozVyuky(c, ted);
    // The text is finished and its result on the way: nothing more to type.
    if (r.stav == PrubehTestu::UhozPraxe::NicKPsani)
        return;
    panelLimitu->spustit();
    // Lost to the block after three errors in a row, or typed while nothing counts.
    if (r.stav != PrubehTestu::UhozPraxe::Posouzen)
        return;
    ukazatUhoz(r.zahajen, false);
    if (r.hodiny)
        spustitHodiny(ted.cas);

    const UhozVyuky &u = r.u;
    const ModPromenne &s = m_prubeh.stav();
    if (u.blokovano) {
        // The block is seen, not only heard: the cursor box turns red for its
        // second, and the key wanted next stays lit below.
        panelVyuky->ukazatBlok(true);
        tmrBlok->stop();
        tmrBlok->start();
        if (m_stav.moznosti.Options.zvukChyby() && zvukChyba)
            zvukChyba();
    }
    if (u.radekSeznamu >= 0)
        seznamChyb->ukazat(u.radekSeznamu, radekSeznamuChyb(s, u.radekSeznamu));
    switch (u.druh) {
    case UhozVyuky::Spravne:
    case UhozVyuky::Chybne:
        panelVyuky->ukazatPsani(m_prubeh.radek());
        ukazatDalsiKlavesu();
        break;
    case UhozVyuky::KonecRadku:
        panelVyuky->dalsiRadek(s.radkyTextu, s.hotoveRadky, aktualniPismo());
        ukazatDalsiKlavesu();
        break;
    case UhozVyuky::KonecTextu:
        panelVyuky->dalsiRadek(s.radkyTextu, s.hotoveRadky, aktualniPismo());
        konecVyuky();
        break;
    }
}

void frmZaklad::ukoncitBlok()
{
    tmrBlok->stop();
    panelVyuky->ukazatBlok(false);
}

void frmZaklad::ukazatDalsiKlavesu()
{
    const RadekVyuky &r = m_prubeh.radek();
    panelKlavesnice->skrytZvyrazneni();
    // A character without a hint keeps the last finger text.
    if (const int kod = panelKlavesnice->Klavesnice(r.radek, int(r.pozice())))
        m_zvyraznenaKlavesa = kod;
}

void frmZaklad::konecVyuky()
{
    // The session took the end time with the last keystroke.
    panelLimitu->zastavit();
    tmrCas->stop();
    tmrVypnuti->stop();
    // The result window is modal: opened from inside the input's change it
    // would run its event loop in the middle of the keystroke.
    m_vysledekCeka = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_vysledekCeka)
                return;
            m_vysledekCeka = false;
            ukazatVysledek();
        },
        Qt::QueuedConnection);
}

bool frmZaklad::txtVVysledek_KeyDown(QKeyEvent *event)
{
    const PripravaTestu &s = m_prubeh.priprava();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter ends a line as the space bar does; elsewhere it types nothing.
        if (m_prubeh.radek().naKonciRadku())
            panelVyuky->txtVVysledek->insertPlainText(QStringLiteral(" "));
        return true;
    case Qt::Key_F2:
        if (s.rezim != Rezim::Zadny)
            SpustitZnovu();
        return true;
    case Qt::Key_F5:
        if (miVyhodnoceniTestu->isEnabled())
            miVyhodnoceniTestu->trigger();
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // Nothing typed can be corrected; the key is kept in the log all the same.
        m_prubeh.klavesaVyuky(event->key() == Qt::Key_Backspace ? Uhoz::Backspace : Uhoz::Delete, okamzik());
        return true;
    case Qt::Key_Escape:
        // As in free copying, a stray Esc does not cost the attempt.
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
    if (!m_prubeh.priprava().vyuka() || !box->isVisible() || box->hasFocus())
        return;
    // A message box, a dialog, an open menu or another program keeps it.
    if (!isActiveWindow() || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    box->setFocus(Qt::OtherFocusReason);
}
