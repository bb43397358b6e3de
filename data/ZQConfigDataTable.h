#pragma once
// Configuration tables: tab-separated text, one record a line, whose cells fill the fields of
// a plain record class in the order the record registers them with the reflection registry.
//
//   optional first line holding "sep=" and a TAB, then a header line (ignored), then one
//   record a line until the first empty line; cell i fills field i; extra cells are ignored,
//   missing cells read as empty text.
//
// The text comes from the override file <data folder>/<path>.csv when it exists, else from
// the text resource at the path. An override is all or nothing: one that cannot be read, holds
// no record or has a cell that does not read as its field is reported (file, line, column)
// and the shipped table is read instead. So is one that goes past the shipped table's scale:
// a number beyond ten times the largest its column ships (at least 100), a list of more
// entries than ten times the longest it ships (at least 20), more records than ten times the
// shipped ones (at least 100); such counts cost play far more than linearly. In the shipped table a
// cell that does not convert drops its record with two error lines; loading appends; indexes map
// one field's values to their records.
//
// The members of ZQConfigDataTable<T> are defined in ZQConfigDataTableImpl.h, which only the
// .cpp of a table (and code with a table type of its own) includes: each table's .cpp
// instantiates its table once, and every other unit links to that.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflection.h"

namespace ZQFramework {

class IZQConfigDataTable {
  public:
    virtual ~IZQConfigDataTable() = default;
    virtual void LoadFromAssetPath(const std::string& path) = 0;
    // `textAsset` is the asset's text, or nothing for a missing asset; `path` names it in logs.
    virtual void LoadFromAssetBundle(const std::optional<std::string>& textAsset,
                                     const std::string& path) = 0;
    virtual void LoadFromString(const std::string& data) = 0;
    virtual bool HasData() const = 0;
};

// The reading, shared by every record type.
class ZQConfigDataTableBase : public IZQConfigDataTable {
  public:
    void LoadFromAssetPath(const std::string& path) override;
    void LoadFromAssetBundle(const std::optional<std::string>& textAsset,
                             const std::string& path) override;
    void LoadFromString(const std::string& data) override;
    bool HasData() const override { return RecordCount() > 0; }
    // Called at the end of every load; tables build their index here.
    virtual void RebuildIndex() {}

    // Converts one cell into the field of `record`; false when the cell cannot stand for the
    // field's type (the record is then dropped).
    static bool ConvertData(std::string_view value, const engine::FieldInfo& field, void* record);

    const std::vector<engine::FieldInfo>& Fields() const { return fields; }
    const std::string& RecordTypeName() const { return recordTypeName; }

  protected:
    ZQConfigDataTableBase(const engine::TypeInfo* recordType, std::string fallbackName);

    // A new record to fill; Keep appends it to the records, Drop forgets it.
    virtual void* BeginRecord() = 0;
    virtual void KeepRecord() = 0;
    virtual void DropRecord() = 0;
    virtual std::size_t RecordCount() const = 0;

    std::vector<engine::FieldInfo> fields;
    std::string recordTypeName;

  private:
    // The conversion of one cell, by the field's type code worked out once per table.
    static bool ConvertCell(std::string_view value, const engine::FieldInfo& field, int typeCode,
                            void* record);
    std::vector<int> typeCodes;  // per field; 0 for an enumeration
    void ReadLines(std::string_view text, const std::string& path, bool padShortLines);
    std::optional<std::string> ReadOverride(const std::string& path);
    // Where an override text fails ("line 4, column 2: ..."), or nothing when it is sound.
    // `shipped` (the shipped table's text, empty when there is none) sets the bounds its
    // numbers, list entries and records may reach.
    std::optional<std::string> OverrideProblem(std::string_view text, std::string_view shipped);
    struct Scale;
    Scale ScaleOf(std::string_view shipped) const;
    std::optional<std::string> BeyondScale(std::string_view cell, std::size_t field,
                                           const Scale& scale) const;
    bool CellReads(std::string_view value, std::size_t field);
};

template <typename T>
class ZQConfigDataTable : public ZQConfigDataTableBase {
  public:
    class IndexBase {
      public:
        virtual ~IndexBase() = default;
    };
    // Key to the records whose indexed field holds it, in record order.
    template <typename TIndex>
    class IndexField;

    ZQConfigDataTable();
    ~ZQConfigDataTable() override;
    // Tables move; an index cannot be copied.
    ZQConfigDataTable(ZQConfigDataTable&& other);
    ZQConfigDataTable& operator=(ZQConfigDataTable&& other);

    // The live list, in the order the lines were read.
    const std::deque<T>& Records() const { return records; }
    void Clear();

    // Builds (or rebuilds) the index over one field. Throws for a field the record lacks.
    template <typename TIndex>
    void RebuildIndexByField(const std::string& fieldName, bool canMulti);

    // The first record with that key, or null (no such key, or no such index).
    template <typename TIndex>
    const T* GetRecordByIndex(const std::string& fieldName, const TIndex& compareValue) const;
    // Every record with that key (the live list), or null.
    template <typename TIndex>
    const std::vector<const T*>* GetRecordsByIndex(const std::string& fieldName,
                                                   const TIndex& compareValue) const;

  protected:
    void* BeginRecord() override;
    void KeepRecord() override;
    void DropRecord() override;
    std::size_t RecordCount() const override;

    std::deque<T> records;  // a deque: index entries point into it
    std::map<std::string, std::unique_ptr<IndexBase>> rebuildIndex;

  private:
    template <typename K>
    static std::string KeyText(const K& key);
    std::optional<T> pending;
};

}  // namespace ZQFramework
