/*
 * Helpers the settings windows share for their line edits and separator lines. vybiratPriZaostreni
 * installs a filter object parented to the box, so the filter is deleted with the box.
 */
#include "polenastaveni.h"

#include "platform/polohy.h"

#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace {

class VyberPriZaostreni : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // The static_cast relies on the filter being installed only on line edits, as
            // vybiratPriZaostreni does.
            auto *box = static_cast<QLineEdit *>(watched);
            box->selectAll();
            // A click places the cursor after the focus came: select again
            // once the click is over.
            QPointer<QLineEdit> p(box);
            // The QPointer and the box as context object keep the zero-delay call from touching a
            // box deleted before it runs.
            QTimer::singleShot(0, box, [p] {
                if (p && p->hasFocus())
                    p->selectAll();
            });
        }
        // Returning false lets the focus event go on to the box itself.
        return false;
    }
};

} // namespace

void vybiratPriZaostreni(QLineEdit *box)
{
    box->installEventFilter(new VyberPriZaostreni(box));
}

void zaostritPole(QLineEdit *box, bool vybrat)
{
    box->setFocus(Qt::OtherFocusReason);
    if (vybrat)
        box->selectAll();
}

QWidget *oddelovac(QWidget *parent, int left, int top, int width)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    polohy::umistit(line, left, top, width, 30);
    return line;
}
