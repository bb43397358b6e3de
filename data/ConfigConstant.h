#pragma once
// Global constants of the second table framework. The statics hold the values the game
// reads (the energy counter's cap and refill period); Init copies the first record over them.
#include <string>

#include "data/GConfigDataTable.h"

class ConfigConstantRecord {
  public:
    int id = 0;
    int shareFaceCoin = 0;
    int maxStamina = 0;
    int staminaTimeLoop = 0;
    std::string admobBannerAndroid;
    std::string admobBannerIos;
    std::string videoAdsAndroid;
    std::string videoAdsIos;
    std::string analyticsProjectId;

    static void Register();
};

extern template class GFramework::GConfigDataTable<ConfigConstantRecord>;

class ConfigConstant : public GFramework::GConfigDataTable<ConfigConstantRecord> {
  public:
    inline static int shareFaceCoin = 20;
    inline static int maxStamina = 6;
    inline static int staminaTimeLoop = 600;  // seconds per energy unit
    // Account identifiers of outside advertising and analytics services: deployment values,
    // empty in the code; nothing in the game reads them.
    inline static std::string admobBannerAndroid;
    inline static std::string admobBannerIos;
    inline static std::string videoAdsAndroid;
    inline static std::string videoAdsIos;
    inline static std::string analyticsProjectId;

    ConfigConstant() : GConfigDataTable("ConfigConstant") {}
    const RecordList& GetAll() const { return records(); }
    Record GetItemByID(int id) const;
    // Copies the first record's values into the statics; an empty table changes nothing.
    void Init() const;

  protected:
    void OnDataLoaded() override;
};
