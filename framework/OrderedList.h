#pragma once
// Static helpers that keep a caller's list of keyed items sorted by key and find items by
// binary search. The list belongs to the caller; items are shared references.
#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

namespace GFramework {

template <typename TKey>
class OrderedListItem {
  public:
    virtual ~OrderedListItem() = default;
    TKey key{};
};

template <typename TKey, typename TItem>
class OrderedList {
    static_assert(std::is_base_of_v<OrderedListItem<TKey>, TItem>);
    static_assert(std::is_default_constructible_v<TItem>);

  public:
    using Item = std::shared_ptr<TItem>;
    using List = std::vector<Item>;

    // Three-way comparison of two items by key.
    struct ItemComparer {
        int operator()(const Item& x, const Item& y) const {
            if (x->key < y->key) return -1;
            if (y->key < x->key) return 1;
            return 0;
        }
    };
    static inline const ItemComparer comparer{};

    // Not stable: items with equal keys may change places.
    static void Sort(List& list) {
        std::sort(list.begin(), list.end(),
                  [](const Item& x, const Item& y) { return comparer(x, y) < 0; });
    }

    // The index of an item with an equal key (any one of several), or the bitwise
    // complement of the index at which the key would go. The list must be sorted.
    static int FindItemIndex(const List& list, const TKey& key) {
        auto probe = std::make_shared<TItem>();
        probe->key = key;
        int lo = 0;
        int hi = static_cast<int>(list.size()) - 1;
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            const int c = comparer(list[static_cast<std::size_t>(mid)], probe);
            if (c == 0) return mid;
            if (c < 0)
                lo = mid + 1;
            else
                hi = mid - 1;
        }
        return ~lo;
    }

    // Re-sorts the whole list after the append; many additions go through AddIgnoreOrder
    // and one Sort.
    static void Add(List& list, const TKey& key, const Item& item) {
        AddIgnoreOrder(list, key, item);
        Sort(list);
    }

    static void AddIgnoreOrder(List& list, const TKey& key, const Item& item) {
        item->key = key;
        list.push_back(item);
    }

    static bool AddIfNotExisting(List& list, const TKey& key, const Item& item) {
        if (FindItemIndex(list, key) >= 0) return false;
        Add(list, key, item);
        return true;
    }

    static bool TryGetValue(const List& list, const TKey& key, Item& item) {
        const int index = FindItemIndex(list, key);
        if (index < 0) {
            item = nullptr;
            return false;
        }
        item = list[static_cast<std::size_t>(index)];
        return true;
    }
};

}  // namespace GFramework
