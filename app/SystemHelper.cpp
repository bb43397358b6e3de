/*
 * Computes the normalised id on first request and keeps it in one string, where empty means not
 * computed yet. A failure stores a fallback that is not empty, so the platform is not asked again
 * until the cache is cleared.
 */
#include "app/SystemHelper.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/core/Log.h"
#include "engine/services/DeviceInfo.h"

std::string& SystemHelper::Cached() {
    static std::string id;
    return id;
}

const std::string& SystemHelper::deviceUniqueID() {
    if (Cached().empty()) computeDeviceUniqueID();
    return Cached();
}

void SystemHelper::computeDeviceUniqueID() {
    try {
        const auto platformId = engine::DeviceInfo::DeviceUniqueIdentifier();
        // Missing and empty identifiers both go through the handler below.
        if (!platformId || platformId->empty())
            throw std::runtime_error("the device gives no identifier");
        std::string id = *platformId;
        std::erase(id, '-');
        // The lambda takes unsigned char because tolower is undefined for negative values.
        std::transform(id.begin(), id.end(), id.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        Cached() = id;
    } catch (const std::exception& e) {
        engine::Log::Info(std::string("deviceUniqueID: ") + e.what());
        Cached() = "Default";
    }
}

void SystemHelper::ClearCache() {
    Cached().clear();
}
