/*
 * Builds and runs the options dialog. Positions and sizes are given in twips through umistit.
 * Three panels occupy the same spot under a tab bar, and only one is visible at a time. Form_Load
 * reads the section again into the options record and fills the controls with their signals
 * blocked. It then calls the dependent handlers by hand. Colours live in member fields rather than
 * in the controls. "OK" collects the controls into VolbyMoznosti, checks them, saves them in one
 * write, and only then copies them into the record and announces the change.
 */
#include "frmmoznosti.h"

#include "app/context.h"
#include "engine/pismo.h"
#include "platform/colors.h"
#include "platform/fso.h"
#include "platform/obrazky.h"
#include "platform/okna.h"
#include "platform/ovladace.h"
#include "platform/platform.h"
#include "platform/polohy.h"
#include "platform/qcolors.h"
#include "platform/regularni.h"
#include "platform/store.h"
#include "settings/options.h"
#include "sound/frmtestklik.h"
#include "sound/zvuky.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

namespace {

// Twips, like every position given to umistit: the dialog size passed to pripravitDialog and the
// size of each of the three tab panels.
constexpr int kSirka = 8400;
constexpr int kVyska = 6420;
constexpr int kSirkaPanelu = 8055;
constexpr int kVyskaPanelu = 4215;

// Title of the error messages shown by Prehrat_Click and cmdOK_Click.
const QString kPreruseni = QStringLiteral("Přerušení");

using polohy::umistit;

// The window's captions break their lines and start at the top left.
QLabel *zalomenyPopisek(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                        int height)
{
    QLabel *l = popisek(parent, name, text, left, top, width, height);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QComboBox *seznam(QWidget *parent, const QString &name, const QStringList &polozky, int left, int top, int width)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(polozky);
    c->setEditable(false);
    // Combo boxes all get the same fixed height of 315; only their width varies.
    umistit(c, left, top, width, 315);
    return c;
}

QLineEdit *pole(QWidget *parent, const QString &name, int left, int top, int width, int maxDelka = 0)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    // A maxDelka of 0 sets no limit of its own, so the QLineEdit keeps its default maximum length.
    if (maxDelka > 0)
        e->setMaxLength(maxDelka);
    umistit(e, left, top, width, 285);
    return e;
}

QCheckBox *zaskrtavatko(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                        int height)
{
    auto *c = new QCheckBox(text, parent);
    c->setObjectName(name);
    umistit(c, left, top, width, height);
    return c;
}

// A heading between two thin framed lines, as each panel begins.
void nadpis(QWidget *panel, const QString &name, const QString &text, int top)
{
    for (int i = 0; i < 2; ++i)
        dvojitaCara(panel, QStringLiteral("%1_cara%2").arg(name).arg(i), 120, top + i * 420, kSirkaPanelu - 240);
    QLabel *l = zalomenyPopisek(panel, name, text, 120, top + 120, kSirkaPanelu - 240, 255);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
}

void barvaTextu(QLabel *l, qint32 barva)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, toQColor(barva));
    l->setPalette(p);
}

bool zvukPouzitelny(const QString &path)
{
    // The same file test serves the "Přehrát" buttons and, passed to zkontrolovatVolby, the check
    // on "OK", so a sound that can be played is also one that passes the check.
    return jeRegularniSoubor(path, kCapZvuku);
}

} // namespace

