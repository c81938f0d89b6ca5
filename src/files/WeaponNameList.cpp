/*
 * Builds the weapon name list text from a weapons table and writes the list for gWeapons to a
 * file.
 */
#include "files/WeaponNameList.h"

#include "common/TextHelpers.h"
#include "common/Win1252.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

namespace {
QString quoted(const QString& text) {
    QString doubled = text;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}
}  // namespace

QByteArray WeaponNameListText(const std::vector<WeaponRecord>& table) {
    QString text;
    for (const WeaponRecord& record : table) {
        // Unnamed records produce no line at all, so the list can have fewer lines than the table
        // has records.
        if (record.name.isEmpty()) continue;
        // Every tech base other than TechInnerSphere is written as CLAN.
        const QString tech =
            record.techbase == TechInnerSphere ? QStringLiteral("IS") : QStringLiteral("CLAN");
        text += quoted(tech) + QLatin1Char(',') + quoted(record.name) + QLatin1Char(',') +
                quoted(record.muxname) + QStringLiteral("\r\n");
    }
    // The text is converted once, as a whole, after every line has been joined.
    return ToWin1252(text);
}

bool WriteWeaponNameList(const QString& path, QString* error) {
    const QByteArray contents = WeaponNameListText(gWeapons);
    return SaveWholeFile(path, contents, error);
}
