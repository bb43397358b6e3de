// The request's own member on the wire; apart from BaseRequest.cpp so that the unit which
// logs does not compile the JSON library.
#include "online/messages/BaseRequest.h"

#include "online/transport/RecordJson.h"

void BaseRequest::WriteFields(nlohmann::ordered_json& out) const {
    Framework::Network::RecordJson::Write(out, "userid", userid);
}
