/*
 * Shows the help manual in a window of its own. The viewer subclass resolves every page and
 * picture it is asked for to a file inside the manual's folder and reads it through
 * nacistSouborNapovedy. The window builds the contents list, the search box with its result list,
 * and the Back, Forward and Contents buttons. Each page change reaches the viewer through
 * otevritStranku or its own links and history; the viewer's sourceChanged then drives
 * poZmeneStranky, which syncs the contents selection and the title. m_nalezene holds indices into
 * m_prirucka.stranky in the same order as the rows of lstNalezene, so a row number maps straight
 * to a page.
 */
#include "frmnapoveda.h"

#include "platform/okna.h"
#include "platform/platform.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

// The page view: every page and picture comes from the manual's folder
// through the size-capped reader, never from elsewhere; a page that cannot be
// read shows why instead.
class ProhlizecNapovedy : public QTextBrowser {
public:
    // m_slozka is the manual's folder; every URL this viewer builds or accepts is measured against
    // it.
    ProhlizecNapovedy(const QString &slozka, QWidget *parent)
        : QTextBrowser(parent)
        , m_slozka(slozka)
    {
    }

    // Turns a name relative to the folder into a local-file URL and keeps its anchor:
    // "testy.html#priklad" parses to path "testy.html" and fragment "priklad", giving the folder's
    // testy.html with #priklad. A ".." that leaves the folder is folded here by cleanPath, and
    // relativni then refuses the result.
    QUrl url(const QString &soubor) const
    {
        const QUrl relativni(soubor);
        QUrl u = QUrl::fromLocalFile(QDir::cleanPath(m_slozka + QLatin1Char('/') + relativni.path()));
        u.setFragment(relativni.fragment());
        return u;
    }

    // The file of a URL relative to the manual's folder, "" for one outside it.
    QString relativni(const QUrl &url) const
    {
        // Any scheme other than a local file maps to "" and so is never read.
        if (!url.isLocalFile())
            return QString();
        const QString soubor = QDir::cleanPath(url.toLocalFile());
        const QString koren = QDir::cleanPath(m_slozka);
        // Comparing with the root plus a slash keeps a sibling folder out: for root /a/napoveda,
        // /a/napoveda/testy.html gives "testy.html", but /a/napovedax/t.html and the root itself
        // give "".
        return soubor.startsWith(koren + QLatin1Char('/')) ? soubor.mid(koren.size() + 1) : QString();
    }

    // Every page and picture the viewer loads comes through here. A relative name is resolved
    // against the document's own base URL when it sets one, otherwise against the page shown, then
    // mapped into the folder; a name outside it is not read and keeps the default reason.
    QVariant loadResource(int type, const QUrl &name) override
    {
        QUrl url = name;
        if (url.isRelative()) {
            const QUrl zaklad(document()->metaInformation(QTextDocument::DocumentUrl));
            url = (zaklad.isEmpty() ? source() : zaklad).resolved(url);
        }
        const QString soubor = relativni(url);
        QString duvod = QStringLiteral("leží mimo složku nápovědy");
        std::optional<QByteArray> data;
        if (!soubor.isEmpty())
            data = nacistSouborNapovedy(m_slozka, soubor, &duvod);
        // A page that fails becomes an error page naming the file, or the whole URL when it lay
        // outside; a picture that fails, and any other resource type, gives an empty QVariant.
        if (type == QTextDocument::HtmlResource)
            return data ? QString::fromUtf8(*data) : chybovaStranka(soubor.isEmpty() ? url.toString() : soubor, duvod);
        if (type == QTextDocument::ImageResource && data)
            return *data;
        return QVariant();
    }

private:
    // The replacement page: the message and the link back to the start page are both HTML-escaped.
    QString chybovaStranka(const QString &soubor, const QString &duvod) const
    {
        // The name comes from a link or the file system: shown as plain text.
        return QStringLiteral("<html><head><title>Stránka není k dispozici</title></head><body>"
                              "<h2>Stránka není k dispozici</h2><p>%1</p><p><a href=\"%2\">Obsah nápovědy</a></p>"
                              "</body></html>")
            .arg(zpravaStrankaChybi(soubor, duvod).toHtmlEscaped(),
                 url(kUvodniStranka).toString(QUrl::FullyEncoded).toHtmlEscaped());
    }

    QString m_slozka;
};

