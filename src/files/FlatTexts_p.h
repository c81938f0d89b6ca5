#pragma once
// The table of texts that one read of a mech file decodes once and shares (captions, item
// ids, history texts). The reader's own header: its sources share it, no other folder sees it.

#include <QString>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace mechread {

// The texts of one read by a key: a few dozen per file, kept in the order of adding and
// found through a small open-addressing index of their positions (a table of positions
// costs no node per entry, unlike a hash map).
template <typename Key>
class FlatTexts {
public:
    const QString* find(const Key& key) const {
        if (index_.empty()) return nullptr;
        for (size_t at = slotOf(key);; at = (at + 1) & (index_.size() - 1)) {
            const int position = index_[at];
            if (position < 0) return nullptr;
            if (entries_[size_t(position)].first == key) return &entries_[size_t(position)].second;
        }
    }
    QString add(const Key& key, QString text) {
        if (index_.empty()) {
            // Made at the first text: a body that is only checked keeps no texts.
            entries_.reserve(64);
            index_.assign(128, -1);
        } else if (2 * (entries_.size() + 1) > index_.size()) {
            grow();
        }
        entries_.emplace_back(key, text);
        place(entries_.size() - 1);
        return text;
    }

    // Every text dropped; the tables keep their room for the next read.
    void clear() {
        entries_.clear();
        std::fill(index_.begin(), index_.end(), -1);
    }

private:
    // A number key as it is; the bytes of a text key folded eight at a time.
    static quint64 KeyValue(quint64 key) { return key; }
    static quint64 KeyValue(std::string_view key) {
        quint64 folded = key.size();
        size_t at = 0;
        for (; at + 8 <= key.size(); at += 8)
            folded = (folded ^ qFromLittleEndian<quint64>(key.data() + at)) * 0x9E3779B97F4A7C15ull;
        quint64 tail = 0;
        std::memcpy(&tail, key.data() + at, key.size() - at);
        return folded ^ tail;
    }
    size_t slotOf(const Key& key) const {
        // Fibonacci hashing spreads the close item numbers and byte keys over the table.
        const quint64 h = KeyValue(key) * 0x9E3779B97F4A7C15ull;
        return size_t(h >> 40) & (index_.size() - 1);
    }
    void place(size_t position) {
        size_t at = slotOf(entries_[position].first);
        while (index_[at] >= 0) at = (at + 1) & (index_.size() - 1);
        index_[at] = int(position);
    }
    void grow() {
        index_.assign(index_.size() * 2, -1);
        for (size_t i = 0; i < entries_.size(); ++i) place(i);
    }

    std::vector<std::pair<Key, QString>> entries_;
    std::vector<int> index_;  // a power of two in size, at most half full
};

}  // namespace mechread
