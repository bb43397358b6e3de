/*
 * Binds the column names of the constants table to record fields, indexes the records by id and
 * publishes one record's values through static members that can be read without a table instance.
 */
#include "data/ConfigConstant.h"

#include "data/GConfigDataTableImpl.h"

void ConfigConstantRecord::Register() {
    using R = ConfigConstantRecord;
    engine::Reflect<R>("ConfigConstantRecord")
        .Field("id", &R::id)
        .Field("shareFaceCoin", &R::shareFaceCoin)
        .Field("maxStamina", &R::maxStamina)
        .Field("staminaTimeLoop", &R::staminaTimeLoop)
        .Field("admobBannerAndroid", &R::admobBannerAndroid)
        .Field("admobBannerIos", &R::admobBannerIos)
        .Field("videoAdsAndroid", &R::videoAdsAndroid)
        .Field("videoAdsIos", &R::videoAdsIos)
        .Field("analyticsProjectId", &R::analyticsProjectId);
}

// The method can be const because its targets are static. Position decides, not id: if the rows
// have ids 7 and 3 in that order, row 7 supplies the values. With no record, defaults such as
// maxStamina 6 stay in force.
void ConfigConstant::Init() const {
    if (records().empty()) return;
    const ConfigConstantRecord& r = *records().front();
    shareFaceCoin = r.shareFaceCoin;
    maxStamina = r.maxStamina;
    staminaTimeLoop = r.staminaTimeLoop;
    admobBannerAndroid = r.admobBannerAndroid;
    admobBannerIos = r.admobBannerIos;
    videoAdsAndroid = r.videoAdsAndroid;
    videoAdsIos = r.videoAdsIos;
    analyticsProjectId = r.analyticsProjectId;
}

template class GFramework::GConfigDataTable<ConfigConstantRecord>;

ConfigConstant::Record ConfigConstant::GetItemByID(int id) const {
    return FindRecordByIndex<int>("id", id);
}

void ConfigConstant::OnDataLoaded() {
    RebuildIndexField<int>("id");
}