namespace {

// A folded word as a pattern that finds it with or without its diacritics.
QString vzorSlova(const QString &slovo)
{
    // Keys are the lowercase letters that query folding leaves; each becomes a bracket class of
    // the letter with its accented forms, other characters are escaped literally. Example: "cas"
    // becomes the lookbehind then "[cč][aá][sš]", which also matches "čas". Capitals are left to
    // the caller's case-insensitive option.
    static const QHash<QChar, QString> varianty = {
        {u'a', QStringLiteral("aá")},  {u'c', QStringLiteral("cč")},  {u'd', QStringLiteral("dď")},
        {u'e', QStringLiteral("eéě")}, {u'i', QStringLiteral("ií")},  {u'l', QStringLiteral("lĺľ")},
        {u'n', QStringLiteral("nň")},  {u'o', QStringLiteral("oóô")}, {u'r', QStringLiteral("rř")},
        {u's', QStringLiteral("sš")},  {u't', QStringLiteral("tť")},  {u'u', QStringLiteral("uúů")},
        {u'y', QStringLiteral("yý")},  {u'z', QStringLiteral("zž")},
    };
    // The lookbehind demands that no letter or digit stand before the word, the same word-start
    // rule hledatVNapovede counts by, so the highlight lands on a place that was counted.
    QString vzor = QStringLiteral("(?<![\\p{L}\\p{N}])");
    for (QChar c : slovo) {
        const auto v = varianty.constFind(c);
        vzor += v != varianty.constEnd() ? QLatin1Char('[') + *v + QLatin1Char(']')
                                         : QRegularExpression::escape(QString(c));
    }
    return vzor;
}

} // namespace

