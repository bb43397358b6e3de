/*
 * Answers from the override when one is set, otherwise by scanning the network interfaces afresh
 * on each call. No traffic is sent, so a positive answer does not show that a remote host
 * responds.
 */
#include "engine/services/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>

namespace engine {
namespace {

// -1: no override; otherwise the overriding value.
std::atomic<int> overrideValue{-1};

NetworkReachability AskDevice() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool found = false;
    for (const ifaddrs* a = list; a && !found; a = a->ifa_next) {
        // getifaddrs may list an interface without an address; reading its family would
        // dereference null.
        if (!a->ifa_addr) continue;
        const int family = a->ifa_addr->sa_family;
        const unsigned flags = a->ifa_flags;
        found = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) &&
                (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return found ? NetworkReachability::ReachableViaLocalAreaNetwork
                 : NetworkReachability::NotReachable;
}

}  // namespace

NetworkReachability Reachability::InternetReachability() {
    // Loaded once, so the test and the cast use the same value even if SetOverride runs in
    // between.
    const int o = overrideValue.load();
    return o >= 0 ? static_cast<NetworkReachability>(o) : AskDevice();
}

void Reachability::SetOverride(std::optional<NetworkReachability> value) {
    overrideValue.store(value ? static_cast<int>(*value) : -1);
}

}  // namespace engine
