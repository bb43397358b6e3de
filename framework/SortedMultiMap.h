#pragma once
// A sorted map from a key to a list of values. Keys enter with their first value and are
// never removed. Lists are shared so that a keyed read hands out the live list.
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace GFramework {

template <typename TKey, typename TValue>
class SortedMultiMap {
  public:
    using List = std::vector<TValue>;
    using Comparer = std::function<bool(const TKey&, const TKey&)>;
    using Map = std::map<TKey, std::shared_ptr<List>, Comparer>;

    SortedMultiMap() : _dictionary(Comparer(std::less<TKey>())) {}
    explicit SortedMultiMap(Comparer comparer) : _dictionary(std::move(comparer)) {}

    void Add(const TKey& key, TValue value) {
        auto& list = _dictionary[key];
        if (!list) list = std::make_shared<List>();
        list->push_back(std::move(value));
    }

    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        for (const auto& [key, list] : _dictionary)
            keys.push_back(key);
        return keys;
    }

    std::vector<std::shared_ptr<List>> Values() const {
        std::vector<std::shared_ptr<List>> values;
        for (const auto& [key, list] : _dictionary)
            values.push_back(list);
        return values;
    }

    // The stored list, or a new empty one that is not stored.
    std::shared_ptr<List> operator[](const TKey& key) const {
        const auto it = _dictionary.find(key);
        return it == _dictionary.end() ? std::make_shared<List>() : it->second;
    }

    bool ContainsKey(const TKey& key) const { return _dictionary.find(key) != _dictionary.end(); }
    std::size_t Count() const { return _dictionary.size(); }

    // (key, list) pairs in key order.
    auto begin() const { return _dictionary.begin(); }
    auto end() const { return _dictionary.end(); }

  private:
    Map _dictionary;
};

}  // namespace GFramework
