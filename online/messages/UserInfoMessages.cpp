/*
 * Turns the game's typed progress maps into the flat text fields of a profile upload, and reads
 * the reply's fields back. Conversion happens once, at construction: NetworkUtil renders the
 * stage, achievement and inventory maps to strings, so later changes to the maps do not reach the
 * request. WriteFields then copies the stored values out, and ReadFields fills the response by the
 * same member names.
 */
#include "online/messages/UserInfoMessages.h"

#include <algorithm>

#include "online/messages/NetworkUtil.h"
#include "online/transport/RecordJson.h"

using Framework::Network::RecordJson;

// Delegates with sns_type 0, so both forms convert the maps and settle stage_number in one place.
UpdateUserInfoRequest::UpdateUserInfoRequest(int gold, const AchievementMap& achievementList,
                                             const StageMap& stageList, int stageNumber,
                                             const InventoryMap& inventoryList,
                                             std::optional<std::string> daily)
    : UpdateUserInfoRequest(0, std::string(), gold, achievementList, stageList, stageNumber,
                            inventoryList, std::move(daily)) {}

// stage_number is never below the last index of stageList: five entries with stageNumber 2 give
// max(2, 4) = 4. The size is cast to int before 1 is taken off, so an empty map gives -1 and not a
// huge unsigned value.
UpdateUserInfoRequest::UpdateUserInfoRequest(int sns_type, std::optional<std::string> access_token,
                                             int gold, const AchievementMap& achievementList,
                                             const StageMap& stageList, int stageNumber,
                                             const InventoryMap& inventoryList,
                                             std::optional<std::string> daily)
    : sns_type(sns_type),
      access_token(std::move(access_token)),
      gold(gold),
      stage(NetworkUtil::GetStageString(stageList)),
      stage_number(std::max(stageNumber, static_cast<int>(stageList.size()) - 1)),
      achievement(NetworkUtil::GetAchievementString(achievementList)),
      inventory(NetworkUtil::GetInventoryString(inventoryList)),
      daily_reward(std::move(daily)) {}

void UpdateUserInfoRequest::WriteFields(nlohmann::ordered_json& out) const {
    RecordJson::Write(out, "sns_type", sns_type);
    RecordJson::Write(out, "access_token", access_token);
    RecordJson::Write(out, "gold", gold);
    RecordJson::Write(out, "stage", stage);
    RecordJson::Write(out, "stage_number", stage_number);
    RecordJson::Write(out, "achievement", achievement);
    RecordJson::Write(out, "inventory", inventory);
    RecordJson::Write(out, "last_time", last_time);
    RecordJson::Write(out, "daily_reward", daily_reward);
    // The base adds its own fields last, after the ones above.
    BaseRequest::WriteFields(out);
}

// The map fields stay as text here; nothing turns them back into maps.
void UpdateUserInfoResponse::ReadFields(const nlohmann::ordered_json& data) {
    RecordJson::Read(data, "id", id);
    RecordJson::Read(data, "gold", gold);
    RecordJson::Read(data, "stage", stage);
    RecordJson::Read(data, "stage_number", stage_number);
    RecordJson::Read(data, "achievement", achievement);
    RecordJson::Read(data, "inventory", inventory);
    RecordJson::Read(data, "last_time", last_time);
    RecordJson::Read(data, "daily_reward", daily_reward);
}
