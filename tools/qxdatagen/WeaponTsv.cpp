/*
 * Parses the tab-separated weapons table into WeaponRecord rows. A static list of Column entries
 * pairs each required header name with a setter, built from typed helpers for 16- and 32-bit
 * integers, 0/1 flags, finite doubles, Windows-1252 text, reserved zeros and '|'-separated lists.
 * ParseWeaponTsv takes the first kept line as the header and maps each column name to its file
 * position. It then runs every setter over each later row, in list order, and stops at the first
 * bad cell. Once all rows parse, CheckWeaponLinks checks the valid-ammunition indices against the
 * finished rows, and only after that is the caller's table replaced.
 */
#include "WeaponTsv.h"

#include <QHash>
#include <QStringList>
#include <cmath>
#include <functional>
#include <limits>

#include "common/Win1252.h"

namespace {
// One column: its name and how a cell is stored into the record. A setter returns an
// empty text on success, else what is wrong with the cell.
struct Column {
    const char* name;
    // A setter may store into the record before it reports a problem, as textCol does; this is
    // harmless because a row with any problem is never kept.
    std::function<QString(const QString&, WeaponRecord&)> set;
};

// Accepts only an exact decimal integer inside the inclusive range [lo, hi], and fills out only on
// success.
QString parseInt(const QString& cell, qint64 lo, qint64 hi, qint64& out, const char* kind) {
    bool ok = false;
    const qint64 v = cell.trimmed().toLongLong(&ok);
    // The trimmed-equals-original test rejects padded cells such as " 5", even though toLongLong
    // would convert them. The empty test rejects "".
    if (!ok || cell.trimmed() != cell || cell.isEmpty())
        return QStringLiteral("'%1' is not a %2").arg(cell, QString::fromLatin1(kind));
    if (v < lo || v > hi)
        return QStringLiteral("%1 is out of range for a %2").arg(cell, QString::fromLatin1(kind));
    out = v;
    return {};
}

// The range passed below is exactly qint16's, so the narrowing cast on success cannot wrap.
Column int16Col(const char* name, qint16 WeaponRecord::*m) {
    return {name, [m](const QString& c, WeaponRecord& w) {
                qint64 v = 0;
                QString e = parseInt(c, -32768, 32767, v, "16-bit integer");
                if (e.isEmpty()) w.*m = qint16(v);
                return e;
            }};
}

Column int32Col(const char* name, qint32 WeaponRecord::*m) {
    return {name, [m](const QString& c, WeaponRecord& w) {
                qint64 v = 0;
                QString e = parseInt(c, std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max(), v, "32-bit integer");
                if (e.isEmpty()) w.*m = qint32(v);
                return e;
            }};
}

// Only the exact texts "0" and "1" are flags. "true", "01" and " 1" are all rejected.
Column flagCol(const char* name, bool WeaponRecord::*m) {
    return {name, [m](const QString& c, WeaponRecord& w) {
                if (c != QLatin1String("0") && c != QLatin1String("1"))
                    return QStringLiteral("'%1' is not a flag (0 or 1)").arg(c);
                w.*m = c == QLatin1String("1");
                return QString();
            }};
}

Column doubleCol(const char* name, double WeaponRecord::*m) {
    return {name, [m](const QString& c, WeaponRecord& w) {
                bool ok = false;
                const double v = c.toDouble(&ok);
                // A cell with surrounding whitespace is refused, as are results that are not
                // finite, so infinities and NaN never reach a record.
                if (!ok || c.trimmed() != c || !std::isfinite(v))
                    return QStringLiteral("'%1' is not a number").arg(c);
                w.*m = v;
                return QString();
            }};
}

// Round-trips the text through the Windows-1252 conversion. Any character the code page cannot
// hold comes back changed, so the comparison fails.
QString checkCodePage(const QString& text) {
    if (FromWin1252(ToWin1252(text)) != text)
        return QStringLiteral("'%1' holds characters that cannot be stored").arg(text);
    return {};
}

Column textCol(const char* name, QString WeaponRecord::*m) {
    return {name, [m](const QString& c, WeaponRecord& w) {
                // Texts are capped at 0xFFFF (65535) characters. The member is stored first and
                // the code-page result decides whether the row survives.
                if (c.size() > 0xFFFF) return QStringLiteral("text too long");
                w.*m = c;
                return checkCodePage(c);
            }};
}

// The cell must be the literal "0", and the member is reset to a value-initialised Reserved8.
Column reservedCol(const char* name, Reserved8 WeaponRecord::*m) {
    return {name, [m](const QString& c, WeaponRecord& w) {
                if (c != QLatin1String("0"))
                    return QStringLiteral("reserved member must be 0, not '%1'").arg(c);
                w.*m = Reserved8{};
                return QString();
            }};
}

// Built once on first use. Setters run in this list's order whatever the file's column order is,
// and every entry must appear in the header.
const std::vector<Column>& columns() {
    static const std::vector<Column> cols = {
        flagCol("artemiscapable", &WeaponRecord::artemiscapable),
        int16Col("techlevel", &WeaponRecord::techlevel),
        flagCol("explosiveammo", &WeaponRecord::explosiveammo),
        int16Col("long", &WeaponRecord::long_),
        doubleCol("tonnage", &WeaponRecord::tonnage),
        int16Col("heat", &WeaponRecord::heat),
        int16Col("minimum", &WeaponRecord::minimum),
        flagCol("ultra", &WeaponRecord::ultra),
        flagCol("noloweractuators", &WeaponRecord::noloweractuators),
        int16Col("extreme", &WeaponRecord::extreme),
        {"manufacturers",
         [](const QString& c, WeaponRecord& w) {
             // Clearing first makes an empty cell yield an empty list. Otherwise the cell splits
             // on '|' and every piece must be non-empty, so "a||b" and "a|" both fail.
             w.manufacturers.clear();
             if (c.isEmpty()) return QString();
             const QStringList names = c.split(QLatin1Char('|'));
             w.manufacturers.resize(names.size());
             for (int i = 0; i < names.size(); ++i) {
                 if (names[i].isEmpty()) return QStringLiteral("empty manufacturer name in '%1'").arg(c);
                 const QString e = checkCodePage(names[i]);
                 if (!e.isEmpty()) return e;
                 w.manufacturers.items[i] = names[i];
             }
             return QString();
         }},
        textCol("rangetype", &WeaponRecord::rangetype),
        reservedCol("reserved1", &WeaponRecord::reserved1),
        int16Col("crits", &WeaponRecord::crits),
        int16Col("damage", &WeaponRecord::damage),
        int16Col("minimumrange", &WeaponRecord::minimumrange),
        int16Col("shortrange", &WeaponRecord::shortrange),
        int16Col("mediumrange", &WeaponRecord::mediumrange),
        int16Col("longrange", &WeaponRecord::longrange),
        int16Col("type", &WeaponRecord::type),
        flagCol("spreadablecrits", &WeaponRecord::spreadablecrits),
        int16Col("spreadtype", &WeaponRecord::spreadtype),
        int32Col("cost", &WeaponRecord::cost),
        doubleCol("bv", &WeaponRecord::bv),
        textCol("name", &WeaponRecord::name),
        textCol("muxname", &WeaponRecord::muxname),
        int16Col("shotsperton", &WeaponRecord::shotsperton),
        textCol("ammotypename", &WeaponRecord::ammotypename),
        int16Col("maxdamage", &WeaponRecord::maxdamage),
        {"validammo",
         [](const QString& c, WeaponRecord& w) {
             // Each '|'-separated part is a weapon index from 0 to 32767. Whether it names an
             // ammunition row is checked only after all rows are read, because a link may point at
             // a later row.
             w.validammo.clear();
             if (c.isEmpty()) return QString();
             const QStringList parts = c.split(QLatin1Char('|'));
             w.validammo.resize(parts.size());
             for (int i = 0; i < parts.size(); ++i) {
                 qint64 v = 0;
                 const QString e = parseInt(parts[i], 0, 32767, v, "weapon index");
                 if (!e.isEmpty()) return e;
                 w.validammo.items[i] = qint16(v);
             }
             return QString();
         }},
        flagCol("tclinkable", &WeaponRecord::tclinkable),
        flagCol("streak", &WeaponRecord::streak),
        flagCol("rac", &WeaponRecord::rac),
        reservedCol("reserved2", &WeaponRecord::reserved2),
        textCol("damagetype", &WeaponRecord::damagetype),
        {"reserved3",
         [](const QString& c, WeaponRecord& w) {
             // The reserved3 member is reset to a plain 0 rather than to a Reserved8.
             if (c != QLatin1String("0")) return QStringLiteral("reserved member must be 0, not '%1'").arg(c);
             w.reserved3 = 0;
             return QString();
         }},
        flagCol("defensivebv", &WeaponRecord::defensivebv),
        flagCol("hasmanufacturers", &WeaponRecord::hasmanufacturers),
        int16Col("short", &WeaponRecord::short_),
        int16Col("techbase", &WeaponRecord::techbase),
        int16Col("chartvalue", &WeaponRecord::chartvalue),
        int16Col("tohitmod", &WeaponRecord::tohitmod),
        reservedCol("reserved4", &WeaponRecord::reserved4),
        textCol("ammoshortname", &WeaponRecord::ammoshortname),
        int16Col("artemislaunchertype", &WeaponRecord::artemislaunchertype),
        int16Col("medium", &WeaponRecord::medium),
        flagCol("oneshot", &WeaponRecord::oneshot),
    };
    return cols;
}

// Builds the "line N: " prefix for every per-line message. N counts from 1 and includes skipped
// lines.
QString at(int line) { return QStringLiteral("line %1: ").arg(line); }
}  // namespace

