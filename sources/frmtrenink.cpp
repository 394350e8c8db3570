/*
 * Sets up the weak-key drill window. It loads the lesson order of the keys and, for an identity
 * other than the main one, that identity's key figures, saved target speed and any pending store
 * warning, then plans the drill from them. Each change of the target-speed box replans and refills
 * the labels and the window height. "Začít" reads the word list and generates the drill lines. It
 * then saves a changed target, copies the option limits into the test parameters and starts the
 * drill as a practice lesson. ukazat shows the window, then shows the warning once, and then runs
 * the window modally.
 */
#include "frmtrenink.h"

#include "app/context.h"
#include "engine/rizeni.h"
#include "identities/identity.h"
#include "platform/fso.h"
#include "platform/okna.h"
#include "platform/platform.h"
#include "platform/twips.h"
#include "sources/slova.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The constructor starts the height at half this width, and obnovit then replaces it with the
// height the content needs.
constexpr int kSirka = 6600; // twips

// These labels receive computed text. Plain text keeps characters from the data from being read as
// markup, and wrapping keeps them within the window width.
QLabel *popisek(QWidget *rodic, const QString &jmeno)
{
    auto *l = new QLabel(rodic);
    l->setObjectName(jmeno);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLabel *nadpis(QWidget *rodic, const QString &text)
{
    auto *l = new QLabel(text, rodic);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

frmTrenink::frmTrenink(RizeniTestu &rizeni, const QString &identita, QWidget *parent)
    : QDialog(parent)
    , m_rizeni(rizeni)
    , m_identita(identita)
{
    setObjectName(QStringLiteral("frmTrenink"));
    setWindowTitle(QStringLiteral("Trénink slabých kláves"));
    // Its height follows the lines it shows (obnovit).
    pripravitDialog(this, kSirka, kSirka / 2);

    // What the drill goes by: the lessons' order of the letters, and the
    // identity's figures and target speed where the statistics keep them.
    AppContext &a = app();
    m_poradi = nacistPoradiKlaves(*a.fso, a.fso->AppPath());
    // With no store, or for the main identity, m_klavesy stays empty, the saved target stays unset
    // and no warning is read.
    if (UlozisteUhozu *uhozy = a.uhozy; uhozy && !jeHlavni(identita)) {
        m_klavesy = uhozy->klavesy(identita);
        // A saved target is looked up only when figures were read. Otherwise the box starts at
        // kCilovaRychlost.
        if (m_klavesy)
            m_ulozenyCil = uhozy->cilovaRychlost(identita);
        // The warning is only kept here. ukazatVarovani shows it once the window is on screen.
        m_varovani = uhozy->zpravaKOznameni().value_or(QString());
    }

    auto *uvod = new QLabel(QStringLiteral("Trénink procvičí klávesy, které Vám zatím jdou nejhůř: nejpomaleji nebo "
                                           "s nejvíce chybami. Text se skládá ze slov, která se píší jen otevřenými "
                                           "klávesami."),
                            this);
    uvod->setWordWrap(true);
    lblZacatecnik = popisek(this, QStringLiteral("lblZacatecnik"));
    lblFokus = popisek(this, QStringLiteral("lblFokus"));
    lblOtevrene = popisek(this, QStringLiteral("lblOtevrene"));
    lblDalsi = popisek(this, QStringLiteral("lblDalsi"));

    spnCil = new QSpinBox(this);
    spnCil->setObjectName(QStringLiteral("spnCil"));
    spnCil->setRange(kNejnizsiCil, kNejvyssiCil);
    spnCil->setSingleStep(10);
    spnCil->setValue(m_ulozenyCil.value_or(int(kCilovaRychlost)));
    spnDelka = new QSpinBox(this);
    spnDelka->setObjectName(QStringLiteral("spnDelka"));
    spnDelka->setRange(kNejmeneMinut, kNejviceMinut);
    spnDelka->setValue(kMinutTreninku);
    auto *pole = new QFormLayout;
    pole->addRow(QStringLiteral("&Cílová rychlost (úhozů/min):"), spnCil);
    pole->addRow(QStringLiteral("&Délka (minut):"), spnDelka);

    auto *tlacitka = new QDialogButtonBox(this);
    cmdZacit = tlacitka->addButton(QStringLiteral("Začít"), QDialogButtonBox::AcceptRole);
    cmdZacit->setObjectName(QStringLiteral("cmdZacit"));
    cmdZacit->setDefault(true);
    cmdZrusit = tlacitka->addButton(QStringLiteral("Zrušit"), QDialogButtonBox::RejectRole);
    cmdZrusit->setObjectName(QStringLiteral("cmdZrusit"));
    // With auto-default off, Enter still triggers "Začít" even while "Zrušit" has the focus.
    cmdZrusit->setAutoDefault(false);

    auto *rozlozeni = new QVBoxLayout(this);
    rozlozeni->addWidget(uvod);
    rozlozeni->addWidget(lblZacatecnik);
    rozlozeni->addWidget(nadpis(this, QStringLiteral("Procvičí se:")));
    rozlozeni->addWidget(lblFokus);
    rozlozeni->addWidget(nadpis(this, QStringLiteral("Otevřené klávesy (rychlost/cíl):")));
    rozlozeni->addWidget(lblOtevrene);
    rozlozeni->addWidget(lblDalsi);
    rozlozeni->addLayout(pole);
    rozlozeni->addWidget(tlacitka);

    // The plan takes the box's value, so every change of the target rebuilds it and the labels.
    connect(spnCil, &QSpinBox::valueChanged, this, [this] { obnovit(); });
    connect(cmdZacit, &QPushButton::clicked, this, [this] { cmdZacit_Click(); });
    connect(cmdZrusit, &QPushButton::clicked, this, &QDialog::reject);
    // m_plan must be filled before cmdZacit_Click reads its open keys and focus.
    obnovit();
    cmdZacit->setFocus();
}

void frmTrenink::obnovit()
{
    // The plan is rebuilt only from the figures already held; the store is not read again here.
    m_plan = naplanovatTrenink(m_identita, m_poradi, m_klavesy, spnCil->value());
    const QString veta = vetaZacatecnika(m_plan.zacatecnik);
    lblZacatecnik->setText(veta);
    // Hidden when the beginner sentence is empty, so it leaves no blank row.
    lblZacatecnik->setVisible(!veta.isEmpty());
    QStringList radky;
    for (const QChar c : m_plan.fokus)
        radky.append(radekFokusu(c, m_plan.udaje.value(c), m_plan.cil));
    lblFokus->setText(radky.join(QLatin1Char('\n')));
    lblOtevrene->setText(stavOtevrenych(m_plan).join(QStringLiteral(", ")));
    lblDalsi->setText(vetaDalsiKlavesy(m_plan.otevreni));
    // As tall as the wrapped lines need at the window's width, no gaps
    // between them.
    setFixedHeight(layout()->totalHeightForWidth(width()));
}

void frmTrenink::cmdZacit_Click()
{
    AppContext &a = app();
    // The word list is read from the program folder at each start, not when the window is built.
    const std::optional<TSeznamSlov> seznam = nacistSeznamSlov(*a.fso, a.fso->AppPath());
    if (!seznam) {
        a.platform->MsgBox(QStringLiteral("Seznam slov pro trénink „%1“ nelze přečíst.")
                               .arg(QDir::toNativeSeparators(cestaSeznamuSlov(a.fso->AppPath()))),
                           MsgIcon::Error, QStringLiteral("Přerušení"));
        return;
    }
    const int cil = spnCil->value();
    // The drill length is derived from the minutes and the target speed together. The last value
    // passed is the current time in milliseconds.
    const TDril dril = GeneratorDrilu(*seznam).vytvorit({m_plan.otevreni.otevrene, m_plan.fokus,
                                                         znakuTreninku(spnDelka->value(), cil),
                                                         quint64(QDateTime::currentMSecsSinceEpoch())});
    // An empty drill means no text could be built from the open keys. Nothing has been changed
    // yet, so returning leaves the window open for another try.
    if (dril.radky.isEmpty()) {
        a.platform->MsgBox(QStringLiteral("Z otevřených kláves nelze složit žádný text."), MsgIcon::Error,
                           QStringLiteral("Přerušení"));
        return;
    }

    // The target speed chosen is the identity's from now on (the default
    // needs no keeping).
    if (UlozisteUhozu *uhozy = a.uhozy;
        uhozy && !jeHlavni(m_identita) && cil != m_ulozenyCil.value_or(int(kCilovaRychlost))) {
        // If saving fails, m_ulozenyCil keeps its old value and the store's message, if it has
        // one, is shown. The drill still starts either way.
        if (uhozy->nastavitCilovouRychlost(m_identita, cil))
            m_ulozenyCil = cil;
        else if (const std::optional<QString> zprava = uhozy->zpravaKOznameni())
            a.platform->MsgBox(*zprava, MsgIcon::Warning, QStringLiteral("Přerušení"));
    }

    // As a lesson starts: the main window cleared, the practice parameters
    // of the options, the drill's length as the test's duration.
    m_rizeni.Vymazat();
    const TOptions &o = m_rizeni.moznosti();
    TTestParameters &p = m_rizeni.priprava().TestParameters;
    // The duration comes from the box, while the error loss and both limits come from the options.
    p.dobaTestu = qint16(spnDelka->value());
    p.ztrataZaChybu = o.Chyba;
    p.limitRychlosti = o.LimitRychlost;
    p.limitChyb = o.LimitChyba;
    // The window is accepted and hidden before the lesson begins, so the lesson does not start
    // underneath it.
    accept();
    m_rizeni.zahajitVyuku(nazevTreninku(m_plan.fokus), dril.radky);
}

void frmTrenink::ukazatVarovani()
{
    if (m_varovani.isEmpty())
        return;
    const QString text = m_varovani;
    // Cleared before the message box, so a second call shows nothing.
    m_varovani.clear();
    app().platform->MsgBox(text, MsgIcon::Warning, QStringLiteral("Přerušení"));
}

void frmTrenink::ukazat(QWidget *parent, RizeniTestu &rizeni, const QString &identita)
{
    frmTrenink dlg(rizeni, identita, parent);
    vycentrovat(&dlg, *app().platform);
    // Up (and modal: pripravitDialog) before the statistics' warning goes over it.
    dlg.show();
    dlg.ukazatVarovani();
    // exec on a dialog that is already shown simply runs its modal loop.
    dlg.exec();
}
