/*
 * Runs the setup in the initialiser of a function-local static, so the first call does the work
 * and later calls get the same answer, a failure included.
 */
#include "GlTestContext.h"

#include "engine/render/Renderer.h"

#include <SDL2/SDL.h>

#include <cstdlib>

bool GlTestContext::Ready() {
    static const bool ready = [] {
        if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
        // SDL reads these attributes when the window and context are made, so they come first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_Window* window = SDL_CreateWindow("render tests", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window) return false;
        SDL_GLContext context = SDL_GL_CreateContext(window);
        if (!context) return false;
        return Renderer::Init(4);
    }();
    return ready;
}
