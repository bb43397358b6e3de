#pragma once
// A hash map from a key to its values by priority; hands out one key's values as a single
// list, lowest priority number first, then in the order they were added.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/SortedMultiMap.h"

namespace GFramework {

template <typename TKey, typename TValue, typename THash = std::hash<TKey>,
          typename TEqual = std::equal_to<TKey>>
class MultiPriorityMap {
  public:
    using PriorityMap = SortedMultiMap<int, TValue>;

    MultiPriorityMap() = default;
    MultiPriorityMap(THash hash, TEqual equal)
        : _dictionary(0, std::move(hash), std::move(equal)) {}

    void Add(const TKey& key, int priority, TValue value) {
        auto it = _dictionary.find(key);
        if (it == _dictionary.end()) {
            it = _dictionary.emplace(key, std::make_shared<PriorityMap>()).first;
            _order.push_back(key);
        }
        it->second->Add(priority, std::move(value));
    }

    bool ContainsKey(const TKey& key) const { return _dictionary.find(key) != _dictionary.end(); }

    // In the order in which each key was first added.
    const std::vector<TKey>& Keys() const { return _order; }

    // The key's stored priority map, or a new empty one that is not stored.
    std::shared_ptr<PriorityMap> operator[](const TKey& key) const {
        const auto it = _dictionary.find(key);
        return it == _dictionary.end() ? std::make_shared<PriorityMap>() : it->second;
    }

    // A fresh list on every call.
    std::vector<TValue> GetValueAsOrderedList(const TKey& key) const {
        std::vector<TValue> out;
        const auto it = _dictionary.find(key);
        if (it == _dictionary.end()) return out;
        for (const auto& [priority, values] : *it->second)
            out.insert(out.end(), values->begin(), values->end());
        return out;
    }

  private:
    std::unordered_map<TKey, std::shared_ptr<PriorityMap>, THash, TEqual> _dictionary;
    std::vector<TKey> _order;
};

}  // namespace GFramework
