/*
 * Looks for a text asset in a loaded bundle first and falls back to the built-in ones when the
 * bundle has no answer.
 */
#include "framework/core/ResourceSystem.h"

#include "engine/base/Assets.h"
#include "framework/core/BundleSystem.h"
#include "framework/core/UserContext.h"

namespace Quillon {

void ResourceSystem::Setup() {
    _userContext = &UserContext::Instance();
    _bundles = BundleSystem::Instance();
}

std::optional<std::string> ResourceSystem::Load(std::string_view name) const {
    if (auto text = FromBundle(name)) return text;
    return LoadBuiltIn(name);
}

std::optional<std::string> ResourceSystem::FromBundle(std::string_view name) const {
    const size_t first = name.find('/');
    // A path without a slash names no bundle, so it goes straight to the built-in assets.
    if (!_bundles || first == std::string_view::npos) return std::nullopt;
    std::string bundleName(name.substr(0, first));
    for (char& c : bundleName)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const DownloadBundle& bundle = _bundles->GetBundle(bundleName);
    if (!bundle.IsLoaded()) return std::nullopt;
    // The slash found above means rfind succeeds too: "Languages/en" asks bundle "languages" for
    // "en".
    return bundle.Value()->LoadText(name.substr(name.rfind('/') + 1));
}

std::optional<std::string> ResourceSystem::LoadBuiltIn(std::string_view name) {
    return Assets::ReadText(name, {".tsv", ".json", ".txt"});
}

} // namespace Quillon
