#include "game/platform/PlatformSettings.h"

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Reflect.h"

PlatformSettings::PlatformSettings() {
    auto text = Assets::ReadText(AssetPath, {".json"});
    if (!text) {
        Log::Error("{} is missing: the outside services start without their keys", AssetPath);
        return;
    }
    // Only the place of a fault is said, never the values around it.
    PlatformSettingsData read;
    std::string error;
    if (!FromJsonText(*text, read, &error)) {
        Log::Error("{} does not read; the outside services start without their keys", AssetPath);
        return;
    }
    _data = std::move(read);
}
