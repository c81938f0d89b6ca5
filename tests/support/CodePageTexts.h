#pragma once
// Texts for the 8-bit code page of the files and for the text boxes that keep a file's text
// within it: kept whole (plain ASCII, Latin-1, the code page's own extra characters), or
// with the characters it lacks left out (Greek, CJK, an emoji written as a surrogate pair, a
// tick mark). No kept text starts or ends with a blank, so that a fixed-width file text
// (blank padded, read back trimmed) comes back the same too.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

struct CodePageText {
    QString text;
    QString kept;         // what a guarded box keeps of it, typed or pasted
    QStringList refused;  // the characters left out, each once, in the order they appear
    QString note;         // how the note shown after a paste names them ("" when none)
    QByteArray written;   // the bytes a file writer makes of the whole text (its last resort)
};

// The reason every note gives after naming the characters.
inline const QString kCodePageNoteReason = QStringLiteral(
    " left out: the program's files hold only Western European characters (code page Windows-1252).");

inline const std::vector<CodePageText>& CodePageTexts() {
    static const std::vector<CodePageText> texts = {
        {QStringLiteral("Plain ASCII 123: Skitra SKT-1V"),
         QStringLiteral("Plain ASCII 123: Skitra SKT-1V"),
         {},
         {},
         QByteArray("Plain ASCII 123: Skitra SKT-1V")},
        {QStringLiteral("Müller Å ñ"),
         QStringLiteral("Müller Å ñ"),
         {},
         {},
         QByteArray("M\xFCller \xC5 \xF1")},
        {QStringLiteral("“Quoted” ‘single’ € ‚ … — – • ™ Š œ Ÿ"),
         QStringLiteral("“Quoted” ‘single’ € ‚ … — – • ™ Š œ Ÿ"),
         {},
         {},
         QByteArray("\x93Quoted\x94 \x91single\x92 \x80 \x82 \x85 \x97 \x96 \x95 \x99 \x8A \x9C \x9F")},
        {QStringLiteral("Ωmega"),
         QStringLiteral("mega"),
         {QStringLiteral("Ω")},
         QStringLiteral("“Ω” was"),
         QByteArray("?mega")},
        {QStringLiteral("日本"),
         QString(),
         {QStringLiteral("日"), QStringLiteral("本")},
         QStringLiteral("“日” and “本” were"),
         QByteArray("??")},
        {QStringLiteral("Smile 🙂 now"),
         QStringLiteral("Smile  now"),
         {QStringLiteral("🙂")},
         QStringLiteral("“🙂” was"),
         QByteArray("Smile ?? now")},
        {QStringLiteral("Tick ✓ box"),
         QStringLiteral("Tick  box"),
         {QStringLiteral("✓")},
         QStringLiteral("“✓” was"),
         QByteArray("Tick ? box")},
        {QStringLiteral("Ωmega “Müller” 日本 €5 🙂 Ω!"),
         QStringLiteral("mega “Müller”  €5  !"),
         {QStringLiteral("Ω"), QStringLiteral("日"), QStringLiteral("本"), QStringLiteral("🙂")},
         QStringLiteral("“Ω”, “日”, “本” and “🙂” were"),
         QByteArray("?mega \x93M\xFCller\x94 ?? \x80"
                    "5 ?? ?!")},
    };
    return texts;
}
