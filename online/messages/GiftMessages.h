/*
 * Declares a request that sends gifts to a list of friends and one that asks for gifts already
 * sent, with their replies. The first reply adds no fields, while the second holds a list of small
 * records that read themselves from JSON.
 */
#pragma once
// Gift records (no sender in the game).
#include <optional>
#include <string>
#include <vector>

#include "online/messages/BaseRequest.h"
#include "online/messages/BaseResponse.h"

// An entry inside a reply rather than a reply itself: it has no TypeName, and its ReadFields is
// not virtual.
struct GiftInDayInfo {
    std::string id;
    int target_sns_type = 0;
    std::string target_sns_id;

    void ReadFields(const nlohmann::ordered_json& data);
};

class SendGiftRequest : public BaseRequest {
  public:
    // The request id and the sns id have the same type, so swapping the first and third arguments
    // still compiles. Declaring this constructor also removes the default one, so a request cannot
    // be made without its values.
    SendGiftRequest(std::optional<std::string> id, int type, std::optional<std::string> uid,
                    std::vector<std::string> list)
        : requestID(std::move(id)),
          sns_type(type),
          sns_id(std::move(uid)),
          listfriendID(std::move(list)) {}

    std::optional<std::string> requestID;
    int sns_type = 0;
    std::optional<std::string> sns_id;
    std::vector<std::string> listfriendID;

    std::string_view TypeName() const override { return "SendGiftRequest"; }

  protected:
    void WriteFields(nlohmann::ordered_json& out) const override;
};

// Adds no members and no reader, so a received record of this type says just that the reply was
// accepted.
class SendGiftResponse : public BaseResponse {
  public:
    std::string_view TypeName() const override { return "SendGiftResponse"; }
};

class GetGiftSendInDayRequest : public BaseRequest {
  public:
    GetGiftSendInDayRequest() = default;
    GetGiftSendInDayRequest(int type, std::optional<std::string> uid)
        : sns_type(type), sns_id(std::move(uid)) {}

    int sns_type = 0;
    std::optional<std::string> sns_id;

    std::string_view TypeName() const override { return "GetGiftSendInDayRequest"; }

  protected:
    void WriteFields(nlohmann::ordered_json& out) const override;
};

class GetGiftSendInDayResponse : public BaseResponse {
  public:
    std::vector<GiftInDayInfo> gifts;

    std::string_view TypeName() const override { return "GetGiftSendInDayResponse"; }
    void ReadFields(const nlohmann::ordered_json& data) override;
};
