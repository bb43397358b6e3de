#pragma once
// Reverse lookups on any dictionary (anything iterable as key/value pairs): from a value to
// its key or keys, in the dictionary's enumeration order.
#include <vector>

#include "framework/FrameworkErrors.h"
#include "framework/NullCheck.h"

namespace GFramework {

class IDictionaryExtensions {
  public:
    template <typename TMap, typename TKey, typename TValue>
    static bool TryGetKeyByValue(const TMap* dictionary, const TValue& value, TKey& key) {
        for (const auto& [k, v] : Checked(dictionary)) {
            if (Matches(v, value)) {
                key = k;
                return true;
            }
        }
        key = TKey{};
        return false;
    }

    // `keys` is empty, never absent, when nothing matches.
    template <typename TMap, typename TKey, typename TValue>
    static bool TryGetKeysByValue(const TMap* dictionary, const TValue& value,
                                  std::vector<TKey>& keys) {
        keys.clear();
        for (const auto& [k, v] : Checked(dictionary))
            if (Matches(v, value)) keys.push_back(k);
        return !keys.empty();
    }

    template <typename TMap, typename TKey, typename TValue>
    static bool TryGetKeyByValue(const TMap& dictionary, const TValue& value, TKey& key) {
        return TryGetKeyByValue(&dictionary, value, key);
    }
    template <typename TMap, typename TKey, typename TValue>
    static bool TryGetKeysByValue(const TMap& dictionary, const TValue& value,
                                  std::vector<TKey>& keys) {
        return TryGetKeysByValue(&dictionary, value, keys);
    }

  private:
    template <typename TMap>
    static const TMap& Checked(const TMap* dictionary) {
        if (!dictionary) throw NullArgumentError("Dictionary is null");
        return *dictionary;
    }

    // An entry whose value is null never matches.
    template <typename TStored, typename TValue>
    static bool Matches(const TStored& stored, const TValue& value) {
        return !IsNullValue(stored) && stored == value;
    }
};

}  // namespace GFramework
