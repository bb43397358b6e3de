#pragma once
// Two dictionaries that refuse writes:
// - GFramework::ReadOnlyDictionary, a hash map that can be locked against further additions
//   and assignments (only those two; removal and clearing stay open);
// - ::ReadOnlyDictionary, a read-only view of another dictionary that shows its later changes.
#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/FrameworkErrors.h"

namespace GFramework {

template <typename TKey, typename TValue>
class ReadOnlyDictionary : public std::unordered_map<TKey, TValue> {
    using Base = std::unordered_map<TKey, TValue>;

  public:
    ReadOnlyDictionary() = default;
    explicit ReadOnlyDictionary(const Base& entries) : Base(entries) {}

    // Fails on a key that is already there, like the hash map's own Add.
    void Add(const TKey& key, TValue value) {
        if (_locked) throw AccessViolationError();
        if (!Base::emplace(key, std::move(value)).second)
            throw std::invalid_argument("An item with the same key has already been added.");
    }

    // Assignment by key.
    void Set(const TKey& key, TValue value) {
        if (_locked) throw AccessViolationError();
        Base::insert_or_assign(key, std::move(value));
    }

    // Reading by key; a missing key is an error and inserts nothing.
    const TValue& Get(const TKey& key) const { return Base::at(key); }

    // A read through operator[] would insert: use Get and Set.
    TValue& operator[](const TKey&) = delete;

    void Lock() { _locked = true; }
    bool IsLocked() const { return _locked; }

  private:
    bool _locked = false;
};

}  // namespace GFramework

// A live view of `dictionary`; every write fails. The wrapped map must outlive the view.
template <typename TKey, typename TValue, typename TMap = std::unordered_map<TKey, TValue>>
class ReadOnlyDictionary {
  public:
    using Pair = std::pair<const TKey, TValue>;

    explicit ReadOnlyDictionary(const TMap& dictionary) : _dictionary(&dictionary) {}

    bool ContainsKey(const TKey& key) const { return _dictionary->find(key) != _dictionary->end(); }
    bool TryGetValue(const TKey& key, TValue& value) const {
        const auto it = _dictionary->find(key);
        if (it == _dictionary->end()) {
            value = TValue{};
            return false;
        }
        value = it->second;
        return true;
    }
    std::vector<TKey> Keys() const {
        std::vector<TKey> out;
        for (const auto& [k, v] : *_dictionary)
            out.push_back(k);
        return out;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> out;
        for (const auto& [k, v] : *_dictionary)
            out.push_back(v);
        return out;
    }
    const TValue& operator[](const TKey& key) const { return _dictionary->at(key); }
    bool Contains(const std::pair<TKey, TValue>& pair) const {
        const auto it = _dictionary->find(pair.first);
        return it != _dictionary->end() && it->second == pair.second;
    }
    void CopyTo(std::vector<std::pair<TKey, TValue>>& array, std::size_t arrayIndex) const {
        if (arrayIndex > array.size() || array.size() - arrayIndex < _dictionary->size())
            throw std::out_of_range("The destination array is too small.");
        std::copy(_dictionary->begin(), _dictionary->end(),
                  array.begin() + static_cast<std::ptrdiff_t>(arrayIndex));
    }
    std::size_t Count() const { return _dictionary->size(); }
    bool IsReadOnly() const { return true; }
    auto begin() const { return _dictionary->cbegin(); }
    auto end() const { return _dictionary->cend(); }

    [[noreturn]] void Add(const TKey&, const TValue&) { throw ReadOnlyException(); }
    [[noreturn]] void Add(const std::pair<TKey, TValue>&) { throw ReadOnlyException(); }
    [[noreturn]] bool Remove(const TKey&) { throw ReadOnlyException(); }
    [[noreturn]] bool Remove(const std::pair<TKey, TValue>&) { throw ReadOnlyException(); }
    [[noreturn]] void Set(const TKey&, const TValue&) { throw ReadOnlyException(); }
    [[noreturn]] void Clear() { throw ReadOnlyException(); }

    static GFramework::NotSupportedError ReadOnlyException() {
        return GFramework::NotSupportedError("This dictionary is read-only");
    }

  private:
    const TMap* _dictionary;
};
