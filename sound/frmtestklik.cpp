/*
 * A small fixed-size dialog for hearing a click kind before it is kept. The constructor loads the
 * chosen sound into the sound service's shared click buffer, and every change of the text box
 * replays that buffer from its start. The dialog is laid out in twips and centred on the screen;
 * Escape without modifiers closes it through the Close button.
 */
#include "frmtestklik.h"

#include "app/context.h"
#include "platform/fso.h"
#include "platform/platform.h"
#include "platform/twips.h"
#include "sound/zvuky.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Indexed by the selected position, 0 to 3; each path is appended to the program's path by
// programPath.
const char *const kSouboryKliku[]
    = {"\\zvuk\\klik1.wav", "\\zvuk\\prc.wav", "\\zvuk\\klavesnice.wav", "\\zvuk\\nic.wav"};
constexpr int kSirka = 6600;
constexpr int kVyska = 1365;
} // namespace

frmTestKlik::frmTestKlik(int vybranaPozice, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_pozice(vybranaPozice)
{
    setObjectName(QStringLiteral("frmTestKlik"));
    setWindowTitle(QStringLiteral("Test kliknutí"));
    setFixedSize(twipsSize(kSirka, kVyska));

    txtTest = new QLineEdit(this);
    txtTest->setObjectName(QStringLiteral("txtTest"));
    txtTest->setGeometry(twipsRect(120, 210, 6360, 315));
    txtTest->setMaxLength(100);

    cmdClose = new QPushButton(QStringLiteral("Zavřít"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(twipsRect(5265, 750, 1215, 375));
    cmdClose->setAutoDefault(false);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    connect(txtTest, &QLineEdit::textChanged, this, &frmTestKlik::txtTest_Change);

    // Centred on the screen.
    const QSize obrazovka = app().platform->ScreenSize();
    // The screen size is taken in twips, like kSirka and kVyska; only the centred offset is
    // converted to pixels.
    move(twipsToPx(obrazovka.width() / 2 - kSirka / 2), twipsToPx(obrazovka.height() / 2 - kVyska / 2));

    // Load: the selected kind replaces the click the typing engine plays.
    Zvuky *zvuky = app().zvuky;
    // Without usable sound the click buffer is left as it was.
    if (!zvukPouzitelny())
        return;
    // A position outside 0..3 loads nothing, and the buffer keeps its current click.
    if (m_pozice >= 0 && m_pozice < 4)
        zvuky->bufferKlik = zvuky->NacistZvuk(app().fso->programPath(QString::fromLatin1(kSouboryKliku[m_pozice])));
}

bool frmTestKlik::zvukPouzitelny() const
{
    const Zvuky *zvuky = app().zvuky;
    return zvuky && (zvuky->zvukOK || zvuky->zvukZarizeniOK);
}

void frmTestKlik::txtTest_Change()
{
    // Position 3 has its file loaded by the constructor but plays nothing here.
    if (!zvukPouzitelny() || m_pozice >= 3)
        return; // "Bez zvuku" stays silent here
    app().zvuky->PrehratOdZacatku(app().zvuky->bufferKlik);
}

void frmTestKlik::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Goes through the button, so Escape closes the dialog the same way a click does.
        cmdClose->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
