#pragma once
// Assets by path: the copy in a loaded bundle when there is one, otherwise the one built into the game's asset folder.
// A path of two parts or more ("UI/Shop/Shop") looks in the bundle named by its first part in lower case ("ui") for
// the asset named by its last part ("Shop"); the parts between play no part there. Nothing is kept: each load reads
// again.
#include "engine/base/Signal.h"
#include "framework/core/ISystem.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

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

// One asset and the path it came from, untyped.
class IResource {
public:
    virtual ~IResource() = default;
    virtual const std::string& Path() const = 0;
    virtual const std::type_info& ResourceType() const = 0;
    // The asset as a std::shared_ptr<const T>; setting anything else throws std::bad_any_cast.
    virtual std::any Data() const = 0;
    virtual void SetData(std::any data) = 0;
};

// One asset of type T and its path, held as a value that tells its observers when the asset changes. It starts
// empty; whoever makes it loads the asset and sets it.
template <class T>
class Resource : public IResource, public Reactive<std::shared_ptr<const T>> {
public:
    explicit Resource(std::string path) : _path(std::move(path)) {}

    const std::string& Path() const override { return _path; }
    const std::type_info& ResourceType() const override { return typeid(T); }
    std::any Data() const override { return this->Value(); }
    void SetData(std::any data) override { this->Set(std::any_cast<std::shared_ptr<const T>>(std::move(data))); }

private:
    std::string _path;
};

} // namespace Quillon
