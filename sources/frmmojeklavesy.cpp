/*
 * Reads one identity's keystroke statistics and presents them. nacistMojeKlavesy makes two store
 * queries split at the start of the last seven days and a third for the most often mistyped words,
 * then adds the two periods together per key into an all-time total; if any query fails the result
 * is empty. The constructor shows either a single explanatory sentence (main identity, unreadable
 * store, or nothing recorded yet) or the content panel with the keyboard map, the key table and
 * the word table. naplnit fills the tables, and zvolitMeritko recolours the map for the chosen
 * measure. ukazat supplies today's UTC day, reports any store message first, attaches the drill
 * callback and runs the window modally.
 */
#include "frmmojeklavesy.h"

#include "identities/identity.h"
#include "keyboard/mapaklaves.h"
#include "platform/okna.h"
#include "platform/platform.h"
#include "training/statistikauhozu.h"
#include "training/ulozisteuhozu.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Used both for the window title and for the title of the store-warning message box.
const QString kTitulek = QStringLiteral("Moje klávesy");
// So many words typed wrong are listed.
constexpr int kSlov = 15;

// Folds the store's rows into one Cetnosti per key: the first row for a key starts a default value
// in the map, and any later row for the same key is added to it by pricist.
QMap<int, Cetnosti> podleKlaves(const QList<SouhrnKlavesy> &klavesy)
{
    QMap<int, Cetnosti> m;
    for (const SouhrnKlavesy &k : klavesy)
        m[k.klavesa].pricist(k.c);
    return m;
}

// A flat table with no tree decoration and no selection; TabFocus lets the keyboard reach it
// without clicks taking focus.
QTreeWidget *tabulka(QWidget *parent, const QString &jmeno, const QStringList &sloupce)
{
    auto *t = new QTreeWidget(parent);
    t->setObjectName(jmeno);
    t->setHeaderLabels(sloupce);
    t->setRootIsDecorated(false);
    t->setUniformRowHeights(true);
    t->setAllColumnsShowFocus(true);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::TabFocus);
    return t;
}

} // namespace

std::optional<DataMychKlaves> nacistMojeKlavesy(UlozisteUhozu &uloziste, const QString &identita, qint64 dnes)
{
    // The last 7 days are today and the 6 before it.
    const qint64 od7 = dnes - 6;
    const std::optional<QList<SouhrnKlavesy>> predtim
        = uloziste.klavesy(identita, std::numeric_limits<qint64>::min(), od7);
    // A failed read ends the load with nothing, and the constructor then shows the "cannot be
    // read" sentence instead of partial figures.
    if (!predtim)
        return std::nullopt;
    const std::optional<QList<SouhrnKlavesy>> nyni
        = uloziste.klavesy(identita, od7, std::numeric_limits<qint64>::max());
    if (!nyni)
        return std::nullopt;
    std::optional<QList<ChybneSlovo>> slova = uloziste.chybnaSlova(identita, kSlov);
    if (!slova)
        return std::nullopt;
    DataMychKlaves d;
    d.predtim = podleKlaves(*predtim);
    d.poslednich7 = podleKlaves(*nyni);
    // The total starts as a copy of the earlier period and then gains each key of the last seven
    // days, so a key seen in only one period still appears, with just that period's counts.
    d.vse = d.predtim;
    for (auto it = d.poslednich7.cbegin(); it != d.poslednich7.cend(); ++it)
        d.vse[it.key()].pricist(it.value());
    d.slova = std::move(*slova);
    return d;
}

