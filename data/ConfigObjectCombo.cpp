/*
 * Maps the record's fields to column names, compiles the table template for this record, and
 * answers lookups from two indexes built when loading ends.
 */
#include "data/ConfigObjectCombo.h"

#include "data/GConfigDataTableImpl.h"

void ConfigObjectComboRecord::Register() {
    using R = ConfigObjectComboRecord;
    engine::Reflect<R>("ConfigObjectComboRecord")
        .Field("combo", &R::combo)
        .Field("name", &R::name)
        .Field("note", &R::note);
}

template class GFramework::GConfigDataTable<ConfigObjectComboRecord>;

ConfigObjectCombo::Record ConfigObjectCombo::GetObjectByCombo(int combo) const {
    return FindRecordByIndex<int>("combo", combo);
}

ConfigObjectCombo::Record ConfigObjectCombo::GetObjectByName(const std::string& name) const {
    return FindRecordByIndex<std::string>("name", name);
}

// The lookups above use the same index names and key types, so change both together.
void ConfigObjectCombo::OnDataLoaded() {
    RebuildIndexField<int>("combo");
    RebuildIndexField<std::string>("name");
}
