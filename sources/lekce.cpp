/*
 * Supplies the lesson chooser's captions, builds the file paths of lessons and practice texts, and
 * reads such a file into display lines. A caller takes a caption from seznamLekci as the popisek
 * of cestaLekce, or a practice name for cestaProcvicovani, and hands the path with an Fso to
 * nacistRadkyPisemnosti. When that gives nothing, zpravaNelzeZahajit words the refusal. None of
 * the functions keeps state.
 */
#include "lekce.h"

#include "platform/fso.h"
#include "sources/radky.h"

QStringList seznamLekci()
{
    // A caption's position is its place in the chooser: 0 the introduction, n the nth lesson,
    // matching the number each caption starts with. A caption is also the file name stem
    // cestaLekce builds, so changing one changes the file looked for.
    return QStringList{
        QStringLiteral("Úvod - než začnete psát"),
        QStringLiteral("01 lekce D F J K"),
        QStringLiteral("02 lekce ů A"),
        QStringLiteral("03 lekce L S"),
        QStringLiteral("04 lekce U R"),
        QStringLiteral("05 lekce I čárka"),
        QStringLiteral("06 lekce P Q"),
        QStringLiteral("07 lekce opakování"),
        QStringLiteral("08 lekce H G"),
        QStringLiteral("09 lekce E"),
        QStringLiteral("10 lekce O W"),
        QStringLiteral("11 lekce opakování"),
        QStringLiteral("12 lekce Z"),
        QStringLiteral("13 lekce T"),
        QStringLiteral("14 lekce ú"),
        QStringLiteral("15 lekce opakování"),
        QStringLiteral("16 lekce M"),
        QStringLiteral("17 lekce SHIFT"),
        QStringLiteral("18 lekce tečka"),
        QStringLiteral("19 lekce V"),
        QStringLiteral("20 lekce velká písmena"),
        QStringLiteral("21 lekce opakování"),
        QStringLiteral("22 lekce Y pomlcka"),
        QStringLiteral("23 lekce C"),
        QStringLiteral("24 lekce opakování"),
        QStringLiteral("25 lekce N"),
        QStringLiteral("26 lekce B"),
        QStringLiteral("27 lekce X přeřaďovač"),
        QStringLiteral("28 lekce opakování"),
        QStringLiteral("29 lekce opakování"),
        QStringLiteral("30 lekce zvýšení přesnosti"),
        QStringLiteral("31 lekce í"),
        QStringLiteral("32 lekce č"),
        QStringLiteral("33 lekce opakování"),
        QStringLiteral("34 lekce á"),
        QStringLiteral("35 lekce opakování"),
        QStringLiteral("36 lekce ř"),
        QStringLiteral("37 lekce opakování"),
        QStringLiteral("38 lekce é"),
        QStringLiteral("39 lekce š"),
        QStringLiteral("40 lekce opakování"),
        QStringLiteral("41 lekce opakování"),
        QStringLiteral("42 lekce ě"),
        QStringLiteral("43 lekce ý"),
        QStringLiteral("44 lekce opakování"),
        QStringLiteral("45 lekce ž"),
        QStringLiteral("46 lekce opakování"),
        QStringLiteral("47 lekce malá písmena s háčkem"),
        QStringLiteral("48 lekce opakování"),
        QStringLiteral("49 lekce velká písmena s háčkem"),
        QStringLiteral("50 lekce písmena s čárkou"),
        QStringLiteral("51 lekce opakování"),
        QStringLiteral("52 lekce otazník vykřičník"),
        QStringLiteral("53 lekce dvojtečka"),
        QStringLiteral("54 lekce závorky"),
        QStringLiteral("55 lekce opakování"),
        QStringLiteral("56 lekce uvozovky"),
        QStringLiteral("57 lekce 5 8 §"),
        QStringLiteral("58 lekce 4 9 %"),
        QStringLiteral("59 lekce 3 0"),
        QStringLiteral("60 lekce 1 plus rovná se"),
        QStringLiteral("61 lekce 6 7"),
        QStringLiteral("62 lekce 2"),
    };
}

QString cestaLekce(const QString &slozkaProgramu, const QString &popisek)
{
    // The separators are written as literal backslashes and nothing is checked or trimmed. For
    // example, folder "C:\X" and caption "01 lekce D F J K" give "C:\X\lekce\01 lekce D F J
    // K.vyu".
    return slozkaProgramu + QStringLiteral("\\lekce\\") + popisek + QStringLiteral(".vyu");
}

QString cestaProcvicovani(const QString &slozkaProgramu, const QString &nazev)
{
    // Same shape as cestaLekce but under "Procvicovani"; `nazev` is taken without its extension,
    // which is appended here.
    return slozkaProgramu + QStringLiteral("\\Procvicovani\\") + nazev + QStringLiteral(".vyu");
}

std::optional<QStringList> nacistRadkyPisemnosti(Fso &fso, const QString &cesta)
{
    const std::optional<QString> text = fso.readAllText(cesta);
    // A missing or unreadable file gives no text from readAllText, and that is passed on as no
    // result.
    if (!text)
        return std::nullopt;
    QStringList radky = radkyPisemnosti(*text);
    // A file with only empty lines, or nothing at all, cuts into no display lines and fails like a
    // missing file, so a text with nothing to type is never started.
    if (radky.isEmpty())
        return std::nullopt;
    return radky;
}

QString zpravaNelzeZahajit(const QString &nazev)
{
    // One message covers all three failures, since nacistRadkyPisemnosti returns no reason; the
    // name goes in place of %1 between the Czech quotation marks.
    return QStringLiteral("Písemnost „%1“ nelze zahájit: její soubor chybí, nelze jej přečíst nebo je prázdný.")
        .arg(nazev);
}
