#pragma once
// How the machine reaches the network, as far as the host can tell. A desktop has no carrier network: any interface
// that is up, other than the loopback, counts as a local-area one.
enum class NetworkReach { None, LocalArea, Carrier };

class Network {
public:
    static NetworkReach Reachability();
};
