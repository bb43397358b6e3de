/*
 * Maps leaderboard and friend-ranking records to and from JSON. Replies are read top down: a
 * response reads its list or single record, and the nested structs read their own members.
 * Requests write their own members first and leave userid to the base call at the end.
 */
#include "online/messages/LeaderboardMessages.h"

#include "online/transport/RecordJson.h"

using Framework::Network::RecordJson;

// The three places are flat members with numbered keys, not an array. Each place has four keys, so
// with level and last_time there are 14 in all, and a fourth place would need four more here and
// in the struct.
void LeaderboardInfo::ReadFields(const nlohmann::ordered_json& data) {
    RecordJson::Read(data, "level", level);
    RecordJson::Read(data, "top_1_id", top_1_id);
    RecordJson::Read(data, "top_1_sns_type", top_1_sns_type);
    RecordJson::Read(data, "top_1_sns_id", top_1_sns_id);
    RecordJson::Read(data, "top_1_score", top_1_score);
    RecordJson::Read(data, "top_2_id", top_2_id);
    RecordJson::Read(data, "top_2_sns_type", top_2_sns_type);
    RecordJson::Read(data, "top_2_sns_id", top_2_sns_id);
    RecordJson::Read(data, "top_2_score", top_2_score);
    RecordJson::Read(data, "top_3_id", top_3_id);
    RecordJson::Read(data, "top_3_sns_type", top_3_sns_type);
    RecordJson::Read(data, "top_3_sns_id", top_3_sns_id);
    RecordJson::Read(data, "top_3_score", top_3_score);
    RecordJson::Read(data, "last_time", last_time);
}

void FriendHighScore::ReadFields(const nlohmann::ordered_json& data) {
    RecordJson::Read(data, "uid", uid);
    RecordJson::Read(data, "score", score);
}

// Two levels of nesting meet here: the level number is read directly, then each ranking entry
// becomes a FriendHighScore.
void FriendHighScoreByLevel::ReadFields(const nlohmann::ordered_json& data) {
    RecordJson::Read(data, "level", level);
    RecordJson::ReadRecords(data, "ranking", ranking);
}

void LeaderboardResponse::ReadFields(const nlohmann::ordered_json& data) {
    RecordJson::ReadRecords(data, "leaders", leaders);
}

void LeaderBoardByLevelRequest::WriteFields(nlohmann::ordered_json& out) const {
    RecordJson::Write(out, "level", level);
    BaseRequest::WriteFields(out);
}

// The key is "leaders" as in LeaderboardResponse, but here it holds one record, not a list, hence
// ReadRecord instead of ReadRecords.
void LeaderboardByLevelResponse::ReadFields(const nlohmann::ordered_json& data) {
    RecordJson::ReadRecord(data, "leaders", leaders);
}

void FriendRankingRequest::WriteFields(nlohmann::ordered_json& out) const {
    RecordJson::Write(out, "sns_type", sns_type);
    // The log hides a token by this member name, so renaming the key would also affect what
    // RequestForLog has to look for.
    RecordJson::Write(out, "access_token", access_token);
    BaseRequest::WriteFields(out);
}

void FriendRankingResponse::ReadFields(const nlohmann::ordered_json& data) {
    RecordJson::ReadRecords(data, "rankingData", rankingData);
}
