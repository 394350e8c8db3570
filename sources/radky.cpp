#include "radky.h"

namespace {

// Every line end as CR LF: a file written with bare LF (or bare CR) reads
// like one written with CR LF, and no character after a bare CR is skipped.
QString sjednotitKonceRadku(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 32);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r')) {
            out += QLatin1String("\r\n");
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            out += QLatin1String("\r\n");
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

QStringList radkyPisemnosti(const QString &text)
{
    // A cut comes at the first space this many characters after the start;
    // a file line shorter than kKratky characters always stays whole.
    constexpr qsizetype kRez = 70;
    constexpr qsizetype kKratky = 75;

    const QString T = sjednotitKonceRadku(text.normalized(QString::NormalizationForm_C));
    const qsizetype L = T.size();
    QStringList radky;
    qsizetype start = 0; // from 0 here
    while (start < L) {
        const qsizetype cr = T.indexOf(QLatin1Char('\r'), start);
        if (cr == start) {
            // An empty file line: nothing to type.
            start = cr + 2;
            continue;
        }
        const qsizetype sp = start + kRez < L ? T.indexOf(QLatin1Char(' '), start + kRez) : -1;
        qsizetype konec; // the line's last character
        if (cr >= 0 && (cr - start < kKratky || sp < 0 || cr < sp))
            konec = cr;
        else if (sp >= 0)
            konec = sp;
        else
            konec = L - 1;
        radky << T.mid(start, konec - start + 1);
        start = konec == cr ? cr + 2 : konec + 1;
    }
    return radky;
}