frmMojeKlavesy::frmMojeKlavesy(UlozisteUhozu *uloziste, const QString &identita, qint64 dnes, double cil,
                               QWidget *parent)
    : QDialog(parent)
    , m_cil(cil)
{
    setObjectName(QStringLiteral("frmMojeKlavesy"));
    // The main identity gets the bare title; any other is named after a dash, for example "Moje
    // klávesy – Eva".
    setWindowTitle(jeHlavni(identita) ? kTitulek : QStringLiteral("%1 – %2").arg(kTitulek, identita));

    lblPrazdno = new QLabel(this);
    lblPrazdno->setObjectName(QStringLiteral("lblPrazdno"));
    lblPrazdno->setWordWrap(true);
    lblPrazdno->setTextFormat(Qt::PlainText);

    picObsah = new QWidget(this);
    picObsah->setObjectName(QStringLiteral("picObsah"));
    optChybovost = new QRadioButton(QStringLiteral("&Chybovost"), picObsah);
    optChybovost->setObjectName(QStringLiteral("optChybovost"));
    optRychlost = new QRadioButton(QStringLiteral("&Rychlost"), picObsah);
    optRychlost->setObjectName(QStringLiteral("optRychlost"));
    optZmena = new QRadioButton(QStringLiteral("Změna za &7 dní"), picObsah);
    optZmena->setObjectName(QStringLiteral("optZmena"));
    // The default option is checked before the toggled connections exist, so this does not call
    // zvolitMeritko before the map and data are ready.
    optChybovost->setChecked(true);
    auto *skupina = new QButtonGroup(this);
    skupina->addButton(optChybovost);
    skupina->addButton(optRychlost);
    skupina->addButton(optZmena);
    // toggled fires for the option being unchecked as well; acting only when it is checked makes
    // each change of choice call zvolitMeritko once.
    connect(optChybovost, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            zvolitMeritko(MeritkoMapy::Chybovost);
    });
    connect(optRychlost, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            zvolitMeritko(MeritkoMapy::Rychlost);
    });
    connect(optZmena, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            zvolitMeritko(MeritkoMapy::Zmena);
    });

    mapaKlaves = new MapaKlaves(picObsah);
    // The map's own size hint becomes its minimum, so the layout never squeezes the keyboard below
    // its natural size.
    mapaKlaves->setMinimumSize(mapaKlaves->sizeHint());

    lstKlavesy = tabulka(picObsah, QStringLiteral("lstKlavesy"),
                         {QStringLiteral("Klávesa"), QStringLiteral("Pokusů"), QStringLiteral("Chyby"),
                          QStringLiteral("Medián"), QStringLiteral("Úhozů/min"), QStringLiteral("Za 7 dní")});
    lstSlova = tabulka(picObsah, QStringLiteral("lstSlova"),
                       {QStringLiteral("Slovo"), QStringLiteral("Chybně"), QStringLiteral("Napsáno místo toho")});

    auto *volba = new QHBoxLayout;
    volba->addWidget(new QLabel(QStringLiteral("Barvy kláves:"), picObsah));
    volba->addWidget(optChybovost);
    volba->addWidget(optRychlost);
    volba->addWidget(optZmena);
    volba->addStretch();
    auto *nadpisKlaves = new QLabel(QStringLiteral("Klávesy od nejslabší:"), picObsah);
    auto *nadpisSlov = new QLabel(QStringLiteral("Nejčastěji chybně psaná slova:"), picObsah);
    auto *tabulky = new QHBoxLayout;
    auto *levy = new QVBoxLayout;
    levy->addWidget(nadpisKlaves);
    levy->addWidget(lstKlavesy);
    auto *pravy = new QVBoxLayout;
    pravy->addWidget(nadpisSlov);
    pravy->addWidget(lstSlova);
    // Stretch factors 3 and 2 give the key table three fifths of the row and the word list two
    // fifths.
    tabulky->addLayout(levy, 3);
    tabulky->addLayout(pravy, 2);
    auto *obsah = new QVBoxLayout(picObsah);
    obsah->setContentsMargins(0, 0, 0, 0);
    obsah->addLayout(volba);
    obsah->addWidget(mapaKlaves, 0, Qt::AlignHCenter);
    obsah->addLayout(tabulky, 1);

    // The drill's button shows only when it can be started (nastavitTrenink).
    cmdTrenink = new QPushButton(QStringLiteral("&Trénink slabých kláves..."), this);
    cmdTrenink->setObjectName(QStringLiteral("cmdTrenink"));
    cmdTrenink->setAutoDefault(false);
    cmdTrenink->hide();
    cmdZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    cmdZavrit->setObjectName(QStringLiteral("cmdZavrit"));
    cmdZavrit->setDefault(true);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(cmdTrenink);
    tlacitka->addStretch();
    tlacitka->addWidget(cmdZavrit);
    connect(cmdZavrit, &QPushButton::clicked, this, &QDialog::reject);
    // The callback is copied into a local before accept(), and that copy is called after accept()
    // has closed this window, so the drill runs from its own copy rather than through the closing
    // dialog's member.
    connect(cmdTrenink, &QPushButton::clicked, this, [this] {
        // The drill's window takes over: this one closes first.
        const std::function<void()> trenink = m_trenink;
        accept();
        if (trenink)
            trenink();
    });

    auto *rozlozeni = new QVBoxLayout(this);
    rozlozeni->addWidget(lblPrazdno);
    rozlozeni->addWidget(picObsah, 1);
    rozlozeni->addLayout(tlacitka);

    // For the main identity the store is not read at all, so m_data stays empty and naplnit shows
    // only this sentence.
    if (jeHlavni(identita)) {
        lblPrazdno->setText(QStringLiteral(
            "Pod hlavní identitou se statistiky kláves neukládají. Vytvořte si vlastní identitu (Soubor → Identity "
            "Uživatelů → Vytvořit novou identitu...) a pište lekce a testy pod ní: po prvním dokončeném testu tu "
            "uvidíte, které klávesy vám jdou a které ne."));
    } else {
        // A null store leaves m_data empty, which is then reported the same way as a failed read.
        if (uloziste)
            m_data = nacistMojeKlavesy(*uloziste, identita, dnes);
        // An unreadable store is checked before an empty one, because vse may only be examined
        // when m_data holds a value.
        if (!m_data)
            lblPrazdno->setText(QStringLiteral("Statistiky kláves teď nelze přečíst. Výsledky testů jsou dál v "
                                               "historii (Zobrazit → Uživatel...)."));
        else if (m_data->vse.isEmpty())
            lblPrazdno->setText(QStringLiteral(
                "Zatím tu nic není. Statistiky kláves se začnou sbírat, jakmile pod touto identitou dokončíte první "
                "lekci (Začátečník → Výuka) nebo test (menu Procvičování). Každý další test je zpřesní."));
    }
    // naplnit decides which of the sentence and the content panel is visible, so the sizing below
    // can test picObsah.
    naplnit();
    // Figures need room; a sentence alone gets a small window.
    if (picObsah->isHidden())
        resize(qMax(sizeHint().width(), 480), sizeHint().height());
    else
        resize(qMax(sizeHint().width(), 900), 680);
}

