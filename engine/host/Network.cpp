/*
 * Walks the system's interface list and stops at the first entry that has an address, is up and
 * running and is not the loopback; a failed query counts as no network.
 */
#include "engine/host/Network.h"

#include <ifaddrs.h>
#include <net/if.h>

NetworkReach Network::Reachability() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return NetworkReach::None;
    NetworkReach reach = NetworkReach::None;
    for (const ifaddrs* it = interfaces; it; it = it->ifa_next) {
        const unsigned flags = it->ifa_flags;
        if (it->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) {
            reach = NetworkReach::LocalArea;
            break;
        }
    }
    freeifaddrs(interfaces);
    return reach;
}
