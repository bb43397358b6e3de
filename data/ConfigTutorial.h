#pragma once
// Tutorial dialogue per level.
#include <optional>
#include <string>
#include <vector>

#include "data/ZQConfigDataTable.h"

class ConfigTutorialRecord {
  public:
    int level = 0;
    int bottleCount = 0;
    std::string dialouges;  // sentences separated by ";"

    static void Register();
    // The sentences in order, nothing trimmed, empty ones kept; nothing for another level.
    std::optional<std::vector<std::string>> GetAllSentences(int level) const;
};

extern template class ZQFramework::ZQConfigDataTable<ConfigTutorialRecord>;

class ConfigTutorial : public ZQFramework::ZQConfigDataTable<ConfigTutorialRecord> {
  public:
    void RebuildIndex() override;
    const ConfigTutorialRecord* GetRecordByLevel(int level) const;
};
