#pragma once
// A record of one key with one value.
#include "framework/NullCheck.h"

template <typename TKey, typename TValue>
class PowerDictionar {
  public:
    // Holds one pair only: a second Add replaces the first.
    void Add(const TKey& key, const TValue& value) {
        this->key = key;
        this->value = value;
    }

    // The value when `key` is the stored key; a null key matches nothing.
    TValue GetValue(const TKey& key) const {
        if (GFramework::IsNullValue(key) || !(key == this->key)) return TValue{};
        return value;
    }

    const TKey& Key() const { return key; }
    const TValue& Value() const { return value; }

  private:
    TKey key{};
    TValue value{};
};
