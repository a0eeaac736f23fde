#pragma once
// Which game server this build talks to. The build flavour picks the environment; the settings give each
// environment's address and the payload-hash seed.
#include <cstdint>
#include <string>

enum class NetworkEnvironment { Live = 0, UAT = 1, Beta = 2, Dev = 3, Local = 4 };

class NetworkInfos {
public:
    // "live", "uat" and "beta" pick their own; any other flavour is a development build. Local is never picked.
    static NetworkEnvironment Environment();
    // The environment's name, as the login reports it: "Live", "UAT", "Beta", "Dev" or "Local".
    static std::string Platform();
    static std::string Platform(NetworkEnvironment environment);
    // Where commands are posted, unchanged; empty when the build names no server for its environment.
    static std::string ServerURL();
    static std::string ServerURL(NetworkEnvironment environment);
    static int32_t HashSeed();
    static bool HasInternet();

    // The development server on the developer's own machine.
    static constexpr const char* LocalServer = "http://localhost:8081";
};
