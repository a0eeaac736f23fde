#pragma once
// A hidden window with a GL ES 3.0 context and a ready renderer, made once for each test program (the tests run
// with the offscreen video driver). Tests that need it skip cleanly when the machine cannot make one.
#include "engine/render/Renderer.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

class GlTestContext {
public:
    static bool Ready() {
        static const bool ready = [] {
            if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
            if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
            SDL_Window* window = SDL_CreateWindow("tests", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
            if (!window) return false;
            SDL_GLContext context = SDL_GL_CreateContext(window);
            if (!context) return false;
            return Renderer::Init(4);
        }();
        return ready;
    }
};

#define REQUIRE_GL()                                                                                                   \
    if (!GlTestContext::Ready()) GTEST_SKIP() << "no GL ES 3.0 context on this machine"
