#pragma once
// A keyed collection of shared objects in the order of filing, with keys that compare
// without regard to case: how a design files the storage objects of its OmniMech
// configurations under their names. Positions count from 1.

#include <QString>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

template <typename T>
class KeyedStore {
public:
    // Files the object under the key; a key already present (in any case) is refused.
    void Add(const QString& key, std::shared_ptr<T> object) {
        if (IndexOf(key) >= 0)
            throw std::invalid_argument("Key is already associated with an element of this collection");
        entries_.emplace_back(key, std::move(object));
    }
    // The object filed under the key, or nullptr.
    std::shared_ptr<T> Find(const QString& key) const {
        const int i = IndexOf(key);
        return i < 0 ? nullptr : entries_[static_cast<size_t>(i)].second;
    }
    // The object filed under the key; a missing key fails.
    std::shared_ptr<T> Get(const QString& key) const {
        const int i = IndexOf(key);
        if (i < 0) throw std::out_of_range("Invalid procedure call or argument");
        return entries_[static_cast<size_t>(i)].second;
    }
    // Removes the entry filed under the key; false when there is none.
    bool Remove(const QString& key) {
        const int i = IndexOf(key);
        if (i < 0) return false;
        entries_.erase(entries_.begin() + i);
        return true;
    }
    int Count() const { return static_cast<int>(entries_.size()); }
    // Room for `count` entries in all, so that filing them allocates nothing more.
    void Reserve(int count) { entries_.reserve(static_cast<size_t>(count)); }
    // The object at a position from 1.
    std::shared_ptr<T> At(int position) const {
        if (position < 1 || position > Count()) throw std::out_of_range("Subscript out of range");
        return entries_[static_cast<size_t>(position - 1)].second;
    }
    void Clear() { entries_.clear(); }

private:
    int IndexOf(const QString& key) const {
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].first.compare(key, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
        }
        return -1;
    }
    std::vector<std::pair<QString, std::shared_ptr<T>>> entries_;
};
