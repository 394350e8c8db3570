#include "frmvysledek.h"

#include "app/context.h"
#include "evaluation/frmvyhodnoceni.h"
#include "evaluation/historie.h"
#include "evaluation/normy.h"
#include "evaluation/tisk.h"
#include "evaluation/ulozeni.h"
#include "evaluation/vypocet.h"
#include "identities/identity.h"
#include "platform/fso.h"
#include "platform/okna.h"
#include "platform/ovladace.h"
#include "platform/platform.h"
#include "platform/polohy.h"
#include "platform/store.h"
#include "platform/twips.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace {

constexpr int kSirka = 3750;
constexpr int kVyska = 3090;
// Below the prescribed part: the print buttons, as far below its buttons as
// the window's edge was; the note and the identity button follow them.
constexpr int kRadaTisku = 3000;
constexpr int kVyskaSTiskem = kRadaTisku + 375 + kVyska - 2895;
// The result captions end where the separator lines end.
constexpr int kPravyOkraj = 3615;
constexpr int kSirkaDalsiLekce = 1215;

QLabel *hodnota(QWidget *parent, const QString &name, int left, int top)
{
    QLabel *l = popisek(parent, name, QString(), left, top, kPravyOkraj - left);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

} // namespace

frmVysledek::frmVysledek(QWidget *rodic, KonecTestu &konec, AppContext &sluzby, const QString &identita)
    : QDialog(rodic)
    , m_konec(konec)
    , m_sluzby(sluzby)
    , m_identita(identita)
{
    setObjectName(QStringLiteral("frmVysledek"));
    setWindowTitle(QStringLiteral("Vyhodnocení"));
    pripravitDialog(this, kSirka, kVyskaSTiskem);

    // Each caption reaches to its result; the results are right-aligned and
    // transparent, so a wide caption still shows whole beneath a short number.
    Label1 = popisek(this, QStringLiteral("Label1"), QStringLiteral("Hrubé úhozy:"), 240, 120, 1920);
    lblHrubeUhozy = hodnota(this, QStringLiteral("lblHrubeUhozy"), 2160, 120);
    Label2 = popisek(this, QStringLiteral("Label2"), QStringLiteral("Počet chyb:"), 240, 480, 1920);
    lblPocetChyb = hodnota(this, QStringLiteral("lblPocetChyb"), 2160, 480);
    label10 = popisek(this, QStringLiteral("label10"), QStringLiteral("Doba testu:"), 240, 840, 1800);
    lblDobaTestu = hodnota(this, QStringLiteral("lblDobaTestu"), 2040, 840);
    Label5 = dvojitaCara(this, QStringLiteral("Label5"), 240, 1200, 3375);
    Label3 = popisek(this, QStringLiteral("Label3"), QStringLiteral("Čisté úhozy:"), 240, 1320, 1920);
    lblCisteUhozy = hodnota(this, QStringLiteral("lblCisteUhozy"), 2160, 1320);
    label7 = popisek(this, QStringLiteral("label7"), QStringLiteral("Čisté úhozy za minutu:"), 240, 1680, 2040);
    lblCisteUhozyMin = hodnota(this, QStringLiteral("lblCisteUhozyMin"), 2280, 1680);
    Label4 = popisek(this, QStringLiteral("Label4"), QStringLiteral("Procento chyb:"), 240, 2040, 2040);
    lblProcentoChyb = hodnota(this, QStringLiteral("lblProcentoChyb"), 2280, 2040);
    Label6 = dvojitaCara(this, QStringLiteral("Label6"), 240, 2355, 3375);
    for (QLabel *l : {Label1, Label2, label10, Label3, label7, Label4}) {
        // A caption wider than its place on this platform's font grows to the right.
        const int potreba = l->fontMetrics().horizontalAdvance(l->text()) + 2;
        if (potreba > l->width())
            l->resize(potreba, l->height());
        l->lower();
    }

    cmdUloz = tlacitko(this, QStringLiteral("cmdUloz"), QStringLiteral("&Uložit"), 240, 2520, 1215);
    cmdOK = tlacitko(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), 1680, 2520, 855);
    cmdPodrobne = tlacitko(this, QStringLiteral("cmdPodrobne"), QStringLiteral("&Podrobně"), 2640, 2520, 975);
    // OK is the default button and, unlike the others, stays auto-default as
    // a dialog's buttons are.
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdUloz, &QPushButton::clicked, this, [this] { cmdUloz_Click(); });
    connect(cmdPodrobne, &QPushButton::clicked, this, [this] { cmdPodrobne_Click(); });

    // The main window's shortcut for "Uložit jako..." cannot reach it while
    // this window is up, which is the only time the entry is enabled.
    auto *ulozitJako = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    connect(ulozitJako, &QShortcut::activated, this, [this] {
        if (m_nacteno && m_test && m_konec.lzeUlozitJako())
            UlozitJako(*m_test, *m_sluzby.fso, *m_sluzby.platform);
    });

    cmdTisk = tlacitko(this, QStringLiteral("cmdTisk"), QStringLiteral("Tisk..."), 240, kRadaTisku, 1215);
    cmdUlozitPdf = tlacitko(this, QStringLiteral("cmdUlozitPdf"), QStringLiteral("Uložit jako PDF..."), 1560,
                            kRadaTisku, kPravyOkraj - 1560);
    connect(cmdTisk, &QPushButton::clicked, this, [this] { cmdTisk_Click(); });
    connect(cmdUlozitPdf, &QPushButton::clicked, this, [this] { cmdUlozitPdf_Click(); });

    lblPoznamka = popisek(this, QStringLiteral("lblPoznamka"), QString(), 240, kVyskaSTiskem - 60, kPravyOkraj - 240);
    lblPoznamka->setWordWrap(true);
    lblPoznamka->hide();
    cmdVytvoritIdentitu = tlacitko(this, QStringLiteral("cmdVytvoritIdentitu"), QStringLiteral("Vytvořit identitu..."),
                                   240, kVyskaSTiskem, 2055);
    cmdVytvoritIdentitu->hide();
    connect(cmdVytvoritIdentitu, &QPushButton::clicked, this, [this] { cmdVytvoritIdentitu_Click(); });
    cmdDalsiLekce = tlacitko(this, QStringLiteral("cmdDalsiLekce"), QStringLiteral("&Další lekce"),
                             kPravyOkraj - kSirkaDalsiLekce, kVyskaSTiskem, kSirkaDalsiLekce);
    cmdDalsiLekce->hide();
    connect(cmdDalsiLekce, &QPushButton::clicked, this, [this] { cmdDalsiLekce_Click(); });

    // Keys pressed right after the window appears reach none of its controls.
    installEventFilter(this);
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);

    povolitTlacitka(false);
}

