#pragma once
// A hash map that enumerates in insertion order and keeps the others' order on removal.
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace GFramework {

template <typename K, typename V, typename THash = std::hash<K>>
class InsertionOrderedMap {
  public:
    using Entry = std::pair<const K, V>;
    using const_iterator = typename std::list<Entry>::const_iterator;

    InsertionOrderedMap() = default;
    // The index holds iterators into the list: moving keeps them valid, copying would not.
    InsertionOrderedMap(InsertionOrderedMap&&) noexcept = default;
    InsertionOrderedMap& operator=(InsertionOrderedMap&&) noexcept = default;
    InsertionOrderedMap(const InsertionOrderedMap&) = delete;
    InsertionOrderedMap& operator=(const InsertionOrderedMap&) = delete;

    // False, and nothing changes, when the key is there already.
    bool Emplace(const K& key, V value) {
        if (index_.find(key) != index_.end()) return false;
        entries_.emplace_back(key, std::move(value));
        index_.emplace(key, std::prev(entries_.end()));
        return true;
    }
    V* Find(const K& key) {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->second;
    }
    const V* Find(const K& key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->second;
    }
    bool Contains(const K& key) const { return index_.find(key) != index_.end(); }
    bool Erase(const K& key) {
        const auto it = index_.find(key);
        if (it == index_.end()) return false;
        entries_.erase(it->second);
        index_.erase(it);
        return true;
    }
    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const auto& e : entries_)
            keys.push_back(e.first);
        return keys;
    }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

  private:
    std::list<Entry> entries_;
    std::unordered_map<K, typename std::list<Entry>::iterator, THash> index_;
};

}  // namespace GFramework
