/*
 * Declares a gallery record that derives its icon path and text ids from its own fields, and the
 * table that groups records by type.
 */
#pragma once
// Gallery entries of the second table framework.
#include <string>

#include "data/GConfigDataTable.h"

class ConfigGalleryRecord {
  public:
    int id = 0;
    int type = 0;
    std::string item;

    static void Register();

    std::string getPrefabPath() const { return "ObjectIcon/LargeIcon/" + item; }
    // Id 12 gives name 500012 and description 510012; ids from 10000 up would reach into the
    // description range.
    int GetNameId() const { return id + 500000; }
    int GetDescriptId() const { return id + 510000; }
};

extern template class GFramework::GConfigDataTable<ConfigGalleryRecord>;

class ConfigGallery : public GFramework::GConfigDataTable<ConfigGalleryRecord> {
  public:
    ConfigGallery() : GConfigDataTable("ConfigGallery") {}
    std::shared_ptr<RecordList> GetObjectsByType(int type) const;

  protected:
    void OnDataLoaded() override;
};
