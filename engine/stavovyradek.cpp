/*
 * Builds the status bar with two centred, framed labels, NUM and CAPS, kept at its right end. The
 * enabled state of each label is itself the lock state, which num() and caps() read back.
 */
#include "stavovyradek.h"

#include "engine/ovladace.h"
#include "platform/twips.h"

#include <QLabel>

StavovyRadek::StavovyRadek(QWidget *parent)
    : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    for (QLabel **l : {&NUM, &CAPS}) {
        const QString text = l == &NUM ? QStringLiteral("NUM") : QStringLiteral("CAPS");
        *l = popisek(this, QStringLiteral("StatusBar1_") + text, text);
        (*l)->setFrameShape(QFrame::StyledPanel);
        (*l)->setMinimumWidth(twipsToPx(900));
        (*l)->setAlignment(Qt::AlignCenter);
        addPermanentWidget(*l);
    }
}

void StavovyRadek::ukazatZamky(bool num, bool caps)
{
    NUM->setEnabled(num);
    CAPS->setEnabled(caps);
}

bool StavovyRadek::num() const
{
    return NUM->isEnabled();
}
bool StavovyRadek::caps() const
{
    return CAPS->isEnabled();
}
