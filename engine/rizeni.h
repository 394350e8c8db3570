#pragma once
// What the windows that set up a test may ask of the main window: the test
// being set up, and the named operations that start it. The main window
// implements it; the shell hands it to the test sources, which never see the
// main window itself.

#include "app/moznosti.h"
#include "app/promenne.h"

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

class RizeniTestu {
public:
    virtual ~RizeniTestu() = default;

    // The test being set up: what the sources fill in before a start.
    virtual PripravaTestu &priprava() = 0;
    // The options the set-up starts from (the loss per error, the limits).
    virtual const TOptions &moznosti() const = 0;
    // A test (its clock) is running.
    virtual bool testBezi() const = 0;
    // The reset before a test is set up.
    virtual void Vymazat() = 0;
    // The catalogue's "OK" on the exercise `jmeno`: the text read, the test
    // prepared, `katalog` (may be null) closed, the focus in the typing box
    // and the instruction message. False, with nothing changed, when the text
    // cannot be read.
    virtual bool spustitCviceni(const QString &jmeno, QWidget *katalog) = 0;
    // A mock exam on the exercise `jmeno`: the set-up holds its norm, title,
    // length and loss per error; `okno` (may be null) is closed. False, with
    // nothing changed, when the text cannot be read.
    virtual bool spustitZkousku(const QString &jmeno, QWidget *okno) = 0;
    // A test from the file `zdrojTestu` (a full path) of the set-up, titled
    // `nazevTestu`; `okno` (may be null) is closed. False when the file
    // cannot be read.
    virtual bool spustitZeSouboru(QWidget *okno) = 0;
    // Line-by-line practice of `radky` under the title `nazev`.
    virtual void zahajitVyuku(const QString &nazev, const QStringList &radky) = 0;
    // Nothing can be typed until the next test is set up.
    virtual void zakazatPsani() = 0;
    // The dictaphone panel on the recording just opened on the wave-audio
    // device; with a transcript the attempt is a scored test.
    virtual void otevritDiktafon(const QString &nazev, const std::optional<QString> &prepis) = 0;
};
