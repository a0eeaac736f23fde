#pragma once
// Where a port's installed implementation is kept: until one is installed, and after the run is torn down, callers get
// a port that does nothing. Both are left to leak at exit, since static handles die after main returns.
#include "framework/core/Lifetime.h"

#include <memory>
#include <utility>

template <class Port>
class PortSlot {
public:
    static Port& Get() {
        static auto* idle = new Port();
        auto& port = Installed();
        return port ? *port : *idle;
    }
    static void Install(std::shared_ptr<Port> port) {
        Installed() = std::move(port);
        if (Installed()) Quillon::Lifetime::AtTeardown([] { Installed().reset(); });
    }

private:
    static std::shared_ptr<Port>& Installed() {
        static auto* port = new std::shared_ptr<Port>();
        return *port;
    }
};
