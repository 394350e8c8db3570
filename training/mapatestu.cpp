/*
 * Builds the keyboard page of one test. It sums the test's keystrokes into per-key counts once,
 * then paints a MapaKlaves with them by error rate or by speed, as chosen with two radio buttons.
 * When the summary is empty, the buttons and the map are hidden and only an explanatory label is
 * shown. Switching the measure recomputes the map's values from the stored counts and the target
 * speed, without going back to the keystrokes.
 */
#include "mapatestu.h"

#include "keyboard/mapaklaves.h"
#include "training/statistikauhozu.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

MapaTestu::MapaTestu(const QList<UlozenyUhoz> &uhozy, double cil, QWidget *parent)
    : QWidget(parent)
    , m_klavesy(souhrnUhozu(uhozy).klavesy)
    , m_cil(cil)
{
    setObjectName(QStringLiteral("picKlavesnice"));
    optChybovostTestu = new QRadioButton(QStringLiteral("Chybovost"), this);
    optChybovostTestu->setObjectName(QStringLiteral("optChybovostTestu"));
    optChybovostTestu->setChecked(true);
    optRychlostTestu = new QRadioButton(QStringLiteral("Rychlost"), this);
    optRychlostTestu->setObjectName(QStringLiteral("optRychlostTestu"));
    // The group makes the two buttons exclusive, so checking one unchecks the other.
    auto *skupina = new QButtonGroup(this);
    skupina->addButton(optChybovostTestu);
    skupina->addButton(optRychlostTestu);
    // One handler on the speed button is enough, because every switch toggles it: on means speed,
    // and off means the error-rate button was chosen.
    connect(optRychlostTestu, &QRadioButton::toggled, this,
            [this](bool on) { zvolitMeritko(on ? MeritkoMapy::Rychlost : MeritkoMapy::Chybovost); });
    mapaTestu = new MapaKlaves(this);
    mapaTestu->setObjectName(QStringLiteral("mapaTestu"));
    lblBezUhozu = new QLabel(QStringLiteral("Tento test nemá záznam úhozů: byl napsán dřív, než je program začal "
                                            "zaznamenávat, nebo se v něm nenapsalo nic, co by se dalo přiřadit "
                                            "klávesám."),
                             this);
    lblBezUhozu->setObjectName(QStringLiteral("lblBezUhozu"));
    lblBezUhozu->setWordWrap(true);
    lblBezUhozu->setAlignment(Qt::AlignCenter);

    auto *volba = new QHBoxLayout;
    volba->addWidget(new QLabel(QStringLiteral("Barvy kláves:"), this));
    volba->addWidget(optChybovostTestu);
    volba->addWidget(optRychlostTestu);
    volba->addStretch();
    auto *rozlozeni = new QVBoxLayout(this);
    rozlozeni->setContentsMargins(0, 0, 0, 0);
    rozlozeni->addLayout(volba);
    // The map and the label share the same stretch; only one of them is ever visible.
    rozlozeni->addWidget(mapaTestu, 1);
    rozlozeni->addWidget(lblBezUhozu, 1);

    const bool data = !m_klavesy.isEmpty();
    for (QWidget *w : std::initializer_list<QWidget *>{optChybovostTestu, optRychlostTestu, mapaTestu})
        w->setVisible(data);
    // Item 0 of the row is the "Barvy kláves:" label, which is hidden together with the buttons.
    volba->itemAt(0)->widget()->setVisible(data);
    lblBezUhozu->setVisible(!data);
    // The map is filled even when it is hidden, so it starts on the error-rate measure that
    // matches the checked button.
    zvolitMeritko(MeritkoMapy::Chybovost);
}

void MapaTestu::zvolitMeritko(MeritkoMapy meritko)
{
    const auto [silna, slaba] = popiskyMeritka(meritko, m_cil);
    // No earlier period is passed, so predtim stays empty.
    mapaTestu->nastavit(hodnotyMapy(meritko, m_klavesy, m_cil), silna, slaba);
}
