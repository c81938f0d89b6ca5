/*
 * Implements the recent-files rules: AddToRecentList edits the list in place, and the other two
 * functions build menu text.
 */
#include "common/RecentFiles.h"

#include <cmath>

void AddToRecentList(QStringList& list, const QString& path) {
    if (list.isEmpty()) list.append(QString());
    int found = -1;
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).compare(path, Qt::CaseInsensitive) == 0) {
            found = i;
            break;
        }
    }
    // Not found: the last entry drops out.
    const int from = found >= 0 ? found : int(list.size()) - 1;
    for (int i = from; i > 0; --i) list[i] = list.at(i - 1);
    list[0] = path;
}

QString RecentShownText(const QString& entry, int recentType, int recentLen) {
    if (recentType != 1 || entry.size() <= recentLen) return entry;
    // Example: recentLen 10 gives n = 4, so the first 4 characters, "...", then the last 4.
    // recentLen 3 gives 0.5, which rounds to 0 and yields "..." alone.
    const int n = int(std::nearbyint(double(recentLen) / 2.0 - 1.0));
    if (n <= 0) return QStringLiteral("...");
    return entry.left(n) + QStringLiteral("...") + entry.right(n);
}

QString RecentMenuCaption(int k, const QString& shownText) {
    return QStringLiteral("&") + QString::number(k + 1) + QStringLiteral(". ") + shownText;
}
