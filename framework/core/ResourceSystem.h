#pragma once
// Assets by path: the copy in a loaded bundle when there is one, otherwise the one built into the game's asset folder.
// A path of two parts or more ("UI/Shop/Shop") looks in the bundle named by its first part in lower case ("ui") for
// the asset named by its last part ("Shop"); the parts between play no part there. Nothing is kept: each load reads
// again.
#include "framework/core/ISystem.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quillon {

class BundleSystem;
class UserContext;

class ResourceSystem : public InstalledSystem<ResourceSystem> {
public:
    // Takes the bundles in; before this every load is built in.
    void Setup() override;
    bool IsReady() const override { return true; }

    // The text of the asset at the path ("Languages/en"); none when it is nowhere. Asking registers an empty entry
    // for a bundle name that was not known.
    std::optional<std::string> Load(std::string_view name) const;

    // The text of a built-in asset: a sheet (.tsv), a record (.json) or plain text (.txt). Works without the service.
    static std::optional<std::string> LoadBuiltIn(std::string_view name);

private:
    std::optional<std::string> FromBundle(std::string_view name) const;

    UserContext* _userContext = nullptr;
    BundleSystem* _bundles = nullptr;
};

} // namespace Quillon
