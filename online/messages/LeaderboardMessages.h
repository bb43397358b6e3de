/*
 * Declares the records for three queries: leaders of all levels, leaders of one level, and
 * friends' scores grouped by level. The structs are building blocks held by value inside the
 * responses, so a response owns its whole tree. A request does not fix its reply type; the sender
 * names that separately and must choose the matching one.
 */
#pragma once
// Leaderboard and friend-ranking records (no sender in the game).
#include <optional>
#include <string>
#include <vector>

#include "online/messages/BaseRequest.h"
#include "online/messages/BaseResponse.h"

// One level's top three. The numbers start at 0 and the strings empty, so a record that has not
// been read looks like one with zero scores.
struct LeaderboardInfo {
    int level = 0;
    std::string top_1_id;
    int top_1_sns_type = 0;
    std::string top_1_sns_id;
    int top_1_score = 0;
    std::string top_2_id;
    int top_2_sns_type = 0;
    std::string top_2_sns_id;
    int top_2_score = 0;
    std::string top_3_id;
    int top_3_sns_type = 0;
    std::string top_3_sns_id;
    int top_3_score = 0;
    std::string last_time;

    void ReadFields(const nlohmann::ordered_json& data);
};

struct FriendHighScore {
    std::string uid;
    int score = 0;

    void ReadFields(const nlohmann::ordered_json& data);
};

// Groups the friends' scores of one level; FriendRankingResponse holds a list of these.
struct FriendHighScoreByLevel {
    int level = 0;
    std::vector<FriendHighScore> ranking;

    void ReadFields(const nlohmann::ordered_json& data);
};

// Has no parameters of its own, so it keeps the inherited WriteFields and sends userid alone.
class LeaderBoardRequest : public BaseRequest {
  public:
    std::string_view TypeName() const override { return "LeaderBoardRequest"; }
};

class LeaderboardResponse : public BaseResponse {
  public:
    std::vector<LeaderboardInfo> leaders;

    std::string_view TypeName() const override { return "LeaderboardResponse"; }
    void ReadFields(const nlohmann::ordered_json& data) override;
};

class LeaderBoardByLevelRequest : public BaseRequest {
  public:
    LeaderBoardByLevelRequest() = default;
    // Explicit, so a bare integer is not silently turned into a request. In the initializer the
    // outer level is the member and the inner one the parameter.
    explicit LeaderBoardByLevelRequest(int level) : level(level) {}

    int level = 0;

    std::string_view TypeName() const override { return "LeaderBoardByLevelRequest"; }

  protected:
    void WriteFields(nlohmann::ordered_json& out) const override;
};

class LeaderboardByLevelResponse : public BaseResponse {
  public:
    // A single record despite the plural name, which follows the JSON key.
    LeaderboardInfo leaders;

    std::string_view TypeName() const override { return "LeaderboardByLevelResponse"; }
    void ReadFields(const nlohmann::ordered_json& data) override;
};

class FriendRankingRequest : public BaseRequest {
  public:
    FriendRankingRequest() = default;
    FriendRankingRequest(int type, std::optional<std::string> token)
        : sns_type(type), access_token(std::move(token)) {}

    int sns_type = 0;
    // Absent after default construction, unlike the token in LoginRequest, which starts as an
    // empty string.
    std::optional<std::string> access_token;

    std::string_view TypeName() const override { return "FriendRankingRequest"; }

  protected:
    void WriteFields(nlohmann::ordered_json& out) const override;
};

class FriendRankingResponse : public BaseResponse {
  public:
    std::vector<FriendHighScoreByLevel> rankingData;

    std::string_view TypeName() const override { return "FriendRankingResponse"; }
    void ReadFields(const nlohmann::ordered_json& data) override;
};
