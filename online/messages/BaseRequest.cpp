/*
 * Keeps one device identifier for the process and copies it into each request as it is
 * constructed. A mutex guards the shared value; while it is empty the platform is asked, and a
 * non-empty answer is kept for later requests.
 */
#include "online/messages/BaseRequest.h"

#include <mutex>

#include "engine/core/Log.h"
#include "engine/services/DeviceInfo.h"

namespace {

struct DeviceId {
    std::mutex mutex;
    std::string value;
    bool warned = false;
};

DeviceId& Device() {
    static DeviceId id;
    return id;
}

}  // namespace

BaseRequest::BaseRequest() : userid(DeviceIdentifier()) {}

// Requests already built keep the identifier they copied; an empty id makes the next read ask the
// platform again.
void BaseRequest::SetDeviceIdentifier(std::string id) {
    std::lock_guard lock(Device().mutex);
    Device().value = std::move(id);
}

std::string BaseRequest::DeviceIdentifier() {
    DeviceId& d = Device();
    std::lock_guard lock(d.mutex);
    // Requests carry the platform's identifier as it gives it.
    if (d.value.empty()) d.value = engine::DeviceInfo::DeviceUniqueIdentifier().value_or("");
    // Without an identifier the result stays empty, so the platform is asked on each call but the
    // warning is logged once.
    if (d.value.empty() && !d.warned) {
        d.warned = true;
        engine::Log::Warning("backend requests: no device identifier set");
    }
    return d.value;
}