bool frmVysledek::eventFilter(QObject *objekt, QEvent *udalost)
{
    const QEvent::Type typ = udalost->type();
    if ((typ == QEvent::KeyPress || typ == QEvent::KeyRelease || typ == QEvent::ShortcutOverride)
        && m_sluzby.platform->MonotonicMs() < m_strazDo) {
        // An accepted override keeps the mnemonics and shortcuts from firing;
        // the key press that follows is dropped here.
        udalost->accept();
        return true;
    }
    return QDialog::eventFilter(objekt, udalost);
}

void frmVysledek::povolitTlacitka(bool povolit)
{
    cmdUloz->setEnabled(povolit);
    cmdOK->setEnabled(povolit);
    cmdPodrobne->setEnabled(povolit);
    cmdTisk->setEnabled(povolit);
    cmdUlozitPdf->setEnabled(povolit);
    cmdDalsiLekce->setEnabled(povolit);
}

void frmVysledek::Form_Load()
{
    Platform &p = *m_sluzby.platform;
    m_nacteno = false;
    povolitTlacitka(false);

    setWindowTitle(QStringLiteral("Vyhodnocení") + QStringLiteral("- ") + m_konec.nazevTestu());
    m_konec.klidDispleju();
    // Nothing typed from here on counts; the evaluation lets window events
    // run now and then, as a long comparison takes a while.
    p.DoEvents();
    vycentrovat(this, p);
    m_test = m_konec.vyhodnotitTest(datumTestu(p.DateText(), p.TimeText()), [&p] { p.DoEvents(); });
    const HotovyTest &t = *m_test;
    const TPopisky popisky = popiskyVysledku(t.vysledky);
    lblHrubeUhozy->setText(popisky.hrubeUhozy);
    lblDobaTestu->setText(popisky.dobaTestu);
    lblCisteUhozy->setText(popisky.cisteUhozy);
    lblCisteUhozyMin->setText(popisky.cisteUhozyMin);
    lblProcentoChyb->setText(popisky.procentoChyb);
    lblPocetChyb->setText(textCisla(t.stav.pocetChyb));

    // The history record, under any identity but the main one.
    m_historieSelhala = !zapsatHistorii();
    m_konec.poVyhodnoceni(t);
    ukazatPoznamku();

    m_nacteno = true;
    povolitTlacitka(true);
    cmdOK->setFocus();
}

