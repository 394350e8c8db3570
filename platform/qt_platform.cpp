/*
 * Implements the Platform services with Qt Widgets: message boxes built on a QMessageBox subclass,
 * the standard open, save and colour dialogs, the screen size in twips, the installed font
 * families and wave-audio devices. Messages prefer the visible message owner as parent and
 * otherwise take the active window; the other dialogs take the active window. File dialogs convert
 * the bar-separated filter with qtFilterFromBarFilter and start from the path startPath makes.
 */
#include "qt_platform.h"

#include "qcolors.h"
#include "qt_waveaudio.h"
#include "twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

// A Yes/No question has no way out but its two buttons: Esc and the close box
// do nothing, as on the platform the program was made for. Otherwise Esc
// would answer No, and "No" can mean "overwrite the file".
class Otazka : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    // Set only for Yes/No boxes; an OK box keeps QMessageBox's own Esc and close handling.
    bool jenTlacitka = false;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (jenTlacitka && event->key() == Qt::Key_Escape) {
            // Accepting the key swallows it, so QMessageBox never maps Esc to a button.
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent *event) override
    {
        // No clicked button means the close comes from the close box or the system menu, not from
        // a button. Closing after a button click goes on as usual.
        if (jenTlacitka && !clickedButton()) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }
};

} // namespace

MsgAnswer QtPlatform::MsgBox(const QString &text, MsgIcon icon, const QString &title, MsgButtons buttons)
{
    auto *owner = qobject_cast<QWidget *>(messageOwner());
    // The owner counts only when it is a visible widget; otherwise the box sits over the active
    // window, which may be null.
    Otazka box(owner && owner->isVisible() ? owner : QApplication::activeWindow());
    box.setWindowTitle(title);
    // Messages carry file names and other outside text: never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (icon) {
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MsgIcon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    if (buttons == MsgButtons::YesNo) {
        QPushButton *yes = box.addButton(QStringLiteral("&Ano"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("&Ne"), QMessageBox::NoRole);
        // Enter answers Yes.
        box.setDefaultButton(yes);
        box.jenTlacitka = true;
        box.exec();
        // Because Esc and the close box do nothing here, the only other way out is the No button.
        return box.clickedButton() == yes ? MsgAnswer::Yes : MsgAnswer::No;
    }
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    // Esc and the close box end an OK box as if OK were pressed.
    box.setEscapeButton(ok);
    box.exec();
    return MsgAnswer::Ok;
}

static QString startPath(const QString &fileName, const QString &initDir)
{
    // Examples: ("", "/d") gives "/d"; ("a.txt", "/d") gives "/d/a.txt"; ("/x/a.txt", "/d") gives
    // "/x/a.txt"; ("a.txt", "") gives "a.txt".
    if (fileName.isEmpty())
        return initDir;
    if (QFileInfo(fileName).isAbsolute() || initDir.isEmpty())
        return fileName;
    return initDir + QLatin1Char('/') + fileName;
}

QString QtPlatform::ShowOpen(const QString &fileName, const QString &filter, const QString &initDir)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), startPath(fileName, initDir),
                                        qtFilterFromBarFilter(filter));
}

QString QtPlatform::ShowSave(const QString &fileName, const QString &filter, const QString &initDir)
{
    // The caller asks about overwriting itself.
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), startPath(fileName, initDir),
                                        qtFilterFromBarFilter(filter), nullptr, QFileDialog::DontConfirmOverwrite);
}

std::optional<qint32> QtPlatform::ShowColor(qint32 initial)
{
    const QColor c = QColorDialog::getColor(toQColor(initial), QApplication::activeWindow());
    // QColorDialog gives an invalid colour when the dialog is cancelled.
    if (!c.isValid())
        return std::nullopt;
    return fromQColor(c);
}

QSize QtPlatform::ScreenSize() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen the size is taken as 1024 by 768 pixels.
    const QSize px = screen ? screen->size() : QSize(1024, 768);
    return QSize(pxToTwips(px.width()), pxToTwips(px.height()));
}

QStringList QtPlatform::Fonts() const
{
    return QFontDatabase::families();
}

std::unique_ptr<WaveAudio> QtPlatform::CreateWaveAudio()
{
    return std::make_unique<QtWaveAudio>();
}
