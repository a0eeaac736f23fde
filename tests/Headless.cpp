// Every test program runs without a window or a sound card unless its environment asks for them: SDL is given its
// offscreen video and its silent audio before any test starts.
#include <cstdlib>

namespace {
const bool headless = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();
} // namespace
