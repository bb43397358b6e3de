/*
 * Declares the upload of a player's progress and the response that receives the stored profile.
 * The request can be built from the game's maps or default-constructed and filled field by field;
 * the response is filled through ReadFields.
 */
#pragma once
// The profile upload and its reply.
#include <optional>
#include <string>

#include "records/AchievmentInfo.h"
#include "records/InventoryInfo.h"
#include "records/StageInfo.h"
#include "online/messages/BaseRequest.h"
#include "online/messages/BaseResponse.h"

class UpdateUserInfoRequest : public BaseRequest {
  public:
    UpdateUserInfoRequest() = default;
    UpdateUserInfoRequest(int gold, const AchievementMap& achievementList,
                          const StageMap& stageList, int stageNumber,
                          const InventoryMap& inventoryList, std::optional<std::string> daily);
    // The other constructor ends up here. gold and stageNumber are both plain int, so the compiler
    // does not catch them being swapped.
    UpdateUserInfoRequest(int sns_type, std::optional<std::string> access_token, int gold,
                          const AchievementMap& achievementList, const StageMap& stageList,
                          int stageNumber, const InventoryMap& inventoryList,
                          std::optional<std::string> daily);

    int sns_type = 0;
    std::optional<std::string> access_token;
    int gold = 0;
    std::optional<std::string> stage;
    // The map constructors may raise this above the number passed in, to match the size of the
    // stage map.
    int stage_number = 0;
    std::optional<std::string> achievement;
    std::optional<std::string> inventory;
    // Neither map constructor sets this; it has no value until the caller assigns one.
    std::optional<std::string> last_time;
    std::optional<std::string> daily_reward;

    std::string_view TypeName() const override { return "UpdateUserInfoRequest"; }

  protected:
    void WriteFields(nlohmann::ordered_json& out) const override;
};

// Holds plain values where the request has optionals, so a field with no value cannot be told from
// an empty one.
class UpdateUserInfoResponse : public BaseResponse {
  public:
    int id = 0;
    int gold = 0;
    std::string stage;
    int stage_number = 0;
    std::string achievement;
    std::string inventory;
    std::string last_time;
    std::string daily_reward;

    std::string_view TypeName() const override { return "UpdateUserInfoResponse"; }
    void ReadFields(const nlohmann::ordered_json& data) override;
};