// The button shows only when there is a callback and also data with at least one key, which is the
// same condition under which the content panel is visible.
void frmMojeKlavesy::nastavitTrenink(std::function<void()> trenink)
{
    m_trenink = std::move(trenink);
    cmdTrenink->setVisible(m_trenink && m_data && !m_data->vse.isEmpty());
}

// Keeps the options in step when this is called directly: setChecked emits toggled, which calls
// this again with the same measure, finds the option already checked and draws the map, and then
// this outer call draws it once more. Without data only the choice is remembered.
void frmMojeKlavesy::zvolitMeritko(MeritkoMapy meritko)
{
    m_meritko = meritko;
    QRadioButton *volba = meritko == MeritkoMapy::Chybovost ? optChybovost
        : meritko == MeritkoMapy::Rychlost                  ? optRychlost
                                                            : optZmena;
    if (!volba->isChecked())
        volba->setChecked(true);
    if (!m_data)
        return;
    const auto [silna, slaba] = popiskyMeritka(meritko, m_cil);
    // The change measure colours the last seven days and the other two colour the total; predtim
    // is passed in every case as the earlier reference.
    mapaKlaves->nastavit(
        hodnotyMapy(meritko, meritko == MeritkoMapy::Zmena ? m_data->poslednich7 : m_data->vse, m_cil, m_data->predtim),
        silna, slaba);
}

