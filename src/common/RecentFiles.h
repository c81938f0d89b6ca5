#pragma once
// The recent-files list's rules, apart from the menu that shows it: moving a file to the
// top and the text an entry shows in the File menu.

#include <QString>
#include <QStringList>

// Puts path at position 0. An entry equal to it without regard to case moves to the top
// (the entries above it move down one, the entries after it stay, the list keeps its
// length) and takes path's letter case; otherwise every entry moves down one, the last
// one drops out. An empty list gets one position.
void AddToRecentList(QStringList& list, const QString& path);

// The entry as the menu shows it: with recentType 1 and an entry longer than recentLen
// characters, its first n characters, "..." and its last n characters, where n is
// recentLen / 2 - 1 rounded half to even; otherwise the entry whole.
QString RecentShownText(const QString& entry, int recentType, int recentLen);

// The caption of menu element k (from 0): "&" + (k + 1) + ". " + the shown text.
QString RecentMenuCaption(int k, const QString& shownText);
