/*
 * Builds a read-only preview window at fixed positions and fills it from a file chosen by kind: a
 * .vyu file in Procvicovani or a .txt file in cviceni, under the program path. ukazat builds the
 * window and loads the file. Only when that succeeds does it centre the window and run it modally;
 * a failed read shows an error and no window.
 */
#include "frmukaz.h"

#include "platform/polohy.h"
#include "engine/pismo.h"
#include "engine/rozvrzeni.h"
#include "app/context.h"
#include "platform/okna.h"
#include "platform/fso.h"
#include "platform/platform.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
constexpr int kSirka = 8370;
constexpr int kVyska = 6975;
} // namespace

frmUkaz::frmUkaz(const QString &nazev, QWidget *parent, Druh druh)
    : QDialog(parent)
    , m_nazev(nazev)
    , m_druh(druh)
{
    setObjectName(QStringLiteral("frmUkaz"));
    setWindowTitle(QStringLiteral("Test"));
    pripravitDialog(this, kSirka, kVyska);

    Label1 = new QLabel(QStringLiteral("Název:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    polohy::umistit(Label1, 120, 120, 720, 255);
    lblNazev = new QLabel(this);
    lblNazev->setObjectName(QStringLiteral("lblNazev"));
    lblNazev->setTextFormat(Qt::PlainText);
    QFont tucne = lblNazev->font();
    tucne.setBold(true);
    lblNazev->setFont(tucne);
    polohy::umistit(lblNazev, 900, 120, 7350, 255);

    txtUkaz = new QPlainTextEdit(this);
    txtUkaz->setObjectName(QStringLiteral("txtUkaz"));
    txtUkaz->setReadOnly(true);
    txtUkaz->setUndoRedoEnabled(false);
    // Long lines wrap at the box width, which is why the horizontal scroll bar is turned off.
    txtUkaz->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtUkaz->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtUkaz->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Size 9 of the text font, forced to regular weight.
    QFont pismo = pismoTextu(9);
    pismo.setBold(false);
    txtUkaz->setFont(pismo);
    polohy::umistit(txtUkaz, 120, 480, 8130, 5775);

    cmdZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    cmdZavrit->setObjectName(QStringLiteral("cmdZavrit"));
    cmdZavrit->setDefault(true);
    polohy::umistit(cmdZavrit, 6810, 6405, 1440, 420);
    connect(cmdZavrit, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmUkaz::cesta() const
{
    // Paths are joined with backslashes. For example, the practice name "abc" gives AppPath +
    // \Procvicovani\abc.vyu, and an exercise "abc" gives AppPath + \cviceni\abc.txt.
    if (m_druh == Druh::Procvicovani)
        return app().fso->AppPath() + QStringLiteral("\\Procvicovani\\") + m_nazev + QStringLiteral(".vyu");
    return app().fso->AppPath() + QStringLiteral("\\cviceni\\") + m_nazev + QStringLiteral(".txt");
}

bool frmUkaz::Form_Load()
{
    lblNazev->setText(m_nazev);
    const std::optional<QString> text = app().fso->readAllText(cesta());
    if (!text) {
        // The list was filled earlier; the file may have gone since.
        app().platform->MsgBox(
            QStringLiteral("Text \"%1\" nelze zobrazit: soubor neexistuje nebo jej nelze přečíst.").arg(m_nazev),
            MsgIcon::Error, QStringLiteral("Přerušení"));
        return false;
    }
    // The box shows the line breaks; it holds bare line feeds.
    QString t = *text;
    // CRLF is replaced first and lone CR second, so that each CRLF pair becomes one line feed
    // rather than two.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    txtUkaz->setPlainText(t);
    // An empty file shows a note in place of a blank box. Any other file clears the note.
    txtUkaz->setPlaceholderText(t.isEmpty() ? QStringLiteral("(Soubor je prázdný.)") : QString());
    return true;
}

void frmUkaz::ukazat(const QString &nazev, QWidget *parent, Druh druh)
{
    frmUkaz dlg(nazev, parent, druh);
    // Loading happens before exec, so a failed read returns before the window ever appears.
    if (!dlg.Form_Load())
        return;
    vycentrovat(&dlg, *app().platform);
    dlg.exec();
}