// The manual is moved in; the controls are built before the first page opens, since otevritStranku
// needs txtStranka.
frmNapoveda::frmNapoveda(Prirucka prirucka, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_prirucka(std::move(prirucka))
{
    setObjectName(QStringLiteral("frmNapoveda"));
    setWindowTitle(QStringLiteral("Nápověda"));
    vytvoritOvladace();
    // The default size; ukazat afterwards shrinks it to fit the screen.
    resize(980, 680);
    otevritStranku(kUvodniStranka);
}

void frmNapoveda::vytvoritOvladace()
{
    // Builds a button owned by the window, with an object name and, when one is given, a shortcut.
    auto tlacitko = [this](const char *jmeno, const QString &text, const QKeySequence &klavesy) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(jmeno));
        b->setAutoDefault(false);
        if (!klavesy.isEmpty())
            b->setShortcut(klavesy);
        return b;
    };
    cmdZpet = tlacitko("cmdZpet", QStringLiteral("◀ &Zpět"), QKeySequence::Back);
    cmdVpred = tlacitko("cmdVpred", QStringLiteral("&Vpřed ▶"), QKeySequence::Forward);
    cmdObsah = tlacitko("cmdObsah", QStringLiteral("&Obsah"), {});
    // Back and Forward start disabled; backwardAvailable and forwardAvailable switch them on once
    // there is history.
    cmdZpet->setEnabled(false);
    cmdVpred->setEnabled(false);

    auto *levy = new QWidget(this);
    lblObsah = new QLabel(QStringLiteral("Kapitoly:"), levy);
    lblObsah->setObjectName(QStringLiteral("lblObsah"));
    lstObsah = new QListWidget(levy);
    lstObsah->setObjectName(QStringLiteral("lstObsah"));
    // Each contents row keeps its file name in UserRole, which both opening and poZmeneStranky's
    // matching rely on.
    for (const StrankaNapovedy &s : m_prirucka.obsah) {
        auto *polozka = new QListWidgetItem(s.titulek, lstObsah);
        polozka->setData(Qt::UserRole, s.soubor);
    }
    lblObsah->setBuddy(lstObsah);
    lblHledat = new QLabel(QStringLiteral("&Hledat:"), levy);
    lblHledat->setObjectName(QStringLiteral("lblHledat"));
    txtHledat = new QLineEdit(levy);
    txtHledat->setObjectName(QStringLiteral("txtHledat"));
    txtHledat->setPlaceholderText(QStringLiteral("slova, např. čisté úhozy"));
    txtHledat->setClearButtonEnabled(true);
    lblHledat->setBuddy(txtHledat);
    lblNalezeno = new QLabel(levy);
    lblNalezeno->setObjectName(QStringLiteral("lblNalezeno"));
    lblNalezeno->setTextFormat(Qt::PlainText);
    lstNalezene = new QListWidget(levy);
    lstNalezene->setObjectName(QStringLiteral("lstNalezene"));
    // Hidden until hledat gets a query with at least one word.
    lblNalezeno->hide();
    lstNalezene->hide();

    auto *sloupec = new QVBoxLayout(levy);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->addWidget(lblObsah);
    sloupec->addWidget(lstObsah, 3);
    sloupec->addSpacing(6);
    sloupec->addWidget(lblHledat);
    sloupec->addWidget(txtHledat);
    sloupec->addWidget(lblNalezeno);
    sloupec->addWidget(lstNalezene, 2);

    txtStranka = new ProhlizecNapovedy(m_prirucka.slozka, this);
    txtStranka->setObjectName(QStringLiteral("txtStranka"));
    // Links between pages open here; a link to the web opens in the browser.
    txtStranka->setOpenExternalLinks(true);

    auto *deleni = new QSplitter(Qt::Horizontal, this);
    deleni->addWidget(levy);
    deleni->addWidget(txtStranka);
    // The left column keeps its width when the window grows; the page takes the extra space, and
    // neither side can be collapsed to nothing.
    deleni->setStretchFactor(0, 0);
    deleni->setStretchFactor(1, 1);
    deleni->setSizes({260, 700});
    deleni->setChildrenCollapsible(false);

    auto *radek = new QHBoxLayout;
    radek->addWidget(cmdZpet);
    radek->addWidget(cmdVpred);
    radek->addWidget(cmdObsah);
    radek->addStretch(1);
    auto *okno = new QVBoxLayout(this);
    okno->addLayout(radek);
    okno->addWidget(deleni, 1);

    connect(cmdZpet, &QPushButton::clicked, txtStranka, &QTextBrowser::backward);
    connect(cmdVpred, &QPushButton::clicked, txtStranka, &QTextBrowser::forward);
    connect(cmdObsah, &QPushButton::clicked, this, [this] { otevritStranku(kUvodniStranka); });
    connect(txtStranka, &QTextBrowser::backwardAvailable, cmdZpet, &QWidget::setEnabled);
    connect(txtStranka, &QTextBrowser::forwardAvailable, cmdVpred, &QWidget::setEnabled);
    // Fires for every change of page, including Back, Forward and links inside pages, so the
    // contents selection and title follow each of them.
    connect(txtStranka, &QTextBrowser::sourceChanged, this, &frmNapoveda::poZmeneStranky);
    // Both activation and a single click open the chapter; a repeated open of the same page only
    // reloads it.
    connect(lstObsah, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *p) { otevritStranku(p->data(Qt::UserRole).toString()); });
    connect(lstObsah, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *p) { otevritStranku(p->data(Qt::UserRole).toString()); });
    connect(txtHledat, &QLineEdit::textChanged, this, &frmNapoveda::hledat);
    // Enter in the search box opens the top-ranked result, if any.
    connect(txtHledat, &QLineEdit::returnPressed, this, [this] {
        if (!m_nalezene.isEmpty())
            otevritNalezenou(0);
    });
    connect(lstNalezene, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *p) { otevritNalezenou(lstNalezene->row(p)); });
    connect(lstNalezene, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *p) { otevritNalezenou(lstNalezene->row(p)); });
    // Escape closes the window; with WA_DeleteOnClose set by ukazat, closing also deletes it.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);
}

// The comparison includes the anchor, so the same file with another anchor goes through setSource,
// while the exact same URL is reloaded.
void frmNapoveda::otevritStranku(const QString &soubor)
{
    const QUrl cil = txtStranka->url(soubor);
    if (cil == txtStranka->source())
        txtStranka->reload();
    else
        txtStranka->setSource(cil);
}

QString frmNapoveda::aktualniStranka() const
{
    // The anchor is dropped first, so "testy.html#priklad" reports "testy.html"; a source outside
    // the folder reports "".
    return txtStranka->relativni(txtStranka->source().adjusted(QUrl::RemoveFragment));
}

