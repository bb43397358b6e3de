/*
 * Maps the gallery columns and indexes the records by type rather than id, so one key can return
 * several entries.
 */
#include "data/ConfigGallery.h"

#include "data/GConfigDataTableImpl.h"

void ConfigGalleryRecord::Register() {
    using R = ConfigGalleryRecord;
    engine::Reflect<R>("ConfigGalleryRecord")
        .Field("id", &R::id)
        .Field("type", &R::type)
        .Field("item", &R::item);
}

template class GFramework::GConfigDataTable<ConfigGalleryRecord>;

std::shared_ptr<ConfigGallery::RecordList> ConfigGallery::GetObjectsByType(int type) const {
    return FindRecordsByIndex<int>("type", type);
}

void ConfigGallery::OnDataLoaded() {
    RebuildIndexField<int>("type");
}
