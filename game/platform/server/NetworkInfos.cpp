/*
 * Maps the build flavour to an environment, and an environment to its name and server address. The
 * overloads without an argument go through Environment(), which reads the settings on each call,
 * so nothing is cached here. Those that take an environment also answer for one the build has not
 * picked, Local included.
 */
#include "game/platform/server/NetworkInfos.h"

#include "game/common/GameUtilities.h"
#include "game/platform/PlatformSettings.h"

NetworkEnvironment NetworkInfos::Environment() {
    const std::string& flavor = PlatformSettings::Instance().Data().BuildFlavor;
    // The match is exact and case-sensitive: "Live" or an empty flavour ends up as Dev.
    if (flavor == "live") return NetworkEnvironment::Live;
    if (flavor == "uat") return NetworkEnvironment::UAT;
    if (flavor == "beta") return NetworkEnvironment::Beta;
    return NetworkEnvironment::Dev;
}

std::string NetworkInfos::Platform() { return Platform(Environment()); }

std::string NetworkInfos::Platform(NetworkEnvironment environment) {
    switch (environment) {
    case NetworkEnvironment::Live:
        return "Live";
    case NetworkEnvironment::UAT:
        return "UAT";
    case NetworkEnvironment::Beta:
        return "Beta";
    case NetworkEnvironment::Dev:
        return "Dev";
    case NetworkEnvironment::Local:
        return "Local";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "Local";
}

std::string NetworkInfos::ServerURL() { return ServerURL(Environment()); }

std::string NetworkInfos::ServerURL(NetworkEnvironment environment) {
    const PlatformSettingsData& settings = PlatformSettings::Instance().Data();
    switch (environment) {
    case NetworkEnvironment::Live:
        // May be empty; WebRequestManager's Start and Begin both stop on an empty address.
        return settings.ServerLive;
    case NetworkEnvironment::UAT:
        return settings.ServerUat;
    case NetworkEnvironment::Beta:
        return settings.ServerBeta;
    case NetworkEnvironment::Dev:
        return settings.ServerDev;
    case NetworkEnvironment::Local:
        return LocalServer;
    }
    return LocalServer;
}

int32_t NetworkInfos::HashSeed() { return PlatformSettings::Instance().Data().ServerHashSeed; }

bool NetworkInfos::HasInternet() { return GameUtilities::IsReachableInternet(); }
