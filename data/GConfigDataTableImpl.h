/*
 * Stores records and answers key lookups through indexes that are snapshots of the record list. A
 * rebuild finds the field by reflection, checks its type, groups the records by that field's value
 * and stores the result under the field name. A lookup goes from name to index, casts it back to
 * its key type and searches its map. Fill the records before building an index and build it again
 * after changing them, because nothing here updates an index when records_ changes.
 */
#pragma once
// The members of GConfigDataTable<T>: included by the unit that instantiates a table (its
// .cpp, "template class GFramework::GConfigDataTable<XRecord>;") and by code that uses the
// member templates with keys of its own.
#include <stdexcept>
#include <typeinfo>
#include <variant>

#include "data/GConfigDataTable.h"

namespace GFramework {

// The key type is hidden behind IndexBase so that one map can hold indexes of different key types.
// TIndex needs an ordering, since std::map sorts by it.
template <typename T>
template <typename TIndex>
class GConfigDataTable<T>::IndexField : public IndexBase {
  public:
    using Entry = std::variant<Record, std::shared_ptr<RecordList>>;
    // With keys 7, 7 and 9, the entry for 7 is a list of two records and the entry for 9 is the
    // bare record.
    std::map<TIndex, Entry> entries;
};

template <typename T>
GConfigDataTable<T>::GConfigDataTable() = default;

template <typename T>
GConfigDataTable<T>::GConfigDataTable(std::string n) : GConfigDataTableBase(std::move(n)) {}

template <typename T>
GConfigDataTable<T>::~GConfigDataTable() = default;

template <typename T>
GConfigDataTable<T>::GConfigDataTable(GConfigDataTable&& other) noexcept = default;

template <typename T>
GConfigDataTable<T>& GConfigDataTable<T>::operator=(GConfigDataTable&& other) noexcept = default;

// An index holds shared pointers, so records it lists stay alive after a clear and are still found
// through it until that field is indexed again.
template <typename T>
void GConfigDataTable<T>::Clear() {
    records_.clear();
    SetIsLoaded(false);
}

template <typename T>
bool GConfigDataTable<T>::IsFieldIndexed(const std::string& fieldName) const {
    return indices_ && indices_->count(fieldName) > 0;
}

// The new index is built on the side and stored last, so an exception during grouping leaves an
// earlier index of the field in use.
template <typename T>
template <typename TIndex>
void GConfigDataTable<T>::RebuildIndexField(const std::string& fieldName) {
    // This return comes before the field checks: on an empty table a wrong field name raises
    // nothing, and an existing index stays as it was.
    if (records_.empty()) return;
    const engine::FieldInfo* field = FindField(fieldName);
    if (!field) throw std::invalid_argument("Field [" + fieldName + "] not found");
    // The loop reads the field directly as a TIndex, so the types must be identical; an int index
    // over a long field is refused here.
    if (field->type != std::type_index(typeid(TIndex)))
        throw std::logic_error("Field [" + fieldName + "] is not of the index key type");
    if (!indices_) indices_.emplace();
    auto index = std::make_unique<IndexField<TIndex>>();
    for (const Record& record : records_) {
        const TIndex& key = field->Ref<TIndex>(record.get());
        auto [it, added] = index->entries.try_emplace(key, record);
        if (added) continue;
        // For records A, B and C with one key, A is stored bare, B turns the entry into the list
        // {A, B}, and C is appended to give {A, B, C}.
        if (auto* list = std::get_if<std::shared_ptr<RecordList>>(&it->second)) {
            (*list)->push_back(record);
        } else {
            const Record earlier = std::get<Record>(it->second);
            it->second = std::make_shared<RecordList>(RecordList{earlier, record});
        }
    }
    (*indices_)[fieldName] = std::move(index);
}

template <typename T>
template <typename TIndex>
typename GConfigDataTable<T>::Record GConfigDataTable<T>::FindRecordByIndex(
    const std::string& indexName, const TIndex& value) const {
    const IndexBase* index = FindIndex(indexName);
    // The digit in the message tells which lookup failed: 1 for the single record, 2 for the list.
    if (!index)
        throw std::logic_error(indexName.empty() ? "Index not found 1."
                                                 : "Index not found 1: " + indexName);
    return FindRecordByIndex(*index, value);
}

template <typename T>
template <typename TIndex>
typename GConfigDataTable<T>::Record GConfigDataTable<T>::FindRecordByIndex(const IndexBase& index,
                                                                            const TIndex& value) {
    // TIndex is deduced from the search value and must equal the index's key type: a long searched
    // in an int index throws instead of being converted.
    const auto* typed = dynamic_cast<const IndexField<TIndex>*>(&index);
    if (!typed) throw std::logic_error("Index type and search key mismatch");
    const auto it = typed->entries.find(value);
    if (it == typed->entries.end()) return nullptr;
    if (const auto* list = std::get_if<std::shared_ptr<RecordList>>(&it->second))
        return (*list)->front();
    return std::get<Record>(it->second);
}

template <typename T>
template <typename TIndex>
std::shared_ptr<typename GConfigDataTable<T>::RecordList> GConfigDataTable<T>::FindRecordsByIndex(
    const std::string& indexName, const TIndex& value) const {
    const IndexBase* index = FindIndex(indexName);
    if (!index)
        throw std::logic_error(indexName.empty() ? "Index not found 2."
                                                 : "Index not found 2" + indexName);
    return FindRecordsByIndex(*index, value);
}

template <typename T>
template <typename TIndex>
std::shared_ptr<typename GConfigDataTable<T>::RecordList> GConfigDataTable<T>::FindRecordsByIndex(
    const IndexBase& index, const TIndex& value) {
    const auto* typed = dynamic_cast<const IndexField<TIndex>*>(&index);
    if (!typed) throw std::logic_error("Index type mismatch");
    const auto it = typed->entries.find(value);
    if (it == typed->entries.end()) return nullptr;
    // The list is shared, not copied, so a caller's change to it shows in later lookups. A single
    // record gets a fresh list on each call.
    if (const auto* list = std::get_if<std::shared_ptr<RecordList>>(&it->second)) return *list;
    return std::make_shared<RecordList>(RecordList{std::get<Record>(it->second)});
}

// The table keeps ownership; the pointer dangles once the same field is indexed again.
template <typename T>
const typename GConfigDataTable<T>::IndexBase* GConfigDataTable<T>::FindIndex(
    const std::string& indexName) const {
    if (!indices_) return nullptr;
    const auto it = indices_->find(indexName);
    return it == indices_->end() ? nullptr : it->second.get();
}

// Null covers both a T without reflection data and an unknown field name; a rebuild reports the
// two with the same message.
template <typename T>
const engine::FieldInfo* GConfigDataTable<T>::FindField(const std::string& fieldName) {
    const engine::TypeInfo* type = engine::Reflection::Of<T>();
    return type ? type->FindField(fieldName) : nullptr;
}

}  // namespace GFramework