// The content is shown only when data was read and holds at least one key; otherwise the sentence
// set by the constructor is left on its own.
void frmMojeKlavesy::naplnit()
{
    const bool data = m_data && !m_data->vse.isEmpty();
    lblPrazdno->setVisible(!data);
    picObsah->setVisible(data);
    if (!data)
        return;

    const QLocale cesky(QLocale::Czech);
    // Each row shows its attempts with Czech digit grouping, the error share with a percent sign,
    // and the median time and strokes per minute rounded to whole numbers, or a dash when
    // radkyKlaves gives no value.
    for (const RadekKlavesy &r : radkyKlaves(m_data->vse, m_data->predtim, m_data->poslednich7, m_cil)) {
        auto *polozka = new QTreeWidgetItem(lstKlavesy);
        polozka->setText(0, r.nazev);
        polozka->setText(1, cesky.toString(r.pokusy));
        polozka->setText(2, cisloNaKlavesu(r.procentoChyb) + QStringLiteral(" %"));
        polozka->setText(3, r.medianMs ? QStringLiteral("%1 ms").arg(qRound(*r.medianMs)) : QStringLiteral("—"));
        polozka->setText(4, r.uhozuZaMinutu ? QString::number(qRound(*r.uhozuZaMinutu)) : QStringLiteral("—"));
        polozka->setText(5, textTrendu(r.zmena));
        // The four numeric columns are right-aligned; the key name and the trend text stay
        // left-aligned.
        for (int s = 1; s <= 4; ++s)
            polozka->setTextAlignment(s, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int s = 0; s < lstKlavesy->columnCount(); ++s)
        lstKlavesy->resizeColumnToContents(s);

    for (const ChybneSlovo &s : m_data->slova) {
        auto *polozka = new QTreeWidgetItem(lstSlova);
        polozka->setText(0, s.slovo);
        polozka->setText(1, QStringLiteral("%1×").arg(s.pocet));
        polozka->setText(2, textChybnehoSlova(s));
        polozka->setToolTip(2, polozka->text(2));
    }
    // A placeholder row keeps an empty word table from looking like one that failed to load.
    if (m_data->slova.isEmpty())
        new QTreeWidgetItem(lstSlova, {QStringLiteral("Žádné chybně napsané slovo.")});
    // Only the word and count columns are fitted; the third takes the remaining width, and its
    // tooltip shows the full text when it is cut short.
    lstSlova->resizeColumnToContents(0);
    lstSlova->resizeColumnToContents(1);

    // Draws the map for the current measure; this is the first time it is drawn, since the
    // constructor checks the default option before its handler is connected.
    zvolitMeritko(m_meritko);
}

void frmMojeKlavesy::ukazat(QWidget *parent, UlozisteUhozu *uloziste, Platform &platform, const QString &identita,
                            double cil, std::function<void()> trenink)
{
    // Today is derived from the current UTC time by denUtc, which is the day nacistMojeKlavesy
    // counts the last seven days back from.
    frmMojeKlavesy okno(uloziste, identita, denUtc(QDateTime::currentDateTimeUtc()), cil, parent);
    // Any message the store holds is shown before the window opens, so it does not appear over the
    // statistics.
    if (uloziste)
        if (const std::optional<QString> zprava = uloziste->zpravaKOznameni())
            platform.MsgBox(*zprava, MsgIcon::Warning, kTitulek);
    // Set after construction, because the button's visibility depends on data the constructor has
    // already loaded.
    okno.nastavitTrenink(std::move(trenink));
    okno.exec();
}
