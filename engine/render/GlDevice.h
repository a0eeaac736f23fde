#pragma once
// The graphics device as the renderer's own files see it: GL ES 3.0 and the functions they share. Nothing outside
// engine/render and engine/host includes this.
#include <GLES3/gl3.h>

#include <cstdint>
#include <string_view>

class GlDevice {
public:
    // Counts contexts: objects made under an older one are stale and are made again. 0 while there is none.
    static int Generation() { return s_generation; }
    static bool Ready() { return s_generation != 0 && s_ready; }
    static void Begin() {
        ++s_counter;
        s_generation = s_counter;
        s_ready = true;
    }
    static void End() { s_ready = false; }

    // A linked program, or 0 with the compiler's words logged.
    static GLuint Program(std::string_view name, std::string_view vertex, std::string_view fragment);

private:
    static inline int s_generation = 0;
    static inline int s_counter = 0;
    static inline bool s_ready = false;
};
