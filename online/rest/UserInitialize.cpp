/*
 * Sends a uid to "user/init" and reads the player's record from the answer.
 */
#include "online/rest/UserInitialize.h"

#include "online/rest/InventoryJson.h"
#include "online/transport/RecordJson.h"

namespace ZQFramework::HttpClient {

using Framework::Network::RecordJson;

UserInitialize::UserInitialize(std::string _uid)
    : ZQHttpRequestBase("user/init", ZQHttpMethod::POST), uid(std::move(_uid)) {}

void UserInitialize::WriteFields(Json& out) const {
    out["uid"] = uid;
}

void UserInitializeResponse::ReadFields(const Json& data) {
    RecordJson::Read(data, "success", success);
    RecordJson::Read(data, "coin", coin);
    RecordJson::Read(data, "gem", gem);
    RecordJson::Read(data, "stamina", stamina);
    // A member that is not an object throws here, after coin, gem and stamina are set but before
    // level and version are read.
    ReadInventory(data, "inventory", inventory);
    RecordJson::Read(data, "level", level);
    RecordJson::Read(data, "version", version);
}

}  // namespace ZQFramework::HttpClient
