/*
 * Maps the daily-reward records to and from JSON objects under fixed key names. Requests write
 * their own members before calling the base, since ordered_json keeps insertion order and userid
 * must come last.
 */
#include "online/messages/DailyRewardMessages.h"

#include "online/transport/RecordJson.h"

using Framework::Network::RecordJson;

void CheckDailyRewardRequest::WriteFields(nlohmann::ordered_json& out) const {
    RecordJson::Write(out, "sns_type", sns_type);
    RecordJson::Write(out, "sns_id", sns_id);
    BaseRequest::WriteFields(out);
}

void CheckDailyRewardResponse::ReadFields(const nlohmann::ordered_json& data) {
    RecordJson::Read(data, "haveReward", haveReward);
}

void RecieveDailyRewardRequest::WriteFields(nlohmann::ordered_json& out) const {
    RecordJson::Write(out, "sns_type", sns_type);
    RecordJson::Write(out, "sns_id", sns_id);
    BaseRequest::WriteFields(out);
}

// The reward arrives as one string and is stored without being interpreted here.
void RecieveDailyRewardResponse::ReadFields(const nlohmann::ordered_json& data) {
    RecordJson::Read(data, "daily_reward", daily_reward);
}