bool frmVysledek::zapsatHistorii()
{
    if (!m_test || jeHlavni(m_identita))
        return true;
    Platform &p = *m_sluzby.platform;
    QString chyba;
    const UlozisteIdentit identity(*m_sluzby.store, *m_sluzby.fso);
    const QString datum = p.DateText();
    const QString cas = p.TimeText();
    if (!PripsatZaznam(*m_sluzby.fso, identity.SouborIdentity(m_identita), m_test->zaznamHistorie(datum, cas),
                       Links::Refuse, &chyba, ChybejiciSoubor::Selhat))
        return false;
    // What is derived from the record follows it, never precedes it.
    m_varovaniPoZapisu = m_konec.zapsanoDoHistorie(m_identita, *m_test, datum, cas);
    return true;
}

void frmVysledek::ukazatVarovaniPoZapisu()
{
    if (m_varovaniPoZapisu.isEmpty())
        return;
    const QString text = m_varovaniPoZapisu;
    m_varovaniPoZapisu.clear();
    m_sluzby.platform->MsgBox(text, MsgIcon::Warning, QStringLiteral("Přerušení"));
}

void frmVysledek::ukazatPoznamku()
{
    QStringList vety;
    // A free-copying test as long as an exam norm's copy: its verdict under
    // that norm, beside the prescribed figures (which do not change).
    const QStringList verdikty = m_test ? m_test->verdikty() : QStringList();
    // A mock exam says how often it was corrected, and when it did not run
    // its norm's whole time.
    if (m_test && m_test->stav.rezim == Rezim::Cviceni) {
        if (const std::optional<PopisNormy> zkouska = normaPodleKlice(m_test->stav.norma)) {
            if (dobaTestuSekund(m_test->stav.TestParameters) != qint32(zkouska->minut) * 60)
                vety.append(QStringLiteral("Zkouška neběžela celou dobu normy (%1 minut).").arg(zkouska->minut));
            vety.append(QStringLiteral("Opravy během zkoušky: %1.").arg(m_test->uhozy.pocetOprav()));
        }
    }
    if (m_test && m_test->konecNecinnosti > 0)
        vety.append(QStringLiteral("Ukončeno po %1 s nečinnosti.").arg(m_test->konecNecinnosti));
    const bool hlavni = jeHlavni(m_identita);
    if (hlavni)
        vety.append(QStringLiteral("Test se nezaznamenává: pod hlavní identitou „Hlavni“ se historie nevede. "
                                   "Chcete-li své výsledky sledovat, vytvořte si identitu."));
    // The verdicts a line each, then the sentences.
    QStringList casti = verdikty;
    if (!vety.isEmpty())
        casti.append(vety.join(QLatin1Char(' ')));
    lblPoznamka->setText(casti.join(QLatin1Char('\n')));
    lblPoznamka->setVisible(!casti.isEmpty());
    cmdVytvoritIdentitu->setVisible(hlavni);
    // A lesson's practice offers the lesson after it.
    m_dalsiLekce = m_test && m_test->vyuka() ? m_konec.dalsiLekce() : QString();
    cmdDalsiLekce->setVisible(!m_dalsiLekce.isEmpty());
    if (!m_dalsiLekce.isEmpty())
        cmdDalsiLekce->setToolTip(m_dalsiLekce);
    // The window grows by what the note needs, under the print buttons.
    int vyska = kVyskaSTiskem;
    if (!casti.isEmpty()) {
        const int sirka = lblPoznamka->width();
        const int px = lblPoznamka->heightForWidth(sirka);
        lblPoznamka->resize(sirka, px);
        vyska += pxToTwips(px) + 60;
    }
    // The two buttons below share a row: the identity's on the left, the
    // next lesson's on the right.
    if (hlavni || !m_dalsiLekce.isEmpty()) {
        cmdVytvoritIdentitu->move(cmdVytvoritIdentitu->x(), twipsToPx(vyska - 60));
        cmdDalsiLekce->move(cmdDalsiLekce->x(), twipsToPx(vyska - 60));
        vyska += 495;
    }
    if (vyska != kVyskaSTiskem) {
        setFixedSize(twipsSize(kSirka, vyska));
        vycentrovat(this, *m_sluzby.platform);
    }
}