frmMoznosti::frmMoznosti(Moznosti &moznosti, QWidget *parent)
    : QDialog(parent)
    , m_moznosti(moznosti)
{
    setObjectName(QStringLiteral("frmMoznosti"));
    setWindowTitle(QStringLiteral("Možnosti"));
    pripravitDialog(this, kSirka, kVyska);

    Picture2 = new QFrame(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setFrameShape(QFrame::StyledPanel);
    Picture2->setFrameShadow(QFrame::Sunken);
    umistit(Picture2, 75, 45, 8235, 765);
    obrazekInformace = new Obrazek(kreslitMalyObrazek, Picture2);
    obrazekInformace->setObjectName(QStringLiteral("obrazekInformace"));
    umistit(obrazekInformace, 120, 90, 585, 585);
    lblInformace
        = zalomenyPopisek(Picture2, QStringLiteral("lblInformace"),
                          QStringLiteral("Nyní si můžete nastavit konfiguraci pozadí za textem, zvukové nastavení jako "
                                         "např. převinutí zvukového záznamu o určitou pozici dozadu, výchozí nastavení "
                                         "parametrů, zobrazení, atd."),
                          840, 90, 7275, 600);

    teloZalozek = new QFrame(this);
    teloZalozek->setObjectName(QStringLiteral("teloZalozek"));
    teloZalozek->setFrameShape(QFrame::StyledPanel);
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setDrawBase(false);
    TabStrip1->setExpanding(false);
    for (const char *t : {"Pozadí", "Prostředí", "Zvuk"})
        TabStrip1->addTab(QString::fromUtf8(t));
    // The tab bar is placed in pixels at its natural height, and its width is capped at the body's
    // width of 8295 twips.
    TabStrip1->move(twipsToPx(60), twipsToPx(885));
    TabStrip1->resize(qMin(TabStrip1->sizeHint().width(), twipsToPx(8295)), TabStrip1->sizeHint().height());
    // The body starts 15 twips above the tab bar's bottom edge, so the tabs sit on its border, and
    // it always ends at 885 + 4770 = 5655. Example: a tab bar 360 twips high gives teloTop = 885 +
    // 360 - 15 = 1230 and a height of 5655 - 1230 = 4425.
    const int teloTop = 885 + pxToTwips(TabStrip1->height()) - 15;
    umistit(teloZalozek, 60, teloTop, 8295, 885 + 4770 - teloTop);
    // Keeps the tab bar above the body frame that it overlaps.
    TabStrip1->raise();

    auto novyPanel = [this](const QString &name) {
        auto *p = new QWidget(this);
        p->setObjectName(name);
        // Every panel's top is 5655 - 4215 - 60 = 1380, so its bottom ends 60 twips above the
        // body's bottom edge.
        umistit(p, 180, 5655 - kVyskaPanelu - 60, kSirkaPanelu, kVyskaPanelu);
        return p;
    };
    picPozadi = novyPanel(QStringLiteral("picPozadi"));
    picProstredi = novyPanel(QStringLiteral("picProstredi"));
    picZvuk = novyPanel(QStringLiteral("picZvuk"));
    // The controls must exist before the connections below, which use their pointers.
    vytvoritPozadi();
    vytvoritProstredi();
    vytvoritZvuk();

    cmdOK = tlacitko(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), 1995, 5880, 1455);
    cmdOK->setDefault(true);
    cmdStorno = tlacitko(this, QStringLiteral("cmdStorno"), QStringLiteral("Storno"), 4905, 5880, 1575);

    connect(TabStrip1, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
    connect(cmbTypPozadi, &QComboBox::currentIndexChanged, this, [this] { cmbTypPozadi_Click(); });
    connect(cmbZvukKlik, &QComboBox::currentIndexChanged, this, [this] { cmbZvukKlik_Click(); });
    connect(chkChyba, &QCheckBox::toggled, this, [this] { chkChyba_Click(); });
    connect(chkKonec, &QCheckBox::toggled, this, [this] { chkKonec_Click(); });
    connect(cmdTest, &QPushButton::clicked, this, [this] { cmdTest_Click(); });
    connect(cmdBarva, &QPushButton::clicked, this, [this] { cmdBarva_Click(0); });
    connect(cmdBarva2, &QPushButton::clicked, this, [this] { cmdBarva_Click(1); });
    connect(cmdBarvaPisma, &QPushButton::clicked, this, [this] { cmdBarva_Click(2); });
    connect(cmdStandard1, &QPushButton::clicked, this, [this] { cmdStandard_Click(0); });
    connect(cmdStandard2, &QPushButton::clicked, this, [this] { cmdStandard_Click(1); });
    connect(cmdStandardPisma, &QPushButton::clicked, this, [this] { cmdStandard_Click(2); });
    connect(Command1, &QPushButton::clicked, this, [this] { Prochazet_Click(txtZvukChyba); });
    connect(Command2, &QPushButton::clicked, this, [this] { Prochazet_Click(txtZvukKonec); });
    connect(cmdTestChyba, &QPushButton::clicked, this, [this] { Prehrat_Click(txtZvukChyba); });
    connect(cmdTestKonec, &QPushButton::clicked, this, [this] { Prehrat_Click(txtZvukKonec); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdStorno, &QPushButton::clicked, this, [this] { cmdStorno_Click(); });

    // Every caption shows whole at the system's font.
    vejitSeDoMist(this);
    // Runs last, after every connection is made; it blocks the signals it must not trigger.
    Form_Load();
}

void frmMoznosti::vytvoritPozadi()
{
    QWidget *p = picPozadi;
    nadpis(p, QStringLiteral("nadpisPozadi"), QStringLiteral("Pozadí"), 0);
    Label8 = zalomenyPopisek(p, QStringLiteral("Label8"), QStringLiteral("Pozadí s barevným rozlišením:"), 120, 600,
                             1575, 375);
    cmbTypPozadi
        = seznam(p, QStringLiteral("cmbTypPozadi"), {QStringLiteral("Ano"), QStringLiteral("Ne")}, 1920, 600, 1575);

    // The preview: the two odd and two even stripes with the text over them.
    Picture1 = new QFrame(p);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::StyledPanel);
    Picture1->setFrameShadow(QFrame::Sunken);
    Picture1->setAutoFillBackground(true);
    QPalette pal = Picture1->palette();
    pal.setColor(QPalette::Window, toQColor(systemColor(9)));
    Picture1->setPalette(pal);
    umistit(Picture1, 3840, 600, 3840, 975);
    // Stripes are 255 high at tops 0, 240, 480 and 720, odd and even taking turns every 240, each
    // overlapping the next by 15.
    const int linkaTop[2] = {0, 480};
    const int linkaLeft[2] = {0, -15};
    const int linka1Top[2] = {240, 720};
    const int linka1Left[2] = {0, -225};
    for (int i = 0; i < 2; ++i) {
        lblLinka[i] = zalomenyPopisek(Picture1, QStringLiteral("lblLinka_%1").arg(i), QString(), linkaLeft[i],
                                      linkaTop[i], 4095, 255);
        lblLinka1[i] = zalomenyPopisek(Picture1, QStringLiteral("lblLinka1_%1").arg(i), QString(), linka1Left[i],
                                       linka1Top[i], 4095, 255);
    }
    lblPismo = zalomenyPopisek(
        Picture1, QStringLiteral("lblPismo"),
        QStringLiteral("Zde je zobrazen výsledek Vaší volby sudého a lichého řádku a také barvy písma. "), 120, 0, 3675,
        735);
    // A transparent background lets the stripes show through the sample text, and the raise keeps
    // the text above them.
    lblPismo->setAttribute(Qt::WA_TranslucentBackground);
    QFont f = pismoTextu(10);
    // The text face from pismoTextu, with the size replaced by 9.75 points.
    f.setPointSizeF(9.75);
    lblPismo->setFont(f);
    lblPismo->raise();

    Label6 = zalomenyPopisek(p, QStringLiteral("Label6"), QStringLiteral("Barva pozadí lichého řádku:"), 120, 1920,
                             1455, 375);
    cmdBarva = tlacitko(p, QStringLiteral("cmdBarva"), QStringLiteral("Vybrat barvu"), 1920, 1920, 1575);
    lblBarva = zalomenyPopisek(p, QStringLiteral("lblBarva"), QString(), 3840, 1920, 1335, 375);
    lblBarva->setFrameShape(QFrame::Box);
    cmdStandard1 = tlacitko(p, QStringLiteral("cmdStandard1"), QStringLiteral("Standard"), 6000, 1920, 1455);
    Label12 = zalomenyPopisek(p, QStringLiteral("Label12"), QStringLiteral("Barva pozadí sudého řádku:"), 120, 2520,
                              1455, 375);
    cmdBarva2 = tlacitko(p, QStringLiteral("cmdBarva2"), QStringLiteral("Vybrat barvu"), 1920, 2520, 1575);
    lblBarva2 = zalomenyPopisek(p, QStringLiteral("lblBarva2"), QString(), 3840, 2520, 1335, 375);
    lblBarva2->setFrameShape(QFrame::Box);
    cmdStandard2 = tlacitko(p, QStringLiteral("cmdStandard2"), QStringLiteral("Standard"), 6000, 2520, 1455);
    Label13 = zalomenyPopisek(p, QStringLiteral("Label13"), QStringLiteral("Barva písma:"), 120, 3120, 1455, 375);
    cmdBarvaPisma = tlacitko(p, QStringLiteral("cmdBarvaPisma"), QStringLiteral("Vybrat barvu"), 1920, 3120, 1575);
    lblBarvaPisma = zalomenyPopisek(p, QStringLiteral("lblBarvaPisma"), QString(), 3840, 3120, 1335, 375);
    lblBarvaPisma->setFrameShape(QFrame::Box);
    cmdStandardPisma = tlacitko(p, QStringLiteral("cmdStandardPisma"), QStringLiteral("Standard"), 6000, 3120, 1455);
}

void frmMoznosti::vytvoritProstredi()
{
    QWidget *p = picProstredi;
    nadpis(p, QStringLiteral("nadpisUpravy"), QStringLiteral("Možnosti úprav"), 0);
    Label7
        = zalomenyPopisek(p, QStringLiteral("Label7"), QStringLiteral("Zastav při nečinnosti:"), 120, 600, 1695, 255);
    cmbNecinnost = seznam(p, QStringLiteral("cmbNecinnost"),
                          {QStringLiteral("3 sekund"), QStringLiteral("6 sekund"), QStringLiteral("9 sekund"),
                           QStringLiteral("12 sekund"), QStringLiteral("15 sekund")},
                          1800, 600, 1575);
    Label1 = zalomenyPopisek(p, QStringLiteral("Label1"), QStringLiteral("Výchozí nastavení limity rychlosti:"), 3720,
                             600, 1935, 495);
    // The last argument caps each entry's length: three characters here and for txtChyba, two for
    // txtLimitChyba.
    txtLimitRychlost = pole(p, QStringLiteral("txtLimitRychlost"), 5880, 600, 1455, 3);
    Label3 = zalomenyPopisek(p, QStringLiteral("Label3"), QStringLiteral("Výchozí nastavení ztráty úhozů za chybu:"),
                             120, 1200, 1455, 375);
    txtChyba = pole(p, QStringLiteral("txtChyba"), 1800, 1200, 1575, 3);
    Label9 = zalomenyPopisek(p, QStringLiteral("Label9"), QStringLiteral("Výchozí nastavení limity procenta chyb:"),
                             3705, 1200, 1815, 375);
    txtLimitChyba = pole(p, QStringLiteral("txtLimitChyba"), 5880, 1200, 1455, 2);
    Label10 = zalomenyPopisek(p, QStringLiteral("Label10"), QStringLiteral("Výchozí nastavení velikosti písma:"), 120,
                              1920, 1575, 375);
    cmbVelikostPisma
        = seznam(p, QStringLiteral("cmbVelikostPisma"),
                 {QStringLiteral("Malé"), QStringLiteral("Střední"), QStringLiteral("Velké")}, 1800, 1920, 1575);
    nadpis(p, QStringLiteral("nadpisZobrazeni"), QStringLiteral("Zobrazení"), 2520);
    chkZobrazKlavesnici = zaskrtavatko(p, QStringLiteral("chkZobrazKlavesnici"),
                                       QStringLiteral("Zobrazit klávesnici při procvičování?"), 120, 3075, 3015, 375);
    chkLimityVisible = zaskrtavatko(p, QStringLiteral("chkLimityVisible"),
                                    QStringLiteral("Zobrazit limity rychlosti a chyb? (při zobrazení nižším než "
                                                   "1024x768 bude okno zobrazeno jen z části)"),
                                    120, 3525, 7575, 315);
    chkSeznamChyb = zaskrtavatko(p, QStringLiteral("chkSeznamChyb"),
                                 QStringLiteral("Zobrazit seznam chyb? (při zobrazení nižším než 1024x768 bude okno "
                                                "zobrazeno jen z části)"),
                                 120, 3960, 7335, 315);
}

void frmMoznosti::vytvoritZvuk()
{
    QWidget *p = picZvuk;
    nadpis(p, QStringLiteral("nadpisZvuk"), QStringLiteral("Zvuk"), 0);
    Label4 = zalomenyPopisek(p, QStringLiteral("Label4"), QStringLiteral("Posun pozice diktafonu zpět o :"), 360, 600,
                             2535, 255);
    cmbPosunDikt = seznam(p, QStringLiteral("cmbPosunDikt"),
                          {QStringLiteral("1 sekunda"), QStringLiteral("2 sekundy"), QStringLiteral("3 sekundy"),
                           QStringLiteral("4 sekundy"), QStringLiteral("5 sekund")},
                          3120, 600, 2055);
    Label5
        = zalomenyPopisek(p, QStringLiteral("Label5"), QStringLiteral("Typ zvuku při kliknutí:"), 360, 1200, 2295, 255);
    cmbZvukKlik = seznam(
        p, QStringLiteral("cmbZvukKlik"),
        {QStringLiteral("Stroj"), QStringLiteral("Pípnutí"), QStringLiteral("Klávesnice"), QStringLiteral("Bez zvuku")},
        3120, 1200, 2055);
    cmdTest = tlacitko(p, QStringLiteral("cmdTest"), QStringLiteral("Test"), 6120, 1200, 1575);
    chkChyba = zaskrtavatko(p, QStringLiteral("chkChyba"), QStringLiteral("Typ zvuku po dvou chybách:"), 360, 1800,
                            2535, 495);
    txtZvukChyba = pole(p, QStringLiteral("txtZvukChyba"), 3120, 1920, 2655);
    Command1 = tlacitko(p, QStringLiteral("Command1"), QStringLiteral("Procházet"), 6120, 1920, 1575);
    cmdTestChyba = tlacitko(p, QStringLiteral("cmdTestChyba"), QStringLiteral("Přehrát"), 6120, 2400, 1575);
    chkKonec = zaskrtavatko(p, QStringLiteral("chkKonec"), QStringLiteral("Typ zvuku pro oznámení konce:"), 360, 3120,
                            2655, 375);
    txtZvukKonec = pole(p, QStringLiteral("txtZvukKonec"), 3120, 3120, 2655);
    Command2 = tlacitko(p, QStringLiteral("Command2"), QStringLiteral("Procházet"), 6120, 3120, 1575);
    cmdTestKonec = tlacitko(p, QStringLiteral("cmdTestKonec"), QStringLiteral("Přehrát"), 6120, 3600, 1575);
}

void frmMoznosti::Form_Load()
{
    TOptions &o = m_moznosti.Options;
    // The whole section again, without touching the main window or the
    // sound. The text size stays the one the main window is laid out in.
    const qint16 pismo = o.Pismo;
    // NactiMoznosti overwrites the whole record, text size included. The size held before is put
    // back only when it is 1 to 3. Example: the record holds 2 and the store 3, and the record
    // keeps 2. A held 0 leaves the stored value in place.
    NactiMoznosti(*app().store, o);
    if (pismo >= 1 && pismo <= 3)
        o.Pismo = pismo;

    // The controls.
    const VolbyMoznosti v = volbyZMoznosti(o);
    // The blockers last until the end of the function. Setting values therefore fires no handlers,
    // and the handlers that derive state from a value are called by hand right after it.
    const QSignalBlocker b1(cmbTypPozadi), b2(cmbZvukKlik), b3(chkChyba), b4(chkKonec);
    cmbTypPozadi->setCurrentIndex(v.pozadiAno ? 0 : 1);
    // Shows or hides the preview stripes to match the index just set.
    cmbTypPozadi_Click();
    cmbVelikostPisma->setCurrentIndex(v.velikostPisma);
    txtLimitRychlost->setText(v.limitRychlost);
    txtLimitChyba->setText(v.limitChyba);
    txtChyba->setText(v.chyba);
    chkZobrazKlavesnici->setChecked(v.zobrazKlavesnici);
    chkChyba->setChecked(v.chkChyba);
    chkKonec->setChecked(v.chkKonec);
    chkLimityVisible->setChecked(v.limityVisible);
    chkSeznamChyb->setChecked(v.seznamChyb);
    cmbNecinnost->setCurrentIndex(v.necinnost);
    cmbPosunDikt->setCurrentIndex(v.posunDikt);
    cmbZvukKlik->setCurrentIndex(v.zvukKlik);
    // Enables "Test" according to the click sound just set.
    cmbZvukKlik_Click();
    // Each call sets the member colour as well as its preview swatch and stripes.
    nastavitBarvu(0, v.barva);
    nastavitBarvu(1, v.barva2);
    nastavitBarvu(2, v.barvaPisma);
    // Records the stored form of each path so that cestaZPole can hand it back unchanged.
    ukazatCestu(txtZvukChyba, v.zvukChyba);
    ukazatCestu(txtZvukKonec, v.zvukKonec);
    // The sound boxes follow their switches; the window opens on its first tab.
    chkChyba_Click();
    chkKonec_Click();
    // TabStrip1 is not blocked, but no signal fires when the index is already 0. The panel is
    // therefore shown directly on the next line.
    TabStrip1->setCurrentIndex(0);
    ukazatZalozku(0);
}

VolbyMoznosti frmMoznosti::volby() const
{
    VolbyMoznosti v;
    v.pozadiAno = cmbTypPozadi->currentIndex() == 0;
    // Colours come from the members, not from the swatches.
    v.barva = m_barva;
    v.barva2 = m_barva2;
    v.barvaPisma = m_barvaPisma;
    v.necinnost = cmbNecinnost->currentIndex();
    v.limitRychlost = txtLimitRychlost->text();
    v.chyba = txtChyba->text();
    v.limitChyba = txtLimitChyba->text();
    v.velikostPisma = cmbVelikostPisma->currentIndex();
    v.zobrazKlavesnici = chkZobrazKlavesnici->isChecked();
    v.limityVisible = chkLimityVisible->isChecked();
    v.seznamChyb = chkSeznamChyb->isChecked();
    v.posunDikt = cmbPosunDikt->currentIndex();
    v.zvukKlik = cmbZvukKlik->currentIndex();
    v.chkChyba = chkChyba->isChecked();
    // cestaZPole returns the stored form of the path when the learner left the box as shown.
    v.zvukChyba = cestaZPole(txtZvukChyba);
    v.chkKonec = chkKonec->isChecked();
    v.zvukKonec = cestaZPole(txtZvukKonec);
    return v;
}

void frmMoznosti::nastavitBarvu(int ktera, qint32 barva)
{
    // 0 is the odd stripes (lblLinka), 1 the even stripes (lblLinka1), and any other value the
    // text colour.
    switch (ktera) {
    case 0:
        m_barva = barva;
        pozadi(lblBarva, toQColor(barva));
        for (QLabel *l : lblLinka)
            pozadi(l, toQColor(barva));
        break;
    case 1:
        m_barva2 = barva;
        pozadi(lblBarva2, toQColor(barva));
        for (QLabel *l : lblLinka1)
            pozadi(l, toQColor(barva));
        break;
    default:
        m_barvaPisma = barva;
        pozadi(lblBarvaPisma, toQColor(barva));
        barvaTextu(lblPismo, barva);
        break;
    }
}

void frmMoznosti::ukazatZalozku(int index)
{
    // Exactly one panel is shown for 0 to 2; any other index hides all three.
    picPozadi->setVisible(index == 0);
    picProstredi->setVisible(index == 1);
    picZvuk->setVisible(index == 2);
}

void frmMoznosti::TabStrip1_Click()
{
    // Goes by the tab's caption, not its position, so the mapping survives a reordering of the
    // addTab list.
    const QString titulek = TabStrip1->tabText(TabStrip1->currentIndex());
    if (titulek == QStringLiteral("Pozadí"))
        ukazatZalozku(0);
    else if (titulek == QStringLiteral("Prostředí"))
        ukazatZalozku(1);
    else if (titulek == QStringLiteral("Zvuk"))
        ukazatZalozku(2);
}

void frmMoznosti::cmbTypPozadi_Click()
{
    const bool ano = cmbTypPozadi->currentIndex() == 0;
    for (QLabel *l : lblLinka)
        l->setVisible(ano);
    for (QLabel *l : lblLinka1)
        l->setVisible(ano);
}

void frmMoznosti::cmbZvukKlik_Click()
{
    // Compared by the item's text: "Test" is disabled only for "Bez zvuku".
    cmdTest->setEnabled(cmbZvukKlik->currentText() != QLatin1String("Bez zvuku"));
}

void frmMoznosti::chkChyba_Click()
{
    // The path box and both of its buttons follow the check box.
    const bool zapnut = chkChyba->isChecked();
    for (QWidget *w :
         {static_cast<QWidget *>(cmdTestChyba), static_cast<QWidget *>(Command1), static_cast<QWidget *>(txtZvukChyba)})
        w->setEnabled(zapnut);
}

void frmMoznosti::chkKonec_Click()
{
    const bool zapnut = chkKonec->isChecked();
    for (QWidget *w :
         {static_cast<QWidget *>(cmdTestKonec), static_cast<QWidget *>(Command2), static_cast<QWidget *>(txtZvukKonec)})
        w->setEnabled(zapnut);
}

void frmMoznosti::cmdTest_Click()
{
    // Modal test window for the click sound chosen now, which may not have been saved yet.
    frmTestKlik okno(cmbZvukKlik->currentIndex(), this);
    okno.setModal(true);
    okno.exec();
}

void frmMoznosti::cmdBarva_Click(int ktera)
{
    // The colour dialog opens on the last colour chosen in it, and an empty result means it was
    // cancelled. The colour is remembered even when it is black, so the next dialog opens on black
    // although the field was not changed.
    const std::optional<qint32> vybrana = app().platform->ShowColor(m_barvaDialogu);
    if (!vybrana)
        return;
    m_barvaDialogu = *vybrana;
    // Black is not taken: "Standard" is the way back to the default.
    if (*vybrana == 0)
        return;
    nastavitBarvu(ktera, *vybrana);
}

void frmMoznosti::cmdStandard_Click(int ktera)
{
    // The first-run defaults.
    nastavitBarvu(ktera, ktera == 0 ? systemColor(15) : ktera == 1 ? systemColor(9) : 0);
}

void frmMoznosti::ukazatCestu(QLineEdit *box, const QString &ulozena)
{
    (box == txtZvukChyba ? m_ulozenaChyba : m_ulozenaKonec) = ulozena;
    QString ukazana = ulozena;
    // Backslashes become "/" and then the system's separator. Example: stored "zvuk2\chyba.wav"
    // shows as "zvuk2/chyba.wav" on Linux and unchanged on Windows.
    ukazana.replace(QLatin1Char('\\'), QLatin1Char('/'));
    box->setText(QDir::toNativeSeparators(ukazana));
}

QString frmMoznosti::cestaZPole(const QLineEdit *box) const
{
    const QString &ulozena = box == txtZvukChyba ? m_ulozenaChyba : m_ulozenaKonec;
    QString ukazana = ulozena;
    ukazana.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The box still shows exactly what ukazatCestu put there, so the stored spelling is returned
    // rather than the converted one; any edit returns the typed text.
    if (box->text() == QDir::toNativeSeparators(ukazana))
        return ulozena;
    return box->text();
}

void frmMoznosti::Prochazet_Click(QLineEdit *box)
{
    // The filter is in "description|pattern" form, and the dialog starts in the program's zvuk2
    // folder. A pick leaves the stored form untouched, so cestaZPole then returns the picked path
    // as it is.
    const QString soubor = app().platform->ShowOpen(QString(), QStringLiteral("Zvukový soubor (*.wav)|*.wav"),
                                                    app().fso->programPath(QStringLiteral("\\zvuk2\\")));
    // Cancelling returns an empty name, which leaves the box as it was.
    if (!soubor.isEmpty())
        box->setText(soubor);
}

void frmMoznosti::Prehrat_Click(QLineEdit *box)
{
    Zvuky *zvuky = app().zvuky;
    // Without a working sound system the button does nothing and says nothing.
    if (!zvuky || !zvuky->zvukOK)
        return;
    if (!zvukPouzitelny(cestaZPole(box))) {
        const bool chyba = box == txtZvukChyba;
        app().platform->MsgBox(
            chyba ? QStringLiteral("Vybraný soubor pro zvuk chyby neexistuje. Zadejte jinou cestu")
                  : QStringLiteral("Vbraný soubor pro zvuk konce testu neexistuje. Zadejte jinou cestu"),
            MsgIcon::Error, kPreruseni);
        // The learner can type over the bad path at once.
        box->selectAll();
        box->setFocus();
        return;
    }
    // The chosen file is loaded into the shared test buffer and played from its start.
    zvuky->bufferTest = zvuky->NacistZvuk(cestaZPole(box));
    zvuky->PrehratOdZacatku(zvuky->bufferTest);
}

void frmMoznosti::ukazatChybu(const ChybaMoznosti &chyba)
{
    app().platform->MsgBox(chyba.text, chyba.ikona, chyba.titulek);
    QLineEdit *box = nullptr;
    // The number fields are on tab 1 ("Prostředí"); only the two sound paths move the view to tab
    // 2.
    int zalozka = 1;
    switch (chyba.pole) {
    case PoleMoznosti::Chyba:
        box = txtChyba;
        break;
    case PoleMoznosti::LimitChyba:
        box = txtLimitChyba;
        break;
    case PoleMoznosti::LimitRychlost:
        box = txtLimitRychlost;
        break;
    case PoleMoznosti::ZvukChyba:
        box = txtZvukChyba;
        zalozka = 2;
        break;
    case PoleMoznosti::ZvukKonec:
        box = txtZvukKonec;
        zalozka = 2;
        break;
    }
    // A field on a tab that is not in front is brought into view with its tab.
    {
        // Blocking keeps TabStrip1_Click from running, and the panel is switched directly below.
        const QSignalBlocker blok(TabStrip1);
        TabStrip1->setCurrentIndex(zalozka);
    }
    ukazatZalozku(zalozka);
    box->selectAll();
    box->setFocus();
}

void frmMoznosti::cmdOK_Click()
{
    const VolbyMoznosti v = volby();
    // The first check that fails is said, and nothing is saved.
    if (const auto chyba = zkontrolovatVolby(v, zvukPouzitelny)) {
        ukazatChybu(*chyba);
        return;
    }
    // All or nothing, in one write. A store that could not be read at
    // start saves nothing this run (the user was told then); the options
    // still hold until the program ends.
    AppContext &a = app();
    // A failed write is reported, and the dialog stays open, only when the store was readable at
    // start. With an unreadable store the choices are still taken for this run.
    if (!ulozitVolby(*a.store, v) && !a.store->unreadable(kAppName)) {
        a.platform->MsgBox(zpravaMoznostiNeulozeny(a.store->lastError()), MsgIcon::Error, kPreruseni);
        return;
    }
    // The record takes the choices, and whoever shows or plays an option
    // takes it again: the stripes, colours and text size, the band below the
    // practice rows, the loss per error, the sounds.
    prevzitVolby(m_moznosti.Options, v);
    // Tells whoever shows or plays an option to take it again.
    m_moznosti.oznamitZmenu();
    accept();
}

void frmMoznosti::cmdStorno_Click()
{
    reject();
}

void frmMoznosti::ukazat(QWidget *parent, Moznosti &moznosti)
{
    // The window lives on the stack for the length of the modal exec and is destroyed when it
    // returns.
    frmMoznosti okno(moznosti, parent);
    vycentrovat(&okno, *app().platform);
    okno.exec();
}
