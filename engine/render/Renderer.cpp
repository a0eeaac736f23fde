/*
 * Draws a scene and the interface over it with OpenGL. For each camera the drawables fill one
 * shared RenderQueue, the sun's shadow map is drawn from it, then opaque meshes, transparent
 * meshes, and last billboards and loose triangles. A camera's picture goes into a multisampled
 * canvas, which is resolved into its target texture or, for the screen, into a buffer that is
 * copied to the window. The device objects and the scratch lists of a pass live in one State, so
 * frames must not nest. Init has to succeed before Render draws anything, and the graphics context
 * must be current throughout.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Light.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SceneList.h"
#include "engine/render/Shaders.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace {
// Texels along each side of the square map; dividing the fitted extent by it gives a texel's size
// in world units.
constexpr int ShadowMapSize = 2048;
// A part whose coarse mesh leaves out less than this many pixels is drawn with it: nobody would see the difference.
constexpr float CoarsePixels = 2.0f;
// Casters smaller than this many texels of the shadow map (by radius) leave no shadow worth drawing; the shadow is
// soft, so the coarse mesh casts it once it leaves out less than the second figure.
constexpr float ShadowSkipTexels = 6;
constexpr float ShadowCoarseTexels = 3;

// A shader program with its uniform locations, asked of the driver once per name. A name the
// program lacks is cached as -1, which glUniform calls silently ignore. The cache belongs to one
// id, so it must be thrown away with the program.
struct Program {
    GLuint id = 0;
    std::map<std::string, GLint, std::less<>> uniforms;
    GLint operator[](std::string_view name) {
        auto it = uniforms.find(name);
        if (it != uniforms.end()) return it->second;
        GLint at = glGetUniformLocation(id, std::string(name).c_str());
        uniforms.emplace(std::string(name), at);
        return at;
    }
};

// A multisampled colour and depth buffer of one size.
struct Canvas {
    // A framebuffer of 0 marks a canvas that has not been made yet.
    GLuint framebuffer = 0, color = 0, depth = 0;
    int width = 0, height = 0;
};

// What one mesh instance sends to the device.
struct Instance {
    // DrawBatches reads this struct as seven consecutive vec4s, 112 bytes in all: four for the
    // matrix, then one for each other member. Adding or reordering members means changing its loop
    // and the shader inputs with it.
    glm::mat4 model;
    glm::vec4 color;
    glm::vec4 emission; // w: 1 receives shadows, +2 unlit
    glm::vec4 stretch;
};

// A mesh item and which of its meshes this pass draws.
struct Pick {
    // Points into the queue's list, so a pick is good only until the queue is cleared or grows.
    const RenderQueue::MeshItem* item;
    Mesh* mesh;
};

// A run of neighbouring instances with the same mesh and winding, drawn by one instanced call.
struct MeshBatch {
    Mesh* mesh;
    bool mirrored;
    uint32_t first, count;
};

// A run of neighbouring indices with the same texture and blend, drawn by one call.
struct WorldBatch {
    Texture* texture;
    bool additive;
    uint32_t firstIndex, indexCount;
};

struct State {
    bool ready = false;
    // Within a frame's drawing, which a picture made on first use must not interrupt with one of its own.
    bool drawing = false;
    int samples = 4;
    Program mesh, shadow, world, overlay;
    GLuint instanceBuffer = 0;
    GLuint worldArray = 0, worldVertices = 0, worldIndices = 0;
    GLuint overlayArray = 0, overlayVertices = 0, overlayIndices = 0;
    GLuint shadowMap = 0, shadowFramebuffer = 0;
    GLuint resolveFramebuffer = 0, resolveColor = 0;
    int resolveWidth = 0, resolveHeight = 0;
    std::map<std::pair<int, int>, Canvas> canvases;
    // One opaque white pixel, bound where a draw has no texture, so that plain colours go through
    // the same program.
    std::shared_ptr<Texture> white;
    RenderStats stats;
    RenderQueue queue;
    std::vector<Instance> instances;
    std::vector<MeshBatch> batches;
    // The interface of the last frame, while it hid the whole screen: its picture is still in the resolve buffer.
    DrawList2D shown;
    bool kept = false;
};

State& S() {
    static State state;
    return state;
}

// Counts triangles after instancing, and those of the shadow pass as well, since both go through
// DrawBatches.
void CountDraw(int triangles) {
    ++S().stats.drawCalls;
    S().stats.triangles += triangles;
}

void DropCanvases();

// Finds or makes the canvas of a size. Nine sizes can be held; asking for a tenth frees them all
// and starts again with one. A reference from an earlier call may therefore be dead after a call
// with another size, so callers take it just before use and finish with it first.
Canvas& CanvasOf(int width, int height) {
    // The screen's size and a few target sizes are worth keeping; a window dragged through many sizes is not.
    if (S().canvases.size() > 8 && !S().canvases.contains({width, height})) DropCanvases();
    // Indexing inserts an empty canvas for a new size, which the next line tells apart by its
    // framebuffer.
    Canvas& canvas = S().canvases[{width, height}];
    if (canvas.framebuffer) return canvas;
    canvas.width = width;
    canvas.height = height;
    glGenRenderbuffers(1, &canvas.color);
    glBindRenderbuffer(GL_RENDERBUFFER, canvas.color);
    // Colour and depth take the same sample count; a framebuffer with differing counts is not
    // complete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, S().samples, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &canvas.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, canvas.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, S().samples, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &canvas.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, canvas.color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, canvas.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("The drawing buffer is incomplete");
    return canvas;
}

void DropCanvases() {
    for (auto& [size, canvas] : S().canvases) {
        glDeleteFramebuffers(1, &canvas.framebuffer);
        GLuint buffers[2] = {canvas.color, canvas.depth};
        glDeleteRenderbuffers(2, buffers);
    }
    // Without this the map would go on handing out the names of deleted buffers.
    S().canvases.clear();
}

// The buffer that the multisampled picture is resolved into: it is what the screen shows and what ReadPixels reads.
void EnsureResolve(int width, int height) {
    State& s = S();
    if (s.resolveFramebuffer && s.resolveWidth == width && s.resolveHeight == height) return;
    if (!s.resolveFramebuffer) {
        glGenFramebuffers(1, &s.resolveFramebuffer);
        glGenRenderbuffers(1, &s.resolveColor);
    }
    // On a change of size the same names get new storage, and the old picture is lost.
    // ShowsAsBefore compares the sizes for this reason before it shows that picture again.
    glBindRenderbuffer(GL_RENDERBUFFER, s.resolveColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, s.resolveFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.resolveColor);
    s.resolveWidth = width;
    s.resolveHeight = height;
}

// Makes a depth texture and a framebuffer that has nothing but it, so the shadow pass writes depth
// alone.
void MakeShadowMap() {
    State& s = S();
    glGenTextures(1, &s.shadowMap);
    glBindTexture(GL_TEXTURE_2D, s.shadowMap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, ShadowMapSize, ShadowMapSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a shadow sampler's look-up return the outcome of comparing a given depth with the
    // stored one, instead of the stored depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &s.shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, s.shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, s.shadowMap, 0);
    // There is no colour attachment, so drawing and reading colour are switched off; some drivers
    // would otherwise call the framebuffer incomplete.
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) Log::Error("The shadow map is incomplete");
}

// Makes the buffers that are refilled as frames are drawn, and the vertex arrays that describe
// them. The attribute numbers and offsets must follow WorldVertex, Vertex2D and the shaders'
// inputs. The instance buffer gets no array of its own, because DrawBatches attaches it to the
// array of each mesh it draws.
void MakeStreams() {
    State& s = S();
    glGenBuffers(1, &s.instanceBuffer);

    glGenVertexArrays(1, &s.worldArray);
    glBindVertexArray(s.worldArray);
    glGenBuffers(1, &s.worldVertices);
    glGenBuffers(1, &s.worldIndices);
    glBindBuffer(GL_ARRAY_BUFFER, s.worldVertices);
    // The vertex array remembers its index buffer but not the current GL_ARRAY_BUFFER. That is why
    // the drawing code binds the array, then the vertex buffer, and uploads indices without
    // binding them again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.worldIndices);
    auto stride = static_cast<GLsizei>(sizeof(WorldVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(WorldVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(WorldVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(WorldVertex, color)));

    glGenVertexArrays(1, &s.overlayArray);
    glBindVertexArray(s.overlayArray);
    glGenBuffers(1, &s.overlayVertices);
    glGenBuffers(1, &s.overlayIndices);
    glBindBuffer(GL_ARRAY_BUFFER, s.overlayVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.overlayIndices);
    stride = static_cast<GLsizei>(sizeof(Vertex2D));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, grey)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, box)));
    glBindVertexArray(0);
}

// Binds a texture to a unit and leaves that unit active. Both a null texture and one without a
// device handle fall back to white.
void BindTexture(int unit, Texture* texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    GLuint handle = texture ? texture->DeviceHandle() : 0;
    glBindTexture(GL_TEXTURE_2D, handle ? handle : S().white->DeviceHandle());
}

// Tests a sphere against six planes whose unit normals point inwards. A centre 3 units outside a
// plane fails with radius 2 and passes with radius 4. Near a corner a sphere can pass though it
// lies outside, which costs a needless draw but loses nothing visible.
bool SphereInside(const glm::vec4 planes[6], const glm::vec3& center, float radius) {
    for (int i = 0; i < 6; ++i)
        if (glm::dot(glm::vec3(planes[i]), center) + planes[i].w < -radius) return false;
    return true;
}

// The coarse mesh of a part when what it leaves out, in the pass's units, is below the figure.
Mesh* PickMesh(const RenderQueue::MeshItem& item, float unitsPerWorld, float coarseBelow) {
    // At 20 pixels per unit a detail of 0.08 covers 1.6 pixels, below CoarsePixels, so the coarse
    // mesh is taken; at 30 it covers 2.4 and the full mesh stays. The shadow pass asks the same in
    // texels.
    bool coarse = item.draw.coarse && item.draw.detail * unitsPerWorld < coarseBelow;
    return coarse ? item.draw.coarse.get() : item.draw.mesh.get();
}

// Groups the visible meshes by mesh and handedness into instance runs, and uploads them in one go.
void BuildBatches(const std::vector<Pick>& items, bool forShadow) {
    State& s = S();
    // Mirrored instances wind the other way, so they are drawn apart.
    std::vector<std::pair<Pick, bool>> sorted;
    sorted.reserve(items.size());
    // A negative determinant means a mirrored matrix: a scale of (-1, 1, 1) gives -1, while (-1,
    // -1, 1) gives 1 and is just a half turn.
    for (const Pick& pick : items)
        sorted.emplace_back(pick, glm::determinant(glm::mat3(pick.item->draw.matrix)) < 0);
    // Ordering by address has no meaning beyond bringing equal meshes together. The sort is
    // stable, so instances of one mesh keep the order in which they came.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        if (a.first.mesh != b.first.mesh) return a.first.mesh < b.first.mesh;
        return a.second < b.second;
    });
    s.instances.clear();
    s.batches.clear();
    for (auto [pick, flip] : sorted) {
        const MeshDraw& draw = pick.item->draw;
        const Material& material = draw.material ? *draw.material : *Material::Default();
        // Two plain instances of a mesh, a mirrored one, then one of another mesh give three
        // batches: first 0 count 2, first 2 count 1, first 3 count 1.
        if (s.batches.empty() || s.batches.back().mesh != pick.mesh || s.batches.back().mirrored != flip)
            s.batches.push_back({pick.mesh, flip, static_cast<uint32_t>(s.instances.size()), 0});
        ++s.batches.back().count;
        float flags = (draw.receiveShadows ? 1.0f : 0.0f) + (material.unlit ? 2.0f : 0.0f);
        s.instances.push_back(
            {draw.matrix, draw.color * material.color, glm::vec4(material.emission, flags), draw.stretch});
        // Shadow instances are left out, so the figure tells what the cameras' own views hold.
        if (!forShadow) ++s.stats.meshInstances;
    }
    // Replaces the buffer's whole contents, so these batches must be drawn before the next set is
    // built.
    glBindBuffer(GL_ARRAY_BUFFER, s.instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.instances.size() * sizeof(Instance)), s.instances.data(),
                 GL_STREAM_DRAW);
}

// Draws the batches that BuildBatches left in the State, with whatever program and uniforms are
// current. A view flipped in Y reverses the winding just as a mirrored matrix does, and the two
// together cancel out.
void DrawBatches(bool flippedY) {
    State& s = S();
    for (const MeshBatch& batch : s.batches) {
        GLuint array = batch.mesh->DeviceArray();
        // A mesh without a vertex array is passed over, and the other batches are still drawn.
        if (!array) continue;
        glBindVertexArray(array);
        glBindBuffer(GL_ARRAY_BUFFER, s.instanceBuffer);
        auto stride = static_cast<GLsizei>(sizeof(Instance));
        // The batch's place in the instance buffer goes into the attribute offsets: a batch whose
        // first instance is 3 starts at byte 336. The pointers are set again for each batch, as
        // one mesh may have two.
        size_t base = batch.first * sizeof(Instance);
        for (int i = 0; i < 7; ++i) {
            glEnableVertexAttribArray(2 + i);
            glVertexAttribPointer(2 + i, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(base + static_cast<size_t>(i) * sizeof(glm::vec4)));
            // Advances the attribute once per instance instead of once per vertex.
            glVertexAttribDivisor(2 + i, 1);
        }
        // The world is left-handed (Y up, Z forward), so outward faces wind clockwise on screen.
        glFrontFace(batch.mirrored != flippedY ? GL_CCW : GL_CW);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.mesh->DeviceIndexCount()), GL_UNSIGNED_INT,
                                nullptr, static_cast<GLsizei>(batch.count));
        CountDraw(batch.mesh->TriangleCount() * static_cast<int>(batch.count));
    }
    // Back to OpenGL's default winding for whatever is drawn next.
    glFrontFace(GL_CCW);
}

// The sun's view, fitted around what the camera sees of the ground up to the shadow height.
glm::mat4 FitShadow(const glm::mat4& inverseViewProjection, const glm::vec3& toSun, const Environment& environment,
                    const glm::vec3& cameraPosition) {
    // With the sun almost overhead, Y is nearly parallel to the view direction and lookAt could
    // not build its axes from it, so Z takes its place.
    glm::vec3 up = std::abs(toSun.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // Looks from the origin, so this is a pure rotation; where the map lies is decided by the
    // bounds below.
    glm::mat4 lightView = glm::lookAt(glm::vec3(0), -toSun, up);
    glm::vec3 lo(1e30f), hi(-1e30f);
    // How far shadows reach, at least one unit. For each ray the distance from the camera to the
    // ray's start is added, since t is measured from the near plane.
    float reach = std::max(environment.ShadowDistance, 1.0f);
    // Nine rays through the view: its corners, the middles of its edges and its centre.
    for (float x : {-1.0f, 0.0f, 1.0f})
        for (float y : {-1.0f, 0.0f, 1.0f}) {
            glm::vec4 nearPoint = inverseViewProjection * glm::vec4(x, y, -1, 1);
            glm::vec4 farPoint = inverseViewProjection * glm::vec4(x, y, 1, 1);
            glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w, b = glm::vec3(farPoint) / farPoint.w;
            glm::vec3 dir = glm::normalize(b - a);
            // The stretch of this view ray inside the slab where things stand.
            float t0 = 0, t1 = std::min(glm::distance(a, b), reach + glm::distance(a, cameraPosition));
            // From a height of 10 with dir.y at -0.5 and a ShadowHeight of 4, the ray enters the
            // slab at t = 12 and leaves it at t = 21. Taking min and max of the two serves rising
            // rays as well, which meet the planes in the other order.
            if (std::abs(dir.y) > 1e-5f) {
                float ta = (-0.5f - a.y) / dir.y, tb = (environment.ShadowHeight - a.y) / dir.y;
                t0 = std::max(t0, std::min(ta, tb));
                t1 = std::min(t1, std::max(ta, tb));
            } else if (a.y < -0.5f || a.y > environment.ShadowHeight) {
                // A level ray above or below the slab never enters it.
                continue;
            }
            // The ray misses the slab within its reach, as one towards the sky does.
            if (t0 > t1) continue;
            for (float t : {t0, t1}) {
                glm::vec3 p = glm::vec3(lightView * glm::vec4(a + dir * t, 1));
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
        }
    // The bounds are still inverted when no ray met the slab, so there is nothing to fit.
    if (lo.x > hi.x) return glm::translate(glm::mat4(1), glm::vec3(10, 10, 10));
    float margin = 1.0f;
    lo -= glm::vec3(margin);
    hi += glm::vec3(margin);
    // Whole texels, so that the shadows stand still while the camera pans.
    float texel = std::max(hi.x - lo.x, hi.y - lo.y) / ShadowMapSize;
    // With texels of 0.05 an edge at 3.17 moves to 3.15. The far edge moves along by the same
    // amount, less than a texel, which the margin takes up while a texel is under one unit.
    lo.x = std::floor(lo.x / texel) * texel;
    lo.y = std::floor(lo.y / texel) * texel;
    // The same extent on both axes, taken from the longer side, keeps the map's texels square.
    float extent = texel * ShadowMapSize;
    // Light space looks down -Z: things nearer the sun have larger z. Leave room above for tall casters.
    glm::mat4 projection = glm::ortho(lo.x, lo.x + extent, lo.y, lo.y + extent, -hi.z - 60.0f, -lo.z + 1.0f);
    return projection * lightView;
}

// What the steps of one camera's drawing share. For a texture target RenderCamera flips
// viewProjection after the shadow pass; view and projection stay unflipped, and Zoom and the
// billboards' axes rely on that.
struct Pass {
    Scene* scene;
    Camera* camera;
    bool flippedY;
    int height; // pixels
    glm::mat4 view, projection, viewProjection;
    glm::vec3 position;

    // How many pixels of the view a unit of the world spans at this point.
    float Zoom(const glm::vec3& at) const {
        // The view is 2 units high in clip space and `height` pixels on screen, hence the half.
        // With projection[1][1] at 1.5 and 1080 pixels, a unit spans 810 pixels at distance 1 and
        // 40.5 at distance 20.
        float pixels = projection[1][1] * 0.5f * static_cast<float>(height);
        // This element is 1 in an orthographic projection and 0 in a perspective one; without
        // perspective the distance plays no part.
        bool orthographic = projection[3][3] == 1.0f;
        return orthographic ? pixels : pixels / std::max(glm::distance(at, position), 1e-3f);
    }
    bool Shows(const RenderQueue::MeshItem& item) const {
        if (item.draw.minZoom <= 0 && item.draw.maxZoom <= 0) return true;
        float zoom = Zoom(item.center);
        return zoom >= item.draw.minZoom && (item.draw.maxZoom <= 0 || zoom < item.draw.maxZoom);
    }
};

// Refills the shared queue for one camera, so picks and items made from the previous camera's
// queue are invalid afterwards.
void Collect(const Pass& pass) {
    RenderQueue& queue = S().queue;
    queue.Clear();
    const auto& all = Drawable3D::All();
    for (size_t i = 0; i < all.size(); ++i) { // by index: a drawable may make another while it collects
        Drawable3D* drawable = all[i];
        const Component* component = drawable->AsComponent();
        // A drawable that is no component has neither scene nor layer to check, so it is skipped.
        // The registry spans every scene, hence the comparison.
        if (!component || !component->IsActiveAndEnabled() || &component->GetScene() != pass.scene) continue;
        if (!pass.camera->CullingMask.Contains(component->GetNode().Layer())) continue;
        drawable->CollectDraws(queue, *pass.camera);
    }
}

// Returns the light's view-projection, or a matrix that puts everything outside the map when there are no shadows.
glm::mat4 ShadowPass(const Pass& pass, const Light* sun, const Environment& environment, glm::vec3 toSun) {
    State& s = S();
    glm::mat4 outside = glm::translate(glm::mat4(1), glm::vec3(10, 10, 10));
    // Leaves the map untouched when the sun is missing, casts no shadows or has no shadow
    // strength.
    if (!sun || !sun->Shadows || sun->ShadowStrength <= 0) return outside;
    glm::mat4 lightViewProjection = FitShadow(glm::inverse(pass.viewProjection), toSun, environment, pass.position);
    glm::vec4 planes[6];
    Camera::FrustumPlanes(lightViewProjection, planes);
    planes[5] = glm::vec4(0, 0, 0, 1); // never cull behind the receivers' far side
    glm::vec4 view[6];
    Camera::FrustumPlanes(pass.viewProjection, view);
    // The light's view is orthographic: a row of its rotation is a unit vector, scaled by 2 over the map's width.
    const glm::mat4& m = lightViewProjection;
    // Undoes the projection's scale: a map 102.4 units wide has rows of length 2 / 102.4, which
    // gives back 102.4 and a texel of 0.05. Casters with a radius under 6 × 0.05 = 0.3 are then
    // skipped.
    float texel = 2.0f / std::max(glm::length(glm::vec3(m[0][0], m[1][0], m[2][0])), 1e-6f) / ShadowMapSize;
    std::vector<Pick> casters;
    for (const auto& item : s.queue.Meshes()) {
        // Anything with an alpha below 1 casts no shadow. Zoom limits are judged by the camera's
        // view, not the sun's.
        if (!item.draw.castShadows || item.draw.color.a < 1 || item.radius < ShadowSkipTexels * texel ||
            !SphereInside(planes, item.center, item.radius) || !pass.Shows(item))
            continue;
        // Only a caster whose shadow can fall in view: a sphere around the caster and its shadow on the ground.
        glm::vec3 onGround = item.center - toSun * (std::max(item.center.y, 0.0f) / std::max(toSun.y, 0.1f));
        // For a centre 4 units up and a sun towards (0.6, 0.8, 0), the shadow falls 3 units aside
        // and 5 away from the centre. The test sphere sits halfway, its radius larger by 2.5.
        // Treating the sun's height as at least 0.1 bounds the length when it stands low.
        float reach = glm::distance(item.center, onGround) * 0.5f;
        if (SphereInside(view, (item.center + onGround) * 0.5f, item.radius + reach))
            casters.push_back({&item, PickMesh(item, 1 / texel, ShadowCoarseTexels)});
    }
    glBindFramebuffer(GL_FRAMEBUFFER, s.shadowFramebuffer);
    glViewport(0, 0, ShadowMapSize, ShadowMapSize);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Clearing depth obeys the depth mask, so writing must be on before the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The map is cleared first even without casters; otherwise this view would show the shadows
    // left by an earlier one.
    if (casters.empty()) return lightViewProjection;
    BuildBatches(casters, true);
    glUseProgram(s.shadow.id);
    glUniformMatrix4fv(s.shadow["uLightViewProjection"], 1, GL_FALSE, glm::value_ptr(lightViewProjection));
    // Both sides of a face cast, so open shapes such as planes shadow whichever side meets the
    // sun.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth slightly away from the sun, so that lit surfaces do not shadow
    // themselves in stripes.
    glPolygonOffset(1.5f, 3.0f);
    DrawBatches(false);
    glDisable(GL_POLYGON_OFFSET_FILL);
    return lightViewProjection;
}

// Sets the camera and fog for either world program, and the lighting for the mesh program alone.
// The program must already be in use, because glUniform calls write to the current one.
void SetLightUniforms(Program& program, const Pass& pass, const Light* sun, const Environment& environment,
                      const glm::vec3& toSun) {
    glUniform3fv(program["uCameraPosition"], 1, glm::value_ptr(pass.position));
    glUniform3fv(program["uFogColor"], 1, glm::value_ptr(glm::vec3(environment.FogColor)));
    glUniform2f(program["uFog"], environment.FogStart, environment.FogEnd);
    // The program for billboards and triangles takes no lighting, so its caller passes a null sun
    // and a zero direction.
    if (program.id != S().mesh.id) return;
    glm::vec3 sunColor = sun ? glm::vec3(sun->Color) * sun->Intensity : glm::vec3(0);
    glUniform3fv(program["uToSun"], 1, glm::value_ptr(toSun));
    glUniform3fv(program["uSunColor"], 1, glm::value_ptr(sunColor));
    glUniform3fv(program["uSkyColor"], 1,
                 glm::value_ptr(glm::vec3(environment.SkyColor) * environment.AmbientIntensity));
    glUniform3fv(program["uGroundColor"], 1,
                 glm::value_ptr(glm::vec3(environment.GroundColor) * environment.AmbientIntensity));
    // Without a sun the strength is 0.
    glUniform1f(program["uShadowStrength"], sun ? std::clamp(sun->ShadowStrength, 0.0f, 1.0f) : 0.0f);
}

void DrawMeshes(const Pass& pass, const glm::mat4& lightViewProjection, const Light* sun,
                const Environment& environment, const glm::vec3& toSun, bool transparent) {
    State& s = S();
    glm::vec4 planes[6];
    Camera::FrustumPlanes(pass.viewProjection, planes);
    std::vector<Pick> visible;
    for (const auto& item : s.queue.Meshes()) {
        // The alpha of the draw's own colour, before the material's colour is multiplied in,
        // decides between the opaque and the transparent call, so an item passes this test in just
        // one of them.
        if ((item.draw.color.a < 1) != transparent || !SphereInside(planes, item.center, item.radius) ||
            !pass.Shows(item))
            continue;
        visible.push_back({&item, PickMesh(item, pass.Zoom(item.center), CoarsePixels)});
    }
    // Nothing has been bound or uploaded yet, so an empty pass leaves the device's state alone.
    if (visible.empty()) return;
    if (transparent) {
        // Farthest first, so that nearer surfaces blend over those behind them. BuildBatches
        // regroups by mesh and keeps this order within each group.
        std::stable_sort(visible.begin(), visible.end(), [&](const Pick& a, const Pick& b) {
            return glm::distance(a.item->center, pass.position) > glm::distance(b.item->center, pass.position);
        });
    }
    BuildBatches(visible, false);
    glUseProgram(s.mesh.id);
    glUniformMatrix4fv(s.mesh["uViewProjection"], 1, GL_FALSE, glm::value_ptr(pass.viewProjection));
    glUniformMatrix4fv(s.mesh["uLightViewProjection"], 1, GL_FALSE, glm::value_ptr(lightViewProjection));
    float texelWorld = 2.0f / std::max(std::abs(lightViewProjection[0][0]), 1e-6f) / ShadowMapSize;
    glUniform1f(s.mesh["uNormalOffset"], texelWorld * 1.5f);
    glUniform1f(s.mesh["uShadowTexel"], 1.0f / ShadowMapSize);
    // The shadow map sits on unit 1; unit 0 is left to the textures of billboards, triangles and
    // the interface.
    glUniform1i(s.mesh["uShadowMap"], 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, s.shadowMap);
    SetLightUniforms(s.mesh, pass, sun, environment, toSun);
    glEnable(GL_CULL_FACE);
    DrawBatches(pass.flippedY);
}

// One billboard or one set of triangles, whichever pointer is set. The pointers lead into the
// queue, which also keeps the texture alive, so the queue must not change while these are in use.
struct TransparentItem {
    int order;
    float distance;
    Texture* texture;
    bool additive;
    const BillboardDraw* billboard;
    const TrianglesDraw* triangles;
};

// What is in view, back to front within each sort order.
std::vector<TransparentItem> SortTransparent(const Pass& pass) {
    glm::vec4 planes[6];
    Camera::FrustumPlanes(pass.viewProjection, planes);
    std::vector<TransparentItem> items;
    for (const auto& b : S().queue.Billboards()) {
        // Half the diagonal is at most 0.71 times the longer side, so the longer side as radius
        // covers the quad at any rotation.
        if (!SphereInside(planes, b.position, std::max(b.size.x, b.size.y))) continue;
        items.push_back({b.sortOrder, glm::distance(b.position, pass.position), b.texture.get(), b.additive, &b, {}});
    }
    for (const auto& t : S().queue.Triangles()) {
        // The first vertex exists, because AddTriangles turns away empty lists.
        glm::vec3 lo = t.vertices[0].position, hi = lo;
        for (const auto& v : t.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        glm::vec3 center = (lo + hi) * 0.5f;
        if (!SphereInside(planes, center, glm::distance(lo, hi) * 0.5f)) continue;
        items.push_back({t.sortOrder, glm::distance(center, pass.position), t.texture.get(), t.additive, {}, &t});
    }
    // Items of (order, distance) (0, 5), (1, 9) and (0, 8) come out as (0, 8), (0, 5), (1, 9). On
    // a tie the queue's order holds, billboards before triangles.
    std::stable_sort(items.begin(), items.end(), [](const TransparentItem& a, const TransparentItem& b) {
        return a.order != b.order ? a.order < b.order : a.distance > b.distance;
    });
    return items;
}

void AppendBillboard(const BillboardDraw& b, const glm::vec3& right, const glm::vec3& up,
                     std::vector<WorldVertex>& vertices, std::vector<uint32_t>& indices) {
    auto base = static_cast<uint32_t>(vertices.size());
    float c = std::cos(b.rotation), sn = std::sin(b.rotation);
    // Clockwise from the top left, matching the uvs below corner by corner.
    const glm::vec2 corners[4] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
    const glm::vec2 uvs[4] = {{b.uv.x, b.uv.y}, {b.uv.z, b.uv.y}, {b.uv.z, b.uv.w}, {b.uv.x, b.uv.w}};
    for (int i = 0; i < 4; ++i) {
        glm::vec2 p = corners[i] * b.size;
        // Turns the corner within the plane of the screen, after scaling, so the quad keeps its
        // proportions.
        glm::vec2 r{p.x * c - p.y * sn, p.x * sn + p.y * c};
        vertices.push_back({b.position + right * r.x + up * r.y, uvs[i], b.color});
    }
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u})
        indices.push_back(base + k);
}

// Billboards and world triangles, neighbours of one texture and blend drawn together.
void DrawTransparentWorld(const Pass& pass, const Environment& environment) {
    State& s = S();
    std::vector<TransparentItem> items = SortTransparent(pass);
    if (items.empty()) return;
    // The first two rows of the view's rotation are the camera's right and up in the world; quads
    // built on them lie parallel to the screen.
    glm::vec3 right{pass.view[0][0], pass.view[1][0], pass.view[2][0]};
    glm::vec3 up{pass.view[0][1], pass.view[1][1], pass.view[2][1]};
    std::vector<WorldVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<WorldBatch> batches;
    for (const TransparentItem& item : items) {
        // Only neighbours are merged, because reordering would break the blending order: textures
        // A, A, B, A make three batches.
        if (batches.empty() || batches.back().texture != item.texture || batches.back().additive != item.additive)
            batches.push_back({item.texture, item.additive, static_cast<uint32_t>(indices.size()), 0});
        size_t before = indices.size();
        if (item.billboard) {
            AppendBillboard(*item.billboard, right, up, vertices, indices);
        } else {
            // Indices count from the item's own first vertex; with 40 vertices already gathered,
            // index 2 becomes 42.
            auto base = static_cast<uint32_t>(vertices.size());
            vertices.insert(vertices.end(), item.triangles->vertices.begin(), item.triangles->vertices.end());
            for (uint32_t k : item.triangles->indices)
                indices.push_back(base + k);
        }
        batches.back().indexCount += static_cast<uint32_t>(indices.size() - before);
    }
    glBindVertexArray(s.worldArray);
    glBindBuffer(GL_ARRAY_BUFFER, s.worldVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(WorldVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
    glUseProgram(s.world.id);
    glUniformMatrix4fv(s.world["uViewProjection"], 1, GL_FALSE, glm::value_ptr(pass.viewProjection));
    glUniform1i(s.world["uTexture"], 0);
    SetLightUniforms(s.world, pass, nullptr, environment, {});
    glDisable(GL_CULL_FACE);
    // Depth is still tested, so solid things hide these, but not written, so they do not cut holes
    // in one another.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    for (const WorldBatch& batch : batches) {
        // Colours are premultiplied, so one blend serves both, and additive light ignores coverage.
        glBlendFunc(GL_ONE, batch.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        BindTexture(0, batch.texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<size_t>(batch.firstIndex) * sizeof(uint32_t)));
        CountDraw(static_cast<int>(batch.indexCount / 3));
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

// Draws one camera's view into a framebuffer. The queue must be filled before the shadow pass,
// which takes its casters from it, and the opaque meshes must come before anything blended, which
// relies on their depth.
void RenderCamera(Scene& scene, Camera& camera, GLuint framebuffer, int width, int height, bool flippedY) {
    ++S().stats.cameras;
    Pass pass{&scene, &camera, flippedY, height};
    pass.view = camera.ViewMatrix();
    pass.projection = camera.ProjectionMatrix(static_cast<float>(width) / static_cast<float>(std::max(1, height)));
    pass.viewProjection = pass.projection * pass.view;
    pass.position = camera.GetNode().Position();
    Collect(pass);

    const Light* sun = Light::Sun(scene);
    const Environment& environment = Environment::Of(scene);
    // The sun's direction points away from it, so it is turned round; without a sun, straight up
    // stands in.
    glm::vec3 toSun = sun ? -glm::normalize(sun->Direction()) : glm::vec3(0, 1, 0);
    glm::mat4 lightViewProjection = ShadowPass(pass, sun, environment, toSun);

    if (flippedY) {
        // Targets are read with v = 0 at the top, like every other picture.
        pass.viewProjection = glm::scale(glm::mat4(1), {1, -1, 1}) * pass.viewProjection;
    }
    // Bound after the shadow pass, which leaves its own framebuffer and viewport behind.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (camera.ClearFlags == CameraClear::SolidColor) {
        glm::vec4 c = camera.ClearColor;
        // Premultiplied like the other colours: (1, 0.5, 0) at alpha 0.5 is cleared to (0.5, 0.25,
        // 0, 0.5).
        glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.ClearFlags == CameraClear::DepthOnly) {
        // Keeps the colours of cameras drawn earlier and lets this one draw over them whatever
        // their depth. Other flags clear nothing.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_BLEND);
    DrawMeshes(pass, lightViewProjection, sun, environment, toSun, false);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawMeshes(pass, lightViewProjection, sun, environment, toSun, true);
    // A depth clear has no effect while the mask is off, so it is turned on again.
    glDepthMask(GL_TRUE);
    DrawTransparentWorld(pass, environment);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

// Draws the interface's batches in list order over whatever the bound framebuffer holds, without a
// depth test, so later batches cover earlier ones.
void DrawOverlay(const DrawList2D& overlay, int width, int height) {
    State& s = S();
    if (overlay.Batches().empty()) return;
    glBindVertexArray(s.overlayArray);
    glBindBuffer(GL_ARRAY_BUFFER, s.overlayVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(overlay.Vertices().size() * sizeof(Vertex2D)),
                 overlay.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(overlay.Indices().size() * sizeof(uint32_t)),
                 overlay.Indices().data(), GL_STREAM_DRAW);
    glUseProgram(s.overlay.id);
    glUniform2f(s.overlay["uScreen"], static_cast<float>(width), static_cast<float>(height));
    glUniform1i(s.overlay["uTexture"], 0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    for (const Batch2D& batch : overlay.Batches()) {
        if (batch.indexCount == 0) continue;
        // Rounds outwards to keep partly covered pixels, and turns from a top origin to OpenGL's
        // bottom one. A clip at (10.4, 20) of size 100 × 30 on a screen 720 high becomes a scissor
        // at (10, 670) of 101 × 30.
        auto x = static_cast<GLint>(std::floor(batch.clip.x));
        auto y = static_cast<GLint>(std::floor(batch.clip.y));
        auto x1 = static_cast<GLint>(std::ceil(batch.clip.x + batch.clip.z));
        auto y1 = static_cast<GLint>(std::ceil(batch.clip.y + batch.clip.w));
        // An empty clip shows nothing, and a negative size would be an error to glScissor.
        if (x1 <= x || y1 <= y) continue;
        glScissor(x, height - y1, x1 - x, y1 - y);
        BindTexture(0, batch.texture.get());
        glUniform1i(s.overlay["uAlphaMask"], batch.alphaMask ? 1 : 0);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<size_t>(batch.firstIndex) * sizeof(uint32_t)));
        CountDraw(static_cast<int>(batch.indexCount / 3));
    }
    // Left on, the scissor would also cut later clears and blits.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

std::vector<Camera*> CamerasOf(Scene& scene) {
    std::vector<Camera*> cameras;
    for (Camera* camera : SceneList<Camera>::Items())
        if (camera->IsActiveAndEnabled() && &camera->GetScene() == &scene) cameras.push_back(camera);
    // Higher depths are drawn later and so on top; equal depths keep the list's order.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Depth < b->Depth; });
    return cameras;
}

// Averages the samples into a plain buffer. A multisampled blit cannot resize, so the destination
// must be of the canvas's size.
void Resolve(const Canvas& canvas, GLuint to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, canvas.width, canvas.height, 0, 0, canvas.width, canvas.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

bool DrawsIntoTexture(const std::vector<Camera*>& cameras) {
    return std::any_of(cameras.begin(), cameras.end(), [](const Camera* camera) { return camera->Target != nullptr; });
}

// A loading card or a full screen stands still for many frames; the picture it left is then shown again rather
// than drawn anew. Only when nothing could have changed it: the same list over the whole screen, no texture of it
// changed, and no camera drawing into a texture that the list might show.
bool ShowsAsBefore(const DrawList2D& overlay, const std::vector<Camera*>& cameras, int width, int height) {
    const State& s = S();
    // The kept flag is set only by a frame whose interface covered the screen, so `shown` is not
    // compared with a stale list.
    if (!s.kept || s.resolveWidth != width || s.resolveHeight != height || !overlay.Covers(width, height) ||
        DrawsIntoTexture(cameras))
        return false;
    // A texture waiting for upload has new contents though the list still looks the same.
    for (const Batch2D& batch : overlay.Batches())
        if (batch.texture && batch.texture->PendingUpload()) return false;
    return overlay.SameAs(s.shown);
}

void ShowResolved(int width, int height) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, S().resolveFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}
} // namespace

bool Renderer::Init(int msaaSamples) {
    State& s = S();
    // A second Init starts afresh, releasing the device objects of the first.
    if (s.ready) Shutdown();
    GlDevice::Begin();
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // 0 asks for no multisampling; more than the device offers is cut to its maximum.
    s.samples = std::clamp(msaaSamples, 0, static_cast<int>(maxSamples));
    // Resets everything but the sample count. The cached uniform locations must go too, as they
    // belong to the programs of an earlier Init.
    s = State{.samples = s.samples};
    s.mesh.id = GlDevice::Program("mesh", shaders::MeshVertex, shaders::MeshFragment);
    s.shadow.id = GlDevice::Program("shadow", shaders::ShadowVertex, shaders::ShadowFragment);
    s.world.id = GlDevice::Program("world", shaders::WorldVertex, shaders::WorldFragment);
    s.overlay.id = GlDevice::Program("overlay", shaders::OverlayVertex, shaders::OverlayFragment);
    // On failure `ready` stays false, so Render and ReadPixels return at once and Init can be
    // tried again.
    if (!s.mesh.id || !s.shadow.id || !s.world.id || !s.overlay.id) {
        GlDevice::End();
        return false;
    }
    MakeShadowMap();
    MakeStreams();
    Image white;
    white.width = white.height = 1;
    white.pixels = {255, 255, 255, 255};
    s.white = std::make_shared<Texture>(std::move(white), false);
    s.ready = true;
    Log::Info("Drawing with {} ({}), {}x multisampling", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
              reinterpret_cast<const char*>(glGetString(GL_VERSION)), s.samples);
    return true;
}

// Releases the device objects while the context still exists; a call when not ready does nothing,
// so it can be repeated.
void Renderer::Shutdown() {
    State& s = S();
    if (!s.ready) return;
    DropCanvases();
    for (GLuint program : {s.mesh.id, s.shadow.id, s.world.id, s.overlay.id})
        glDeleteProgram(program);
    GLuint buffers[] = {s.instanceBuffer, s.worldVertices, s.worldIndices, s.overlayVertices, s.overlayIndices};
    glDeleteBuffers(5, buffers);
    GLuint arrays[] = {s.worldArray, s.overlayArray};
    glDeleteVertexArrays(2, arrays);
    glDeleteTextures(1, &s.shadowMap);
    // The resolve buffer may never have been made; OpenGL ignores a name of 0 when deleting.
    GLuint framebuffers[] = {s.shadowFramebuffer, s.resolveFramebuffer};
    glDeleteFramebuffers(2, framebuffers);
    glDeleteRenderbuffers(1, &s.resolveColor);
    // The white texture and the references in the queue and the last interface are let go before
    // GlDevice::End.
    s.white.reset();
    s.queue.Clear();
    s.shown.Clear();
    s.kept = false;
    s.ready = false;
    GlDevice::End();
}

bool Renderer::IsReady() { return S().ready; }

void Renderer::Render(Scene& scene, const DrawList2D& overlay, int width, int height) {
    State& s = S();
    if (!s.ready || width <= 0 || height <= 0) return;
    // Pictures made on first use are made before anything of this frame is drawn: making one may draw a scene of its
    // own.
    for (const Batch2D& batch : overlay.Batches())
        if (batch.texture) batch.texture->Pixels();
    // A nested call would clear the queue and refill the instance buffer that the outer frame is
    // still using, so it is refused.
    if (s.drawing) {
        Log::Error("A scene was drawn in the middle of a frame; only the frame's interface may hold pictures made on "
                   "first use");
        return;
    }
    s.drawing = true;
    // Clears the flag on every way out, including the early return just below.
    struct Done {
        State& s;
        ~Done() { s.drawing = false; }
    } done{s};
    std::vector<Camera*> cameras = CamerasOf(scene);
    // Returns before the figures are reset, so Stats still tells of the last frame that was really
    // drawn.
    if (ShowsAsBefore(overlay, cameras, width, height)) return ShowResolved(width, height);
    s.stats = {};
    // Under an interface that hides the whole screen, only the cameras that draw into textures have work to do.
    const bool covered = overlay.Covers(width, height);
    // Cameras with targets go first, so that the screen's cameras and the interface show this
    // frame's pictures.
    for (Camera* camera : cameras) {
        if (!camera->Target) continue;
        Texture& target = *camera->Target;
        GLuint framebuffer = target.DeviceFramebuffer();
        if (!framebuffer) continue;
        Canvas& canvas = CanvasOf(target.Width(), target.Height());
        glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer);
        // Targets of one size share a canvas, so it is wiped before each camera. It starts
        // transparent, while the screen's starts opaque black.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        RenderCamera(scene, *camera, canvas.framebuffer, target.Width(), target.Height(), true);
        Resolve(canvas, framebuffer);
    }
    EnsureResolve(width, height);
    Canvas& canvas = CanvasOf(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (Camera* camera : cameras)
        if (!camera->Target && !covered) RenderCamera(scene, *camera, canvas.framebuffer, width, height, false);
    glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer);
    // Under a covering interface no camera has set the viewport for the screen, so it is set here.
    glViewport(0, 0, width, height);
    DrawOverlay(overlay, width, height);
    // Goes through the resolve buffer rather than straight to the window, so that ReadPixels and a
    // later unchanged frame can use the picture.
    Resolve(canvas, s.resolveFramebuffer);
    ShowResolved(width, height);
    // Lets go of the meshes, materials and textures the draws refer to, instead of holding them
    // until the next frame.
    s.queue.Clear();
    s.kept = covered && !DrawsIntoTexture(cameras);
    // A copy, so the caller is free to change or rebuild its list.
    if (s.kept) s.shown = overlay;
}

// Returns the last picture drawn for the screen, top row first, or an empty image before Init or
// the first frame.
Image Renderer::ReadPixels() {
    State& s = S();
    Image image;
    if (!s.ready || !s.resolveFramebuffer) return image;
    image.width = s.resolveWidth;
    image.height = s.resolveHeight;
    // Widened before multiplying, so the byte count is not worked out in int.
    std::vector<uint8_t> rows(static_cast<size_t>(image.width) * image.height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.resolveFramebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    image.pixels.resize(rows.size());
    size_t stride = static_cast<size_t>(image.width) * 4;
    // OpenGL hands rows over from the bottom up: in a picture 3 rows high, row 0 comes from row 2.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.pixels[static_cast<size_t>(y) * stride],
                    &rows[static_cast<size_t>(image.height - 1 - y) * stride], stride);
    return image;
}

// Refers to the live figures, which the next drawn frame overwrites; copy them to compare frames.
const RenderStats& Renderer::Stats() { return S().stats; }
