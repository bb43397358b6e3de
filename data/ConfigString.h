#pragma once
// Texts in three languages by numeric id.
#include <string>

#include "data/ZQConfigDataTable.h"

class ConfigStringItem {
  public:
    int id = 0;
    std::string en;
    std::string vn;
    std::string jp;
    std::string info;  // a note for the writers

    static void Register();
};

extern template class ZQFramework::ZQConfigDataTable<ConfigStringItem>;

class ConfigString : public ZQFramework::ZQConfigDataTable<ConfigStringItem> {
  public:
    void RebuildIndex() override;
    // The text in the current language; empty for a missing id or a language with no column.
    std::string GetStringItem(int id) const;
};
