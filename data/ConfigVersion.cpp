/*
 * Registers two columns, a name and a version number, and finds a record by name through its
 * single index.
 */
#include "data/ConfigVersion.h"

#include "data/GConfigDataTableImpl.h"

void ConfigVersionRecord::Register() {
    using R = ConfigVersionRecord;
    engine::Reflect<R>("ConfigVersionRecord").Field("name", &R::name).Field("version", &R::version);
}

template class GFramework::GConfigDataTable<ConfigVersionRecord>;

ConfigVersion::Record ConfigVersion::GetItemByID(const std::string& name) const {
    return FindRecordByIndex<std::string>("name", name);
}

void ConfigVersion::OnDataLoaded() {
    RebuildIndexField<std::string>("name");
}
