// A small window for looking at the on-screen keyboard and the limit
// indicators by hand (not a test): a practice line, the keyboard panel with the
// indicators beside it, and a typing box whose keystrokes move the hint along.
// "ukazka_klavesnice [line]"; F2 starts the line again.

#include "app/context.h"
#include "keyboard/panelklavesnice.h"
#include "keyboard/panellimitu.h"
#include "app/promenne.h"
#include "platform/platform.h"
#include "platform/qt_platform.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

class Okno : public QWidget {
public:
    explicit Okno(const QString &radek)
        : m_radek(radek)
    {
        setWindowTitle(QStringLiteral("Klávesnice a limity"));
        auto *svisle = new QVBoxLayout(this);
        m_radekPopisek = new QLabel(this);
        QFont f(QStringLiteral("Liberation Mono"));
        f.setPointSize(14);
        f.setBold(true);
        m_radekPopisek->setFont(f);
        m_radekPopisek->setTextFormat(Qt::PlainText);
        svisle->addWidget(m_radekPopisek);
        m_pole = new QLineEdit(this);
        svisle->addWidget(m_pole);
        m_panel = new PanelKlavesnice(this);
        m_panel->setMinimumSize(1200, 420);
        m_limity = new PanelLimitu;
        m_panel->umistitBocni(m_limity, nullptr);
        svisle->addWidget(m_panel, 1);
        m_panel->sledovat(m_pole);
        m_pole->installEventFilter(this);
        // Each keystroke lands in the field, is passed on as one character and the field is
        // emptied at once; the clear fires textChanged again with empty text, which the guard
        // ignores, so no character is counted twice.
        connect(m_pole, &QLineEdit::textChanged, this, [this](const QString &t) {
            if (t.isEmpty())
                return;
            znak(t.back());
            m_pole->clear();
        });
        m_s.TestParameters.limitRychlosti = 160;
        m_s.TestParameters.limitChyb = 5;
        // The indicators pull their figures through this callback: each time it is called, it
        // reads the clock, the start time, the length typed and the error count from this window's
        // own m_s, not from the running program.
        m_limity->vstup = [this] {
            VstupLimitu v;
            v.cas = app().platform->casHodin();
            v.startHodin = m_s.TestParameters.startHodin;
            v.delka = m_s.zaznamVyuky.size();
            v.chyby = m_s.pocetChyb;
            v.limitRychlosti = m_s.TestParameters.limitRychlosti;
            v.limitChyb = m_s.TestParameters.limitChyb;
            v.viditelne = true;
            return v;
        };
        // The same reset as F2, so the window opens with the hint on the line's first character.
        znovu();
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // F2 is taken from the field and consumed, so it never counts as a typed character.
        if (o == m_pole && e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_F2) {
            znovu();
            return true;
        }
        return QWidget::eventFilter(o, e);
    }

private:
    // Stops the indicators and clears every counter before the hint is drawn again at position 0,
    // so the next keystroke starts the clock afresh in znak.
    void znovu()
    {
        m_limity->zastavit();
        m_limity->doKlidu();
        m_panel->zhasnout();
        m_napsano = 0;
        m_s.zaznamVyuky.clear();
        m_s.pocetChyb = 0;
        ukazat();
        m_panel->Klavesnice(m_radek, 0);
    }

    // Shows the line with a bar at the cursor: with m_napsano = 3 and the line "abcd", the label
    // reads "abc│d".
    void ukazat() { m_radekPopisek->setText(m_radek.left(m_napsano) + QStringLiteral("│") + m_radek.mid(m_napsano)); }

    // Typing past the end of the line is ignored. The first accepted character sets the start time
    // and starts the indicators. A wrong character counts as an error yet still moves the cursor
    // on.
    void znak(QChar c)
    {
        if (m_napsano >= m_radek.size())
            return;
        ModPromenne &s = m_s;
        if (!m_limity->bezi()) {
            s.TestParameters.startHodin = qRound(app().platform->Timer());
            m_limity->spustit();
        }
        if (c != m_radek.at(m_napsano))
            ++s.pocetChyb;
        s.zaznamVyuky += c;
        ++m_napsano;
        ukazat();
        m_panel->skrytZvyrazneni();
        m_panel->Klavesnice(m_radek, m_napsano);
    }

    ModPromenne m_s;
    QString m_radek;
    int m_napsano = 0;
    QLabel *m_radekPopisek;
    QLineEdit *m_pole;
    PanelKlavesnice *m_panel;
    PanelLimitu *m_limity;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication a(argc, argv);
    setPlatformFactory([]() -> std::unique_ptr<Platform> { return std::make_unique<QtPlatform>(); });
    resetApp();
    // Without an argument a fixed line is used, holding Czech capitals and small letters,
    // punctuation, digits and a percent sign.
    const QString radek = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                   : QString::fromUtf8("Žluťoučký Kůň úpěl Ďábelské Ódy, pak se napil: 100 % = dobře!");
    Okno o(radek);
    o.resize(1400, 560);
    o.show();
    return a.exec();
}
