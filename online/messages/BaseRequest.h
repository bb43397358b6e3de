#pragma once
// Base of every backend request: carries the device's identifier as `userid`, the last
// member of every request on the wire.
#include <optional>
#include <string>

#include "online/transport/RequestParams.h"

class BaseRequest : public Framework::Network::RequestParams {
  public:
    BaseRequest();

    std::optional<std::string> userid;

    // The identifier requests carry, set once at start by whoever owns the device id.
    static void SetDeviceIdentifier(std::string id);
    static std::string DeviceIdentifier();

  protected:
    void WriteFields(nlohmann::ordered_json& out) const override;
};