bool ParseWeaponTsv(const QString& text, std::vector<WeaponRecord>& table, QString& error) {
    const std::vector<Column>& cols = columns();
    // Splitting on '\n' alone and dropping a trailing '\r' below lets both LF and CRLF files
    // parse.
    const QStringList lines = text.split(QLatin1Char('\n'));
    std::vector<int> positions;  // file column of each record member, in member order
    int indexColumn = -1;
    int width = 0;
    std::vector<WeaponRecord> rows;
    std::vector<int> rowLines;

    for (int n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        // Blank, whitespace-only and '#' lines are skipped anywhere, including before the header.
        // lineNo still counts them, so messages match the file.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        const int lineNo = n + 1;

        // positions stays empty until the header has been read, so the first kept line is always
        // taken as the header.
        if (positions.empty()) {
            QHash<QString, int> byName;
            for (int i = 0; i < cells.size(); ++i) {
                // A repeated header name is an error, which keeps each name mapped to a single
                // file position.
                if (byName.contains(cells[i])) {
                    error = at(lineNo) + QStringLiteral("column '%1' appears twice").arg(cells[i]);
                    return false;
                }
                byName.insert(cells[i], i);
            }
            if (!byName.contains(QStringLiteral("index"))) {
                error = at(lineNo) + QStringLiteral("header has no 'index' column");
                return false;
            }
            indexColumn = byName.value(QStringLiteral("index"));
            for (const Column& c : cols) {
                const auto it = byName.constFind(QString::fromLatin1(c.name));
                if (it == byName.constEnd()) {
                    error = at(lineNo) +
                            QStringLiteral("header has no '%1' column").arg(QString::fromLatin1(c.name));
                    return false;
                }
                positions.push_back(it.value());
            }
            // All required names and "index" were found, so a size of exactly cols+1 means there
            // are no extra names. For example, a header with an added "comment" column has cols+2
            // names, and the loop reports 'comment'.
            if (int(byName.size()) != int(cols.size()) + 1) {
                for (const QString& name : byName.keys()) {
                    bool known = name == QLatin1String("index");
                    for (const Column& c : cols) known = known || name == QLatin1String(c.name);
                    if (!known) {
                        error = at(lineNo) + QStringLiteral("unknown column '%1'").arg(name);
                        return false;
                    }
                }
            }
            // Every data row must have exactly this many fields. That also keeps indexColumn and
            // every positions entry inside each row's cells.
            width = int(cells.size());
            continue;
        }

        if (cells.size() != width) {
            error = at(lineNo) + QStringLiteral("%1 fields, the header has %2").arg(cells.size()).arg(width);
            return false;
        }
        // The index cell must be the exact decimal text of the row count, so "01", a gap or a
        // repeat is rejected.
        if (cells[indexColumn] != QString::number(rows.size())) {
            error =
                at(lineNo) + QStringLiteral("index '%1' where %2 was expected (rows must run 0, 1, 2, ...)")
                                 .arg(cells[indexColumn])
                                 .arg(rows.size());
            return false;
        }
        // The check runs before the push, so at most 32768 rows (indices 0 to 32767) are kept.
        // This matches the qint16 link range.
        if (rows.size() > 32767) {
            error = at(lineNo) + QStringLiteral("more than 32768 records");
            return false;
        }
        // Each row starts from a fresh record, and every listed setter then fills its member.
        WeaponRecord w;
        for (std::size_t i = 0; i < cols.size(); ++i) {
            const QString problem = cols[i].set(cells[positions[i]], w);
            if (!problem.isEmpty()) {
                error = at(lineNo) + QStringLiteral("column '%1': ").arg(QString::fromLatin1(cols[i].name)) +
                        problem;
                return false;
            }
        }
        // Example: a row with hasmanufacturers 1 and an empty manufacturers cell fails here, and
        // so does the reverse.
        if (w.hasmanufacturers != !w.manufacturers.isEmpty()) {
            error = at(lineNo) +
                    QStringLiteral("'hasmanufacturers' must be 1 exactly when 'manufacturers' is not empty");
            return false;
        }
        rows.push_back(std::move(w));
        rowLines.push_back(lineNo);
    }
    // This catches a file made only of blank or comment lines.
    if (positions.empty()) {
        error = QStringLiteral("no header line");
        return false;
    }
    // A header followed by no rows is also rejected.
    if (rows.empty()) {
        error = QStringLiteral("no records");
        return false;
    }
    // On any failure above or here, the caller's table is left unchanged.
    if (!CheckWeaponLinks(rows, rowLines, error)) return false;
    table = std::move(rows);
    return true;
}

bool CheckWeaponLinks(const std::vector<WeaponRecord>& table, const std::vector<int>& lines, QString& error) {
    constexpr qint16 kAmmunitionType = 4;
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (qint16 link : table[i].validammo.items) {
            if (std::size_t(link) >= table.size() || table[std::size_t(link)].type != kAmmunitionType ||
                table[std::size_t(link)].name.isEmpty()) {
                error = at(i < lines.size() ? lines[i] : 0) +
                        QStringLiteral("column 'validammo': %1 is not an ammunition record").arg(link);
                return false;
            }
        }
    }
    return true;
}
