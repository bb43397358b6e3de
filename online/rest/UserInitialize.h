/*
 * Pairs a request that carries only a uid with the response type that receives the player's
 * record.
 */
#pragma once
// "user/init": the player's record as the server holds it.
#include <string>

#include "records/InventoryInfo.h"
#include "online/rest/ZQHttpRequestBase.h"
#include "online/rest/ZQHttpResponse.h"

namespace ZQFramework::HttpClient {

class UserInitialize : public ZQHttpRequestBase {
  public:
    std::string uid;

    explicit UserInitialize(std::string _uid);
    std::string TypeName() const override { return "UserInitialize"; }

  protected:
    void WriteFields(Json& out) const override;
};

class UserInitializeResponse : public ZQHttpResponseData {
  public:
    bool success = false;
    int coin = 0;
    int gem = 0;
    int stamina = 0;
    // Replaced as a whole when the reply holds an inventory object; otherwise it keeps what it
    // had.
    InventoryMap inventory;
    int level = 0;
    int version = 0;

    void ReadFields(const Json& data) override;
};

}  // namespace ZQFramework::HttpClient
