#pragma once
// The registry of framework services: install order is set-up order.
//
//     Systems::Get().Install<BundleSystem>().Install<ResourceSystem>().Setup();
#include "framework/core/ISystem.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace Quillon {

class Systems {
public:
    // A handle on the one list; every handle sees the same services.
    static Systems Get() { return Systems(); }

    template <class T>
    Systems& Install() {
        List().push_back(std::make_unique<T>());
        return *this;
    }
    // Sets up every service in install order. An exception from one leaves the rest without set-up and the registry
    // not ready, and reaches the caller.
    void Setup();

    static bool IsReady();
    static const std::vector<std::unique_ptr<ISystem>>& Installed() { return List(); }

private:
    Systems() = default;
    static std::vector<std::unique_ptr<ISystem>>& List();
};

// The shape of a new service, to copy: an Instance, IsReady and Setup. It is installed nowhere.
class TemplateSystem : public InstalledSystem<TemplateSystem> {
public:
    void Setup() override { throw std::logic_error("TemplateSystem::Setup is not implemented"); }
    bool IsReady() const override { return true; }
};

} // namespace Quillon
