#pragma once
// The manual: HTML pages in the program folder's "napoveda" (UTF-8, pictures
// beside them), read as the help window shows them and searched without regard
// to case and diacritics. No widgets: the window and the tests use the same
// functions.
//
// The contents are the pages that "index.html" links to, in the order of its
// links, after the index itself; a page's title is its <title>.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The manual's folder below the program folder, spelt as it is on disk.
QString slozkaNapovedy(const QString &slozkaProgramu);
inline const QString kUvodniStranka = QStringLiteral("index.html");

// A file of the manual named relative to its folder ("testy.html",
// "obrazky/vysledek.png"): a regular file under the text cap, never outside
// the folder. Nothing, with the reason in words for the learner ("soubor
// chybí"), when it cannot be read.
std::optional<QByteArray> nacistSouborNapovedy(const QString &slozka, const QString &relativni,
                                               QString *duvod = nullptr);
// The file a name relative to the folder stands for, or "" when it would lie
// outside the folder.
QString cestaVNapovede(const QString &slozka, const QString &relativni);

// What a page says: its <title>, its text without tags (entities decoded,
// white space collapsed), and the targets of its links and pictures (href and
// src) in document order.
QString titulekStranky(const QString &html);
QString textStranky(const QString &html);
QStringList odkazyStranky(const QString &html);

// Lower case without diacritics: "Čisté úhozy" -> "ciste uhozy".
QString bezDiakritiky(const QString &text);

struct StrankaNapovedy {
    QString soubor;  // relative to the folder
    QString titulek; // the <title>, the file name when it has none
    QString text;    // for the search: title and text, lower case without diacritics
};

struct Prirucka {
    QString slozka;
    // The contents: the index first, then what it links to.
    QList<StrankaNapovedy> obsah;
    // Every readable page of the folder, the contents' pages first.
    QList<StrankaNapovedy> stranky;
};

// Reads the manual of a folder. Nothing, with the message for the learner,
// when the folder or its index cannot be read; a chapter page that cannot be
// read is left out of the search and says why when it is opened.
std::optional<Prirucka> nacistPrirucku(const QString &slozka, QString *zprava = nullptr);

// The pages that hold every word of `dotaz` (whole or as the start of a
// longer one, "chyb" finds "chyby"), without regard to case and diacritics,
// the most hits first, otherwise in the contents' order; indexes into
// `stranky`. An empty question finds nothing.
QList<int> hledatVNapovede(const QList<StrankaNapovedy> &stranky, const QString &dotaz);
// The words of a question, as the search takes them.
QStringList slovaDotazu(const QString &dotaz);

// The messages: the whole manual cannot be opened; one page cannot.
QString zpravaNapovedaChybi(const QString &slozka, const QString &duvod);
QString zpravaStrankaChybi(const QString &soubor, const QString &duvod);