void frmVysledek::cmdVytvoritIdentitu_Click()
{
    if (!m_nacteno || m_zavreno || !jeHlavni(m_identita))
        return;
    const QString nova = m_konec.vytvoritIdentitu();
    if (nova.isEmpty() || jeHlavni(nova))
        return;
    // The test just shown goes into the new identity's history.
    m_identita = nova;
    cmdVytvoritIdentitu->hide();
    if (!zapsatHistorii()) {
        m_historieSelhala = true;
        lblPoznamka->setText(QString());
        m_sluzby.platform->MsgBox(zpravaHistorieNezapsana(m_identita), MsgIcon::Warning, QStringLiteral("Přerušení"));
        return;
    }
    // The verdict lines stay; the sentences below them give way.
    const QString dosud = lblPoznamka->text();
    const qsizetype konecVerdiktu = dosud.lastIndexOf(QLatin1Char('\n'));
    lblPoznamka->setText((konecVerdiktu >= 0 ? dosud.left(konecVerdiktu + 1) : QString())
                         + QStringLiteral("Test je zaznamenán v historii identity „%1“.").arg(m_identita));
    cmdOK->setFocus();
    ukazatVarovaniPoZapisu();
}

void frmVysledek::cmdDalsiLekce_Click()
{
    if (!m_nacteno || m_zavreno || m_dalsiLekce.isEmpty())
        return;
    const QString lekce = m_dalsiLekce;
    // The window closes as it does for OK; the next lesson starts on the
    // reset test.
    if (m_test && m_test->vyuka())
        m_konec.obnovitRadky(true);
    zavrit();
    m_konec.zahajitLekci(lekce);
}

void frmVysledek::otevrit()
{
    vycentrovat(this, *m_sluzby.platform);
    // Shown before it loads, so that the main window takes no input while the
    // load lets events run; the keys of the next moment are the learner's
    // typing still, not an answer.
    m_strazDo = m_sluzby.platform->MonotonicMs() + kStrazKlavesMs;
    show();
    Form_Load();
    if (m_historieSelhala)
        m_sluzby.platform->MsgBox(zpravaHistorieNezapsana(m_identita), MsgIcon::Warning, QStringLiteral("Přerušení"));
    ukazatVarovaniPoZapisu();
}

void frmVysledek::ukazat(QWidget *rodic, KonecTestu &konec, AppContext &sluzby, const QString &identita)
{
    frmVysledek dlg(rodic, konec, sluzby, identita);
    dlg.otevrit();
    if (!dlg.m_zavreno)
        dlg.exec();
}

void frmVysledek::zavrit()
{
    if (m_zavreno)
        return;
    m_zavreno = true;
    if (m_test && m_test->vyuka())
        m_konec.obnovitRadky(false);
    done(QDialog::Accepted);
    m_konec.poZavreni();
}

void frmVysledek::cmdOK_Click()
{
    if (!m_nacteno || m_zavreno)
        return;
    if (m_test && m_test->vyuka())
        m_konec.obnovitRadky(true);
    zavrit();
}

void frmVysledek::cmdUloz_Click()
{
    if (!m_nacteno || m_zavreno)
        return;
    const QString soubor = vybratSouborTestu(*m_sluzby.fso, *m_sluzby.platform);
    if (soubor.isEmpty())
        return;
    // A test that could not be saved stays on screen to be saved elsewhere.
    if (!m_test || !Uloz(*m_test, soubor, *m_sluzby.fso, *m_sluzby.platform))
        return;
    zavrit();
}

void frmVysledek::cmdPodrobne_Click()
{
    if (!m_nacteno || m_zavreno)
        return;
    if (m_test)
        frmVyhodnoceni::ukazat(this, *m_test, *m_sluzby.platform,
                               [this](QWidget *rodic) { return m_konec.stranaKlavesnice(*m_test, rodic); });
}

void frmVysledek::cmdTisk_Click()
{
    if (!m_nacteno || m_zavreno || !m_test)
        return;
    tisknoutVysledek(this, dokumentTestu(*m_test, m_identita), *m_sluzby.platform);
}

void frmVysledek::cmdUlozitPdf_Click()
{
    if (!m_nacteno || m_zavreno || !m_test)
        return;
    ulozitVysledekPdf(dokumentTestu(*m_test, m_identita), *m_sluzby.platform);
}

void frmVysledek::reject()
{
    // During the load the window cannot be closed: it is still evaluating.
    if (!m_nacteno)
        return;
    zavrit();
}

void frmVysledek::keyPressEvent(QKeyEvent *event)
{
    // Esc is the OK button's key.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdOK_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}
