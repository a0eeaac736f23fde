#pragma once
// The size of the drawing surface in pixels, set by the host when the window opens or changes; and, for a phone, how
// it is held and the part of it clear of cut-outs. A desktop window is held as its shape says, all of it clear.
#include <glm/vec4.hpp>

#include <optional>

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

class Screen {
public:
    static int Width() { return s_width; }
    static int Height() { return s_height; }
    static void SetSize(int width, int height) {
        s_width = width > 0 ? width : 1;
        s_height = height > 0 ? height : 1;
    }

    static ScreenOrientation Orientation() {
        if (s_orientation) return *s_orientation;
        return s_width >= s_height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    }
    // None goes back to following the shape.
    static void SetOrientation(std::optional<ScreenOrientation> orientation) { s_orientation = orientation; }
    // x, y, width, height in pixels, from the lower left.
    static glm::vec4 SafeArea() {
        return s_safeArea ? *s_safeArea : glm::vec4(0, 0, static_cast<float>(s_width), static_cast<float>(s_height));
    }
    static void SetSafeArea(std::optional<glm::vec4> area) { s_safeArea = area; }

private:
    static inline int s_width = 1280;
    static inline int s_height = 800;
    static inline std::optional<ScreenOrientation> s_orientation;
    static inline std::optional<glm::vec4> s_safeArea;
};
