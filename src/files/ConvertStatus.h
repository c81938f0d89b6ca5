#pragma once
// What the status window of the bulk conversion shows, as a model: the list of log lines
// and the tree of folders with their status pictures. The conversion writes into it; the
// window draws it.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Status pictures of the tree, numbered from 1.
enum ConvertImage : int {
    kConvertImageDone = 1,     // check mark: folder finished without failures
    kConvertImageWaiting = 2,  // clock: folder waiting
    kConvertImageError = 3,    // target: error
    kConvertImageInfo = 4,     // note pad: information
};

struct ConvertStatusNode {
    QString text;
    int parent = 0;  // 0: a top-level node, else the parent's number
    int image = kConvertImageInfo;
};

class ConvertStatus {
public:
    enum class Change { Cleared, LineAdded, NodeAdded, NodeImage, Running };
    // Called after every change with the kind and the line or node number concerned.
    std::function<void(Change, int)> onChange;

    void Clear();
    const QStringList& Lines() const { return lines_; }
    void AddLine(const QString& text);

    // Nodes are numbered from 1 in the order they are added.
    int NodeCount() const { return int(nodes_.size()); }
    const ConvertStatusNode& Node(int number) const { return nodes_.at(std::size_t(number - 1)); }
    // Adds a node under parent (0: top level); returns its number.
    int AddNode(int parent, const QString& text, int image);
    void SetNodeImage(int number, int image);
    // The texts of the node and its ancestors, top-level node first, joined without a
    // separator.
    QString FullPath(int number) const;
    // The first node (from 1) whose text equals text without regard to case; 0 when none.
    int FindNodeByText(const QString& text) const;
    // The first node (from 1) whose full path equals path exactly; -1 when none.
    int FindNodeByPath(const QString& path) const;

    // True while a run is going on (Stop enabled, Done disabled).
    bool Running() const { return running_; }
    void SetRunning(bool running);

private:
    void notify(Change change, int index) {
        if (onChange) onChange(change, index);
    }
    QStringList lines_;
    std::vector<ConvertStatusNode> nodes_;
    bool running_ = false;
};
