/*
 * Maps the two login exchanges to and from JSON. Member order on the wire follows the order of the
 * Write calls, and the base call comes last to append userid. Reading goes by key, so its order
 * does not matter.
 */
#include "online/messages/LoginMessages.h"

#include "online/transport/RecordJson.h"

using Framework::Network::RecordJson;

// The token goes before sns_type here, whereas LoginFacebookRequest starts with sns_type;
// reordering the calls changes the text sent.
void LoginRequest::WriteFields(nlohmann::ordered_json& out) const {
    RecordJson::Write(out, "access_token", access_token);
    RecordJson::Write(out, "sns_type", sns_type);
    BaseRequest::WriteFields(out);
}

// Ten keys are read, all into strings, including amounts such as gold.
void LoginResponse::ReadFields(const nlohmann::ordered_json& data) {
    RecordJson::Read(data, "id", id);
    RecordJson::Read(data, "sns_type", sns_type);
    RecordJson::Read(data, "sns_userid", sns_userid);
    RecordJson::Read(data, "username", username);
    RecordJson::Read(data, "gold", gold);
    RecordJson::Read(data, "stage", stage);
    RecordJson::Read(data, "stage_number", stage_number);
    RecordJson::Read(data, "achievement", achievement);
    RecordJson::Read(data, "inventory", inventory);
    RecordJson::Read(data, "last_time", last_time);
}

void LoginFacebookRequest::WriteFields(nlohmann::ordered_json& out) const {
    RecordJson::Write(out, "sns_type", sns_type);
    RecordJson::Write(out, "sns_id", sns_id);
    BaseRequest::WriteFields(out);
}

void LoginFacebookResponse::ReadFields(const nlohmann::ordered_json& data) {
    RecordJson::Read(data, "result", result);
}
