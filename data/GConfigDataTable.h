#pragma once
// The second configuration-table framework: a named list of records with append loading and
// indexes by field name, in which a key maps to one record or, when it repeats, to a list.
//
// Its loads never read the text they are given: a load marks the table loaded and runs
// OnDataLoaded, and the table stays empty. Records come only from code that adds them.
// Lookups by an index that was never built throw std::logic_error ("Index not found ...").
//
// The members of GConfigDataTable<T> are defined in GConfigDataTableImpl.h, which only the
// .cpp of a table (and code with a table type of its own) includes: each table's .cpp
// instantiates its table once, and every other unit links to that.
#include <map>
#include <memory>
#include <optional>
#include <string>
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
    class IndexField;

    // Named after the dynamic class (GetName) until a name is given.
    GConfigDataTable();
    explicit GConfigDataTable(std::string n);
    ~GConfigDataTable() override;
    // Tables move (a loaded one is returned by value); an index cannot be copied.
    GConfigDataTable(GConfigDataTable&& other) noexcept;
    GConfigDataTable& operator=(GConfigDataTable&& other) noexcept;

    RecordList& records() { return records_; }
    const RecordList& records() const { return records_; }
    void SetRecords(RecordList r) { records_ = std::move(r); }
    bool isEmpty() const { return records_.empty(); }
    int count() const { return static_cast<int>(records_.size()); }
    typename RecordList::const_iterator begin() const { return records_.begin(); }
    typename RecordList::const_iterator end() const { return records_.end(); }

    // Empties the records and clears the loaded flag; the indexes stay.
    void Clear() override;

    bool IsFieldIndexed(const std::string& fieldName) const;

    // Builds the index over one public field (a registered field of T whose type is TIndex).
    // An empty table builds nothing.
    template <typename TIndex>
    void RebuildIndexField(const std::string& fieldName);

    // One record of that key (the first of a list), or null for an absent key.
    template <typename TIndex>
    Record FindRecordByIndex(const std::string& indexName, const TIndex& value) const;
    template <typename TIndex>
    static Record FindRecordByIndex(const IndexBase& index, const TIndex& value);

    // Every record of that key: the index's own list, or a new list of its one record; null
    // for an absent key.
    template <typename TIndex>
    std::shared_ptr<RecordList> FindRecordsByIndex(const std::string& indexName,
                                                   const TIndex& value) const;
    template <typename TIndex>
    static std::shared_ptr<RecordList> FindRecordsByIndex(const IndexBase& index,
                                                          const TIndex& value);

    // The index of that name, or null.
    const IndexBase* FindIndex(const std::string& indexName) const;

  private:
    static const engine::FieldInfo* FindField(const std::string& fieldName);

    RecordList records_;
    // Nothing until the first index is built.
    std::optional<std::map<std::string, std::unique_ptr<IndexBase>>> indices_;
};

}  // namespace GFramework
