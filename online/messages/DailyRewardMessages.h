/*
 * Declares two request and response pairs of similar shape: both requests carry sns_type and
 * sns_id, while the answers differ, a number for the check and a string for the claim.
 * Constructing a request also fills the inherited userid, so callers supply just the other two
 * values.
 */
#pragma once
// The daily-reward check and claim.
#include <optional>
#include <string>

#include "online/messages/BaseRequest.h"
#include "online/messages/BaseResponse.h"

class CheckDailyRewardRequest : public BaseRequest {
  public:
    CheckDailyRewardRequest() = default;
    CheckDailyRewardRequest(int type, std::optional<std::string> id)
        : sns_type(type), sns_id(std::move(id)) {}

    int sns_type = 0;
    // An absent id is a different state from an empty string, and the default constructor leaves
    // it absent.
    std::optional<std::string> sns_id;

    std::string_view TypeName() const override { return "CheckDailyRewardRequest"; }

  protected:
    void WriteFields(nlohmann::ordered_json& out) const override;
};

class CheckDailyRewardResponse : public BaseResponse {
  public:
    // 1 when a daily reward is due.
    int haveReward = 0;

    std::string_view TypeName() const override { return "CheckDailyRewardResponse"; }
    void ReadFields(const nlohmann::ordered_json& data) override;
};

class RecieveDailyRewardRequest : public BaseRequest {
  public:
    RecieveDailyRewardRequest() = default;
    RecieveDailyRewardRequest(int type, std::optional<std::string> id)
        : sns_type(type), sns_id(std::move(id)) {}

    int sns_type = 0;
    std::optional<std::string> sns_id;

    // Encode sends this text as the message's first parameter, so its spelling is part of the
    // protocol and cannot change on one side alone.
    std::string_view TypeName() const override { return "RecieveDailyRewardRequest"; }

  protected:
    void WriteFields(nlohmann::ordered_json& out) const override;
};

class RecieveDailyRewardResponse : public BaseResponse {
  public:
    std::string daily_reward;

    std::string_view TypeName() const override { return "RecieveDailyRewardResponse"; }
    void ReadFields(const nlohmann::ordered_json& data) override;
};
