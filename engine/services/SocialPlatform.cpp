/*
 * Keeps the current platform in a slot that starts offline and is never left null, so Current can
 * dereference it unchecked.
 */
#include "engine/services/SocialPlatform.h"

namespace engine {
namespace {

std::shared_ptr<SocialPlatform>& Slot() {
    static std::shared_ptr<SocialPlatform> current = std::make_shared<OfflineSocialPlatform>();
    return current;
}

}  // namespace

SocialPlatform& SocialPlatform::Current() {
    return *Slot();
}

void SocialPlatform::SetCurrent(std::shared_ptr<SocialPlatform> platform) {
    Slot() = platform ? std::move(platform) : std::make_shared<OfflineSocialPlatform>();
}

}  // namespace engine
