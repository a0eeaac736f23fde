#pragma once
// The framework's own context keys. The game's save schema declares the same keys with the same types; a key is one
// property whoever declares it.
#include "framework/core/ContextProperty.h"

namespace Quillon {

struct SystemProperties {
    // The current language code; the localisation follows it.
    static inline ContextProperty<std::string> Language{"Language"};
    static inline ContextProperty<std::string> UserID{"UserId"};
    static inline ContextProperty<std::string> GoogleID{"GoogleId"};
    static inline ContextProperty<std::string> GameCenterID{"GameCenterId"};
    static inline ContextProperty<std::string> UserName{"UserName"};
};

} // namespace Quillon
