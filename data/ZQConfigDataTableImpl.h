/*
 * Builds typed records one at a time and answers lookups by the value of a chosen field. A record
 * starts in the single pending slot with BeginRecord, then KeepRecord moves it into records or
 * DropRecord discards it. RebuildIndexByField groups pointers to the stored records by key, and
 * the two getters read those groups. An index covers just the records present when it was built,
 * so build it after loading.
 */
#pragma once
// The members of ZQConfigDataTable<T>: included by the unit that instantiates a table (its
// .cpp, "template class ZQFramework::ZQConfigDataTable<XRecord>;") and by code that uses the
// member templates with keys of its own.
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "data/ZQConfigDataTable.h"
#include "engine/core/LogFwd.h"

namespace ZQFramework {

// The untyped base lets rebuildIndex hold indexes with different key types side by side. Each list
// keeps the order of records.
template <typename T>
template <typename TIndex>
class ZQConfigDataTable<T>::IndexField : public IndexBase {
  public:
    std::map<TIndex, std::vector<const T*>> entries;
};

template <typename T>
ZQConfigDataTable<T>::ZQConfigDataTable()
    : ZQConfigDataTableBase(engine::Reflection::Of<T>(), engine::ShortTypeName(typeid(T).name())) {}

template <typename T>
ZQConfigDataTable<T>::~ZQConfigDataTable() = default;

template <typename T>
ZQConfigDataTable<T>::ZQConfigDataTable(ZQConfigDataTable&& other) = default;

template <typename T>
ZQConfigDataTable<T>& ZQConfigDataTable<T>::operator=(ZQConfigDataTable&& other) = default;

template <typename T>
void ZQConfigDataTable<T>::Clear() {
    records.clear();
    // The indexes point into records, so they cannot outlive them.
    rebuildIndex.clear();
}

template <typename T>
template <typename TIndex>
void ZQConfigDataTable<T>::RebuildIndexByField(const std::string& fieldName, bool canMulti) {
    const engine::FieldInfo* field = nullptr;
    for (const auto& f : fields)
        if (f.name == fieldName) field = &f;
    if (!field) throw std::invalid_argument("Field [" + fieldName + "] not found");
    auto index = std::make_unique<IndexField<TIndex>>();
    // The map takes ownership on the next line, but the object keeps its address, so raw stays
    // usable.
    auto* raw = index.get();
    rebuildIndex[fieldName] = std::move(index);
    if (field->type != std::type_index(typeid(TIndex)))
        throw std::logic_error("Field [" + fieldName + "] is not of the index key type");
    for (const T& record : records) {
        const TIndex& key = field->Ref<TIndex>(const_cast<T*>(&record));
        // try_emplace leaves an existing list alone. With two records of key 7 and canMulti false,
        // the second is logged yet still appended, and GetRecordByIndex answers the first.
        auto [it, added] = raw->entries.try_emplace(key);
        if (!added && !canMulti)
            engine::LogLine(engine::LogLevel::Error,
                            "Trung id: " + recordTypeName + "," + KeyText(key));
        it->second.push_back(&record);
    }
}

template <typename T>
template <typename TIndex>
const T* ZQConfigDataTable<T>::GetRecordByIndex(const std::string& fieldName,
                                                const TIndex& compareValue) const {
    const auto* list = GetRecordsByIndex<TIndex>(fieldName, compareValue);
    // front() needs no check here: an empty list is already answered as null.
    return list ? list->front() : nullptr;
}

template <typename T>
template <typename TIndex>
const std::vector<const T*>* ZQConfigDataTable<T>::GetRecordsByIndex(
    const std::string& fieldName, const TIndex& compareValue) const {
    const auto it = rebuildIndex.find(fieldName);
    if (it == rebuildIndex.end()) return nullptr;
    // The reference cast throws std::bad_cast when TIndex is not the key type the index was built
    // with.
    const auto& index = dynamic_cast<const IndexField<TIndex>&>(*it->second);
    const auto found = index.entries.find(compareValue);
    if (found == index.entries.end() || found->second.empty()) return nullptr;
    return &found->second;
}

template <typename T>
void* ZQConfigDataTable<T>::BeginRecord() {
    pending.emplace();
    return &*pending;
}

template <typename T>
void ZQConfigDataTable<T>::KeepRecord() {
    // BeginRecord must have come first, since pending is dereferenced here. The address it
    // returned is dead after the reset.
    records.push_back(std::move(*pending));
    pending.reset();
}

template <typename T>
void ZQConfigDataTable<T>::DropRecord() {
    pending.reset();
}

template <typename T>
std::size_t ZQConfigDataTable<T>::RecordCount() const {
    return records.size();
}

template <typename T>
template <typename K>
std::string ZQConfigDataTable<T>::KeyText(const K& key) {
    // std::to_string takes no std::string; if constexpr drops the branch that would not compile
    // for K.
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else
        return std::to_string(key);
}

}  // namespace ZQFramework
