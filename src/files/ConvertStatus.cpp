/*
 * Keeps the log lines and the folder tree of the conversion status, and calls onChange after each
 * edit so a window can redraw.
 */
#include "files/ConvertStatus.h"

void ConvertStatus::Clear() {
    lines_.clear();
    nodes_.clear();
    notify(Change::Cleared, -1);
}

void ConvertStatus::AddLine(const QString& text) {
    lines_.append(text);
    notify(Change::LineAdded, int(lines_.size()) - 1);
}

int ConvertStatus::AddNode(int parent, const QString& text, int image) {
    // A parent out of range falls back to top level, so every parent number is lower than the new
    // node's own number; FullPath's walk up therefore always ends.
    if (parent < 0 || parent > NodeCount()) parent = 0;
    nodes_.push_back(ConvertStatusNode{text, parent, image});
    notify(Change::NodeAdded, NodeCount());
    return NodeCount();
}

void ConvertStatus::SetNodeImage(int number, int image) {
    if (number < 1 || number > NodeCount()) return;
    nodes_[std::size_t(number - 1)].image = image;
    notify(Change::NodeImage, number);
}

QString ConvertStatus::FullPath(int number) const {
    QString path;
    // Node 2 "a" under node 1 "C:/m/" gives "C:/m/a".
    for (int n = number; n >= 1 && n <= NodeCount(); n = Node(n).parent) path.prepend(Node(n).text);
    return path;
}

int ConvertStatus::FindNodeByText(const QString& text) const {
    for (int n = 1; n <= NodeCount(); ++n)
        if (Node(n).text.compare(text, Qt::CaseInsensitive) == 0) return n;
    return 0;
}

int ConvertStatus::FindNodeByPath(const QString& path) const {
    for (int n = 1; n <= NodeCount(); ++n)
        if (FullPath(n) == path) return n;
    return -1;
}

void ConvertStatus::SetRunning(bool running) {
    running_ = running;
    notify(Change::Running, -1);
}
