/*
 * Maps gift requests to JSON and gift replies back into records. A reply's list goes through
 * ReadRecords, with GiftInDayInfo supplying the reading of one entry; requests finish with the
 * base call that adds userid.
 */
#include "online/messages/GiftMessages.h"

#include "online/transport/RecordJson.h"

using Framework::Network::RecordJson;

void GiftInDayInfo::ReadFields(const nlohmann::ordered_json& data) {
    RecordJson::Read(data, "id", id);
    RecordJson::Read(data, "target_sns_type", target_sns_type);
    RecordJson::Read(data, "target_sns_id", target_sns_id);
}

void SendGiftRequest::WriteFields(nlohmann::ordered_json& out) const {
    RecordJson::Write(out, "requestID", requestID);
    RecordJson::Write(out, "sns_type", sns_type);
    RecordJson::Write(out, "sns_id", sns_id);
    // The whole list goes out under one key, so a single request can name several friends.
    RecordJson::Write(out, "listfriendID", listfriendID);
    BaseRequest::WriteFields(out);
}

void GetGiftSendInDayRequest::WriteFields(nlohmann::ordered_json& out) const {
    RecordJson::Write(out, "sns_type", sns_type);
    RecordJson::Write(out, "sns_id", sns_id);
    BaseRequest::WriteFields(out);
}

void GetGiftSendInDayResponse::ReadFields(const nlohmann::ordered_json& data) {
    RecordJson::ReadRecords(data, "gifts", gifts);
}
