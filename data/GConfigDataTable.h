#pragma once
// The second configuration-table framework: a named list of records with append loading and
// indexes by field name, in which a key maps to one record or, when it repeats, to a list.
//
// Its loads never read the text they are given: a load marks the table loaded and runs
// OnDataLoaded, and the table stays empty. Records come only from code that adds them.
// Lookups by an index that was never built throw std::logic_error ("Index not found ...").
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace GFramework {

class IConfigDataTable {
  public:
    virtual ~IConfigDataTable() = default;
    virtual std::string GetName() const = 0;
    virtual void BeginLoadAppend() = 0;
    virtual void EndLoadAppend() = 0;
    virtual void LoadFromString(const std::string& content) = 0;
    // `asset` is the text asset's text, or nothing for a missing asset.
    virtual void LoadFromAsset(const std::optional<std::string>& asset) = 0;
    virtual void LoadFromAssetPath(const std::string& assetPath) = 0;
    virtual void Clear() = 0;
};

// The load rules, the same for every record type.
class GConfigDataTableBase : public IConfigDataTable {
  public:
    std::string GetName() const override;
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    bool isLoaded() const { return isLoaded_; }
    void SetIsLoaded(bool loaded) { isLoaded_ = loaded; }
    bool isAppendLoading() const { return isAppendLoading_; }

    void BeginLoadAppend() override { isAppendLoading_ = true; }
    void EndLoadAppend() override;
    // Throws std::invalid_argument "Content is null or empty" for empty content.
    void LoadFromString(const std::string& content) override;
    // Throws std::invalid_argument "Asset data is invalid" for a missing asset.
    void LoadFromAsset(const std::optional<std::string>& asset) override;
    // Throws std::invalid_argument "Asset path is null or empty", or as LoadFromAsset for a
    // path with no text resource.
    void LoadFromAssetPath(const std::string& assetPath) override;

  protected:
    GConfigDataTableBase() = default;
    explicit GConfigDataTableBase(std::string n) : name_(std::move(n)) {}
    // Tables build their indexes here; the base does nothing.
    virtual void OnDataLoaded() {}

  private:
    std::string name_;
    bool isLoaded_ = false;
    bool isAppendLoading_ = false;
};

template <typename T>
class GConfigDataTable : public GConfigDataTableBase {
  public:
    using Record = std::shared_ptr<T>;
    using RecordList = std::vector<Record>;

    class IndexBase {
      public:
        virtual ~IndexBase() = default;
    };
    // A key maps to one record, or to the list of records that share it.
    template <typename TIndex>
    class IndexField : public IndexBase {
      public:
        using Entry = std::variant<Record, std::shared_ptr<RecordList>>;
        std::map<TIndex, Entry> entries;
    };

    // Named after the dynamic class (GetName) until a name is given.
    GConfigDataTable() = default;
    explicit GConfigDataTable(std::string n) : GConfigDataTableBase(std::move(n)) {}

    RecordList& records() { return records_; }
    const RecordList& records() const { return records_; }
    void SetRecords(RecordList r) { records_ = std::move(r); }
    bool isEmpty() const { return records_.empty(); }
    int count() const { return static_cast<int>(records_.size()); }
    typename RecordList::const_iterator begin() const { return records_.begin(); }
    typename RecordList::const_iterator end() const { return records_.end(); }

    // Empties the records and clears the loaded flag; the indexes stay.
    void Clear() override {
        records_.clear();
        SetIsLoaded(false);
    }

    bool IsFieldIndexed(const std::string& fieldName) const {
        return indices_ && indices_->count(fieldName) > 0;
    }

    // Builds the index over one public field (a registered field of T whose type is TIndex).
    // An empty table builds nothing.
    template <typename TIndex>
    void RebuildIndexField(const std::string& fieldName) {
        if (records_.empty()) return;
        const engine::FieldInfo* field = FindField(fieldName);
        if (!field) throw std::invalid_argument("Field [" + fieldName + "] not found");
        if (field->type != std::type_index(typeid(TIndex)))
            throw std::logic_error("Field [" + fieldName + "] is not of the index key type");
        if (!indices_) indices_.emplace();
        auto index = std::make_unique<IndexField<TIndex>>();
        for (const Record& record : records_) {
            const TIndex& key = field->Ref<TIndex>(record.get());
            auto [it, added] = index->entries.try_emplace(key, record);
            if (added) continue;
            if (auto* list = std::get_if<std::shared_ptr<RecordList>>(&it->second)) {
                (*list)->push_back(record);
            } else {
                const Record earlier = std::get<Record>(it->second);
                it->second = std::make_shared<RecordList>(RecordList{earlier, record});
            }
        }
        (*indices_)[fieldName] = std::move(index);
    }

    // One record of that key (the first of a list), or null for an absent key.
    template <typename TIndex>
    Record FindRecordByIndex(const std::string& indexName, const TIndex& value) const {
        const IndexBase* index = FindIndex(indexName);
        if (!index)
            throw std::logic_error(indexName.empty() ? "Index not found 1."
                                                     : "Index not found 1: " + indexName);
        return FindRecordByIndex(*index, value);
    }
    template <typename TIndex>
    static Record FindRecordByIndex(const IndexBase& index, const TIndex& value) {
        const auto* typed = dynamic_cast<const IndexField<TIndex>*>(&index);
        if (!typed) throw std::logic_error("Index type and search key mismatch");
        const auto it = typed->entries.find(value);
        if (it == typed->entries.end()) return nullptr;
        if (const auto* list = std::get_if<std::shared_ptr<RecordList>>(&it->second))
            return (*list)->front();
        return std::get<Record>(it->second);
    }

    // Every record of that key: the index's own list, or a new list of its one record; null
    // for an absent key.
    template <typename TIndex>
    std::shared_ptr<RecordList> FindRecordsByIndex(const std::string& indexName,
                                                   const TIndex& value) const {
        const IndexBase* index = FindIndex(indexName);
        if (!index)
            throw std::logic_error(indexName.empty() ? "Index not found 2."
                                                     : "Index not found 2" + indexName);
        return FindRecordsByIndex(*index, value);
    }
    template <typename TIndex>
    static std::shared_ptr<RecordList> FindRecordsByIndex(const IndexBase& index,
                                                          const TIndex& value) {
        const auto* typed = dynamic_cast<const IndexField<TIndex>*>(&index);
        if (!typed) throw std::logic_error("Index type mismatch");
        const auto it = typed->entries.find(value);
        if (it == typed->entries.end()) return nullptr;
        if (const auto* list = std::get_if<std::shared_ptr<RecordList>>(&it->second)) return *list;
        return std::make_shared<RecordList>(RecordList{std::get<Record>(it->second)});
    }

    // The index of that name, or null.
    const IndexBase* FindIndex(const std::string& indexName) const {
        if (!indices_) return nullptr;
        const auto it = indices_->find(indexName);
        return it == indices_->end() ? nullptr : it->second.get();
    }

  private:
    static const engine::FieldInfo* FindField(const std::string& fieldName) {
        const engine::TypeInfo* type = engine::Reflection::Of<T>();
        return type ? type->FindField(fieldName) : nullptr;
    }

    RecordList records_;
    // Nothing until the first index is built.
    std::optional<std::map<std::string, std::unique_ptr<IndexBase>>> indices_;
};

}  // namespace GFramework
