#pragma once
// The process-wide settings that the installer fixes at start-up and the host reads: the culture that number and date
// texts are written in, the frame rate to aim at, whether more than one touch is taken, and the version of the app.
#include <string>

namespace Quillon {

struct AppSettings {
    static inline std::string Culture = "en-US";
    // 0 lets the host keep its own pace.
    static inline int TargetFrameRate = 0;
    static inline bool MultiTouch = true;
    // "a.b.c"; tables newer than this are not used.
    static inline std::string Version = SUNPRESS_VERSION;
};

} // namespace Quillon
