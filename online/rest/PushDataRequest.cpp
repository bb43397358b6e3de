/*
 * Fills the "user/push" upload from a player's values and reads back whether it succeeded.
 */
#include "online/rest/PushDataRequest.h"

#include "online/rest/InventoryJson.h"
#include "online/transport/RecordJson.h"

namespace ZQFramework::HttpClient {

using Framework::Network::RecordJson;

// The inventory is taken by value and moved in, so the request keeps its own snapshot.
PushDataRequest::PushDataRequest(std::string _uid, int _coin, int _gem, int _stamina,
                                 InventoryMap _inventory, int _level, int _version)
    : ZQHttpRequestBase("user/push", ZQHttpMethod::POST),
      uid(std::move(_uid)),
      coin(_coin),
      gem(_gem),
      stamina(_stamina),
      inventory(std::move(_inventory)),
      level(_level),
      version(_version) {}

void PushDataRequest::WriteFields(Json& out) const {
    out["uid"] = uid;
    out["coin"] = coin;
    out["gem"] = gem;
    out["stamina"] = stamina;
    // Nested as a JSON object keyed like the map, not as text.
    out["inventory"] = InventoryToJson(inventory);
    out["level"] = level;
    out["version"] = version;
}

void PushDataResponse::ReadFields(const Json& data) {
    RecordJson::Read(data, "success", success);
}

}  // namespace ZQFramework::HttpClient
