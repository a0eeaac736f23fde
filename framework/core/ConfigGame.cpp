/*
 * Lays built-in JSON over the member defaults during construction.
 */
#include "framework/core/ConfigGame.h"

#include "engine/base/Log.h"
#include "engine/base/Reflect.h"
#include "framework/core/ResourceSystem.h"

namespace Quillon {

ConfigGame::ConfigGame() {
    auto text = ResourceSystem::LoadBuiltIn("ConfigGame");
    // A missing asset passes silently; only text that fails to read is logged.
    if (!text) return;
    std::string error;
    if (!FromJsonText(*text, *this, &error)) Log::Warn("ConfigGame does not read, the defaults stand in: {}", error);
}

} // namespace Quillon
