/*
 * Pairs the upload of a whole player record with a reply that carries only a success flag.
 */
#pragma once
// "user/push": uploads the player's record.
#include <string>

#include "records/InventoryInfo.h"
#include "online/rest/ZQHttpRequestBase.h"
#include "online/rest/ZQHttpResponse.h"

namespace ZQFramework::HttpClient {

class PushDataRequest : public ZQHttpRequestBase {
  public:
    std::string uid;
    int coin = 0;
    int gem = 0;
    int stamina = 0;
    InventoryMap inventory;
    int level = 0;
    int version = 0;

    // Five of the arguments are int, so a swapped pair such as coin and gem still compiles; keep
    // to the declared order.
    PushDataRequest(std::string _uid, int _coin, int _gem, int _stamina, InventoryMap _inventory,
                    int _level, int _version);
    std::string TypeName() const override { return "PushDataRequest"; }

  protected:
    void WriteFields(Json& out) const override;
};

class PushDataResponse : public ZQHttpResponseData {
  public:
    bool success = false;
    void ReadFields(const Json& data) override;
};

}  // namespace ZQFramework::HttpClient
