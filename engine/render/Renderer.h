#pragma once
// Draws the scene and the interface with OpenGL ES 3.0. The host makes the context current, calls Init once, then
// Render every frame; everything else in the game runs without it.
//
// A frame draws every enabled camera of the scene by Depth: cameras with a Target first into their textures, then the
// ones on screen, then the interface's DrawList2D on top. The world and the interface go through one multisampled
// buffer that is resolved into the default framebuffer, so edges are smooth in a window and off-screen alike. An
// interface that hides the whole screen leaves out the screen's cameras under it, and while it stays just as it was,
// the last picture is shown again.
#include "engine/render/DrawList2D.h"
#include "engine/render/Texture.h"

class Scene;

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int meshInstances = 0; // after culling, shadow pass excluded
    int cameras = 0;
};

class Renderer {
public:
    // Once the GL ES 3.0 context is current. False, with the reason logged, when the device cannot draw.
    static bool Init(int msaaSamples = 4);
    // Before the context goes; device objects are made again after the next Init.
    static void Shutdown();
    static bool IsReady();

    // The whole frame into the default framebuffer of width × height pixels.
    static void Render(Scene& scene, const DrawList2D& overlay, int width, int height);
    // The last frame as drawn, top row first. Call it before the host swaps buffers.
    static Image ReadPixels();
    // Of the last frame, every pass counted.
    static const RenderStats& Stats();
};
