/*
 * Registers the record's columns by name, compiles the table template for it, and serves lookups
 * by id and by name from indexes rebuilt after loading.
 */
#include "data/ConfigObjectPrefab.h"

#include "data/GConfigDataTableImpl.h"

void ConfigObjectPrefabRecord::Register() {
    using R = ConfigObjectPrefabRecord;
    engine::Reflect<R>("ConfigObjectPrefabRecord")
        .Field("id", &R::id)
        .Field("name", &R::name)
        .Field("prefabPath", &R::prefabPath)
        .Field("notes", &R::notes);
}

template class GFramework::GConfigDataTable<ConfigObjectPrefabRecord>;

ConfigObjectPrefab::Record ConfigObjectPrefab::GetObjectByID(int ID) const {
    return FindRecordByIndex<int>("id", ID);
}

ConfigObjectPrefab::Record ConfigObjectPrefab::GetObjectByName(const std::string& name) const {
    return FindRecordByIndex<std::string>("name", name);
}

// An index built here under another name or key type would no longer match its lookup above.
void ConfigObjectPrefab::OnDataLoaded() {
    RebuildIndexField<int>("id");
    RebuildIndexField<std::string>("name");
}