void frmNapoveda::poZmeneStranky(const QUrl &url)
{
    const QString soubor = txtStranka->relativni(url.adjusted(QUrl::RemoveFragment));
    // The list's signals are blocked while its selection is set from the page. Clearing first
    // leaves nothing selected for a page the contents do not name.
    const QSignalBlocker blok(lstObsah);
    lstObsah->setCurrentItem(nullptr);
    for (int i = 0; i < lstObsah->count(); ++i) {
        if (lstObsah->item(i)->data(Qt::UserRole).toString() == soubor) {
            lstObsah->setCurrentRow(i);
            break;
        }
    }
    // The title comes from the loaded document's <title>; without one the window keeps the plain
    // name.
    const QString titulek = txtStranka->documentTitle();
    setWindowTitle(titulek.isEmpty() ? QStringLiteral("Nápověda") : QStringLiteral("Nápověda - ") + titulek);
}

void frmNapoveda::hledat()
{
    // Runs on every change of the text, replacing the result list; rows are added in rank order so
    // row i is m_nalezene[i].
    m_nalezene = hledatVNapovede(m_prirucka.stranky, txtHledat->text());
    lstNalezene->clear();
    for (int i : m_nalezene)
        lstNalezene->addItem(m_prirucka.stranky[i].titulek);
    // A query of only separators counts as none and hides both; with words but no hits the label
    // says so and the list stays hidden.
    const bool dotaz = !slovaDotazu(txtHledat->text()).isEmpty();
    lblNalezeno->setVisible(dotaz);
    lstNalezene->setVisible(dotaz && !m_nalezene.isEmpty());
    lblNalezeno->setText(m_nalezene.isEmpty() ? QStringLiteral("Nic nenalezeno.")
                                              : QStringLiteral("Nalezené stránky: %1").arg(m_nalezene.size()));
}

void frmNapoveda::otevritNalezenou(int radek)
{
    // Guards the Enter handler and list rows alike against a row outside the results.
    if (radek < 0 || radek >= m_nalezene.size())
        return;
    lstNalezene->setCurrentRow(radek);
    otevritStranku(m_prirucka.stranky[m_nalezene[radek]].soubor);
    // Highlighting runs after the page is opened, on the viewer's document as it then stands.
    zvyraznitNalezene();
}

void frmNapoveda::zvyraznitNalezene()
{
    const QStringList slova = slovaDotazu(txtHledat->text());
    if (slova.isEmpty())
        return;
    // The search starts at the top, so the first occurrence in the page is the one selected.
    txtStranka->moveCursor(QTextCursor::Start);
    if (!txtStranka->find(QRegularExpression(vzorSlova(slova.first()), QRegularExpression::CaseInsensitiveOption)))
        return;
    // The place found goes near the top of the view, where the eye starts.
    QScrollBar *posuvnik = txtStranka->verticalScrollBar();
    // Puts the found line two text heights below the top: at value 100, a cursor top of 500 and a
    // height of 15 the bar moves to 100 + 500 - 30 = 570, leaving the match 30 pixels down. The
    // scroll bar keeps the value within its range.
    posuvnik->setValue(posuvnik->value() + txtStranka->cursorRect().top() - txtStranka->fontMetrics().height() * 2);
}

frmNapoveda *frmNapoveda::ukazat(QWidget *parent, const QString &slozkaProgramu, Platform &platform)
{
    // The guarded pointer becomes null once the window is deleted after closing, so the next call
    // reads the manual afresh; while it lives, the same window is raised.
    static QPointer<frmNapoveda> otevrene;
    if (!otevrene) {
        QString zprava;
        std::optional<Prirucka> prirucka = nacistPrirucku(slozkaNapovedy(slozkaProgramu), &zprava);
        if (!prirucka) {
            platform.MsgBox(zprava, MsgIcon::Error, QStringLiteral("Přerušení"));
            return nullptr;
        }
        otevrene = new frmNapoveda(std::move(*prirucka), parent);
        otevrene->setAttribute(Qt::WA_DeleteOnClose);
        // As large as it is laid out, but never beyond the screen.
        const QSize obrazovka = platform.ScreenSize();
        // Capped at nine tenths of the screen: on 1280 by 720 the limit is 1152 by 648, so a 980
        // by 680 window becomes 980 by 648.
        otevrene->resize(std::min(otevrene->width(), obrazovka.width() * 9 / 10),
                         std::min(otevrene->height(), obrazovka.height() * 9 / 10));
        vycentrovat(otevrene, platform);
    }
    otevrene->show();
    otevrene->raise();
    otevrene->activateWindow();
    return otevrene;
}
