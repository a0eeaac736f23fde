#pragma once
// A picture of a scene drawn off the screen and read back into memory: what the sprites drawn from models are made
// of. It draws the scene as a frame would, so give it a scene of its own that holds only what belongs in the picture.
#include "engine/render/Texture.h"

class Camera;
class Scene;

class Snapshot {
public:
    // What `camera` sees of `scene`, width × height pixels, top row first, with straight alpha; wherever nothing is
    // drawn it is clear. Empty while the renderer cannot draw. Not while a frame is being drawn: the two would share
    // the renderer's queue.
    static Image Take(Scene& scene, Camera& camera, int width, int height);
};
