/*
 * Turns a short text description of a view into a finished sprite image. Read merges a picture
 * file with its bases into a PictureView. Draw then builds the template, poses it, measures its
 * visible meshes in the camera's axes, aims a camera and a sun by those bounds, takes a snapshot
 * and runs the image effects over it. Posing has to come before measuring, since the bounds depend
 * on which nodes are on. A shot that fails comes back empty, and Draw replaces it with a clear
 * image of the expected size.
 */
#include "engine/ui/ModelPicture.h"

#include "engine/animation/Animator.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Snapshot.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PictureEffects.h"

#include <boost/mp11/algorithm.hpp>
#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {
// A base may name a base of its own; a loop of them ends here.
constexpr int MostBases = 8;

// The file as the asset folder names it, for messages.
std::string Shown(const std::filesystem::path& file) {
    // The relative path is empty when the two share no root and begins with ".." when the file
    // lies outside the asset folder; both cases show the full path instead.
    std::filesystem::path inside = file.lexically_relative(Assets::Root());
    return inside.empty() || *inside.begin() == ".." ? file.string() : inside.string();
}

// Finds the described member of that name and parses the text by the member's own type. The reason
// is written only on failure, and it tells an unknown name from a value that does not parse.
bool SetField(PictureView& view, std::string_view name, std::string_view text, std::string& why) {
    bool known = false, read = false;
    FieldContext context;
    boost::mp11::mp_for_each<boost::describe::describe_members<PictureView, boost::describe::mod_public>>(
        [&](auto member) {
            // The walk over the members cannot be broken off, so once the name is found the
            // remaining ones are passed over here.
            if (known || name != member.name) return;
            known = true;
            read = ParseField(text, view.*member.pointer, context);
        });
    if (!known)
        why = fmt::format("no field '{}'", name);
    else if (!read)
        why = fmt::format("'{}' is no value for {}", text, name);
    return known && read;
}

struct FieldLine {
    int number;
    std::string name;
    std::string value;
};

// The fields of a picture's text, in order; false, with the line, when a line is not a field.
bool FieldLines(const std::filesystem::path& file, std::vector<FieldLine>& out, std::string& error) {
    auto text = Assets::ReadFile(file);
    if (!text) {
        error = fmt::format("{}: cannot be read", Shown(file));
        return false;
    }
    std::istringstream lines(*text);
    std::string line;
    // Blank and comment lines are counted too, so the number in a message matches the line in the
    // file.
    for (int number = 1; std::getline(lines, line); ++number) {
        std::string_view trimmed = TrimField(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        // Only the first equals sign splits the line, so a value may contain more of them.
        size_t equals = trimmed.find('=');
        if (equals == std::string_view::npos) {
            error = fmt::format("{}:{}: a line without '='", Shown(file), number);
            return false;
        }
        out.push_back({number, std::string(TrimField(trimmed.substr(0, equals))),
                       std::string(TrimField(trimmed.substr(equals + 1)))});
    }
    return true;
}

// Lays one file's fields over what the view already holds, going down through its bases first. The
// view can be left partly filled on failure, so a caller must discard it then.
bool ReadInto(const std::filesystem::path& file, PictureView& view, int depth, std::string& error) {
    std::vector<FieldLine> lines;
    if (!FieldLines(file, lines, error)) return false;
    // A base is read first, whichever line names it, so that this file's own fields win over the base's.
    for (const FieldLine& line : lines) {
        if (line.name != "Base") continue;
        auto base = Assets::Find(line.value, {".pic"});
        // The first file has depth 0, so a chain of eight bases still reads and a ninth is refused
        // with the same message as a missing one.
        if (!base || depth >= MostBases) {
            error = fmt::format("{}:{}: no picture '{}' to start from", Shown(file), line.number, line.value);
            return false;
        }
        if (!ReadInto(*base, view, depth + 1, error)) return false;
    }
    // The Base line is set here as well, so the view ends up naming this file's own base and not
    // one further down the chain.
    for (const FieldLine& line : lines) {
        std::string why;
        if (!SetField(view, line.name, line.value, why)) {
            error = fmt::format("{}:{}: {}", Shown(file), line.number, why);
            return false;
        }
    }
    return true;
}

Image Clear(glm::ivec2 size) {
    Image image;
    image.width = size.x;
    image.height = size.y;
    // Four zero bytes per pixel, alpha included, make the image fully transparent. The width is
    // widened first so that the product is computed as size_t.
    image.pixels.assign(static_cast<size_t>(size.x) * size.y * 4, 0);
    return image;
}

// The tilt is applied first and the turn about the upright axis after it, so the camera never
// rolls sideways.
glm::quat Look(const PictureView& view) {
    return glm::angleAxis(glm::radians(view.View.x), glm::vec3(0, 1, 0)) *
           glm::angleAxis(glm::radians(view.View.y), glm::vec3(1, 0, 0));
}

// The box, in the camera's axes, around every part of the subject that is drawn.
struct Extents {
    // The box starts inside out, so the first point added sets both corners, and Empty stays true
    // until then. Adding an empty box changes nothing.
    glm::vec3 lo{1e30f};
    glm::vec3 hi{-1e30f};
    float top = -1e30f; // the highest point in the world
    bool Empty() const { return lo.x > hi.x; }
    void Add(const Extents& other) {
        lo = glm::min(lo, other.lo);
        hi = glm::max(hi, other.hi);
        top = std::max(top, other.top);
    }
};

Extents Measure(const Node& subject, const glm::quat& look) {
    Extents extents;
    // For a unit quaternion the conjugate is the inverse. Points are only turned, not moved, so
    // Aim can turn its result back into the world with look alone.
    glm::quat toView = glm::conjugate(look);
    for (MeshRenderer* part : subject.GetComponentsInChildren<MeshRenderer>()) {
        // Parts that would not be seen are left out, since they would widen the framing around
        // nothing.
        if (!part->IsActiveAndEnabled() || part->Fill <= 0 || part->Color.a <= 0) continue;
        const glm::mat4& matrix = part->GetNode().WorldMatrix();
        const std::shared_ptr<Mesh> mesh = part->CurrentMesh();
        // Each vertex is turned into the camera's axes by itself; turning only the corners of a
        // mesh's box would give a looser fit.
        for (const MeshVertex& vertex : mesh->Vertices()) {
            glm::vec3 world(matrix * glm::vec4(vertex.position, 1));
            glm::vec3 seen = toView * world;
            extents.lo = glm::min(extents.lo, seen);
            extents.hi = glm::max(extents.hi, seen);
            extents.top = std::max(extents.top, world.y);
        }
    }
    return extents;
}

// The box around the parts at the paths; empty for no paths, none when a path names no part.
std::optional<Extents> MeasureParts(const Node& model, const std::string& paths, const glm::quat& look,
                                    const PictureView& view) {
    Extents extents;
    for (std::string_view path : SplitFieldList(paths)) {
        Node* part = model.Find(path);
        if (!part) {
            Log::Error("The picture of {} has no part {} to fit", view.Template, path);
            return std::nullopt;
        }
        extents.Add(Measure(*part, look));
    }
    return extents;
}

void Switch(Node& model, const PictureView& view, const std::string& paths, bool active) {
    for (std::string_view path : SplitFieldList(paths)) {
        Node* part = model.Find(path);
        // A missing node is only warned about and the rest are still switched, whereas
        // MeasureParts gives up on one.
        if (!part) {
            Log::Warn("The picture of {} has no part {} to {}", view.Template, path, active ? "show" : "hide");
            continue;
        }
        part->SetActive(active);
    }
}

void Pose(Node& model, const PictureView& view) {
    // Showing comes first, so a node named in both lists ends up hidden.
    Switch(model, view, view.Show, true);
    Switch(model, view, view.Hide, false);
    if (view.State.empty()) return;
    if (auto* animator = model.GetComponentInChildren<Animator>()) animator->Play(view.State, view.Time);
}

// How large the view must be for a part `beyond` the framed centre to fit in `room` (fractions of the half view).
float Reach(float beyond, float room) { return room > 0 ? beyond / room : 0; }

// An orthographic camera that fits the framed parts into the picture, less a margin on every side, and draws back
// as far as the kept parts need to show whole.
void Aim(Camera& camera, const Extents& framed, const Extents& kept, const Extents& all, const glm::quat& look,
         const PictureView& view, glm::ivec2 pixels, float margin) {
    float aspect = static_cast<float>(pixels.x) / static_cast<float>(pixels.y);
    // The share of the half view left inside the margin: 16 pixels of margin on a side of 256
    // leave 0.875. The floor keeps a small picture with a wide margin from having no room at all.
    glm::vec2 usable = glm::max(glm::vec2(0.2f), 1.0f - 2.0f * margin / glm::vec2(pixels));
    glm::vec3 half = (framed.hi - framed.lo) * 0.5f;
    glm::vec3 centre = (framed.lo + framed.hi) * 0.5f;
    // The size is half the view's height, so the width's need is divided by the aspect. Half
    // extents of 1 by 2 in a square picture with 0.8 usable need 2.5, and a zoom of 2 makes that
    // 1.25.
    float size = std::max(half.y / usable.y, half.x / (usable.x * aspect)) / std::max(view.Zoom, 0.01f);
    if (!kept.Empty()) {
        // Shift is a fraction of the whole picture and the room is counted in halves, hence the
        // doubling. Shifting up takes room from above the centre and gives it to the side below.
        glm::vec2 shift = 2.0f * view.Shift;
        size = std::max({size, Reach(kept.hi.y - centre.y, usable.y - shift.y),
                         Reach(centre.y - kept.lo.y, usable.y + shift.y),
                         Reach(kept.hi.x - centre.x, aspect * (usable.x - shift.x)),
                         Reach(centre.x - kept.lo.x, aspect * (usable.x + shift.x))});
    }
    // The camera moves against the shift, so the subject moves with it. This needs the final size:
    // with size 2 and aspect 1 the view is 4 wide, and a shift of 0.25 moves the camera by 1.
    centre.x -= view.Shift.x * 2 * size * aspect;
    centre.y -= view.Shift.y * 2 * size;
    camera.Projection = CameraProjection::Orthographic;
    camera.Size = std::max(size, 0.01f);
    camera.Near = 0.1f;
    // The camera stands 10 in front of the nearest point, so this reaches 10 beyond the farthest.
    camera.Far = all.hi.z - all.lo.z + 20;
    camera.GetNode().SetRotation(look);
    // In front of everything, not only of what it frames.
    camera.GetNode().SetPosition(look * glm::vec3(centre.x, centre.y, all.lo.z - 10));
}

void LightUp(Scene& stage, const glm::quat& look, const PictureView& view, const Extents& extents) {
    glm::vec2 sun = glm::radians(view.Sun);
    // The direction toward the sun in the camera's axes, where negative z points back at the
    // viewer; angles of 0 and 0 put the sun right behind the camera. Turning it by look keeps the
    // lighting the same in the picture from whichever side the model is seen.
    glm::vec3 fromCamera(std::sin(sun.x) * std::cos(sun.y), std::sin(sun.y), -std::cos(sun.x) * std::cos(sun.y));
    glm::vec3 from = look * fromCamera;
    Node& sunNode = stage.CreateNode("Sun");
    sunNode.LookAt(-from);
    auto& light = sunNode.AddComponent<::Light>();
    light.Intensity = view.Light;
    light.ShadowStrength = 0.45f;
    auto& sky = stage.CreateNode("Sky").AddComponent<Environment>();
    sky.AmbientIntensity = view.Ambient;
    // The shadow settings follow the measured box, so they grow with the model.
    sky.ShadowHeight = extents.top + 1;
    sky.ShadowDistance = glm::length(extents.hi - extents.lo) * 2 + 40;
}

Image Photograph(const PictureView& view, glm::ivec2 pixels, float margin) {
    Scene stage;
    Ref<Node> model = Instantiate(view.Template);
    if (!model) return {};
    Pose(*model, view);
    glm::quat look = Look(view);
    Extents all = Measure(*model, look);
    auto framed = MeasureParts(*model, view.Frame, look, view);
    auto kept = MeasureParts(*model, view.Keep, look, view);
    // A wrong path in Frame or Keep abandons the picture; MeasureParts has already logged which
    // one.
    if (!framed || !kept) return {};
    // An unset Frame also measures as empty, so that counts as a failure only when parts were
    // asked for.
    if (all.Empty() || (!view.Frame.empty() && framed->Empty())) {
        Log::Error("The picture of {} shows nothing", view.Template);
        return {};
    }
    auto& camera = stage.CreateNode("Camera").AddComponent<Camera>();
    // Depth and light use the bounds of the whole model even when one part is framed, because the
    // rest is still in the scene.
    Aim(camera, view.Frame.empty() ? all : *framed, *kept, all, look, view, pixels, margin);
    LightUp(stage, look, view, all);
    return Snapshot::Take(stage, camera, pixels.x, pixels.y);
}
} // namespace

std::optional<PictureView> ModelPicture::Read(const std::filesystem::path& file, std::string* error) {
    PictureView view;
    std::string why;
    // A view that failed halfway is dropped here, so callers get a complete one or none.
    if (ReadInto(file, view, 0, why)) return view;
    if (error) *error = why;
    return std::nullopt;
}

bool ModelPicture::CanDraw() { return Renderer::IsReady(); }

glm::ivec2 ModelPicture::PixelSize(const PictureView& view, float scale) {
    // Rounds to whole pixels but keeps at least one on each side, so a tiny scale still gives a
    // valid image.
    return glm::max(glm::ivec2(1), glm::ivec2(glm::round(view.Size * scale)));
}

Image ModelPicture::Draw(const std::filesystem::path& file, float scale) {
    std::string error;
    auto view = Read(file, &error);
    if (!view) {
        Log::Error("{}", error);
        return {};
    }
    return Draw(*view, scale);
}

Image ModelPicture::Draw(const PictureView& view, float scale) {
    glm::ivec2 pixels = PixelSize(view, scale);
    if (!CanDraw()) return Clear(pixels);
    // Room for the outline and the shadow below it.
    float margin = (view.Outline + view.Shadow * 1.8f + 1) * scale;
    // Drawn at twice the size and halved, for edges smoother than the multisampling alone gives.
    Image twice = Photograph(view, pixels * 2, margin * 2);
    if (twice.Empty()) return Clear(pixels);
    // Halving comes before the effects, so their widths are given in final pixels. Grey precedes
    // the outline and the shadow, which therefore keep their own colours.
    Image picture = PictureEffects::Halve(twice);
    if (view.Grey) PictureEffects::Grey(picture);
    PictureEffects::Outline(picture, view.Outline * scale, view.OutlineColor);
    PictureEffects::DropShadow(picture, view.Shadow * scale, view.ShadowColor);
    if (view.Piece.y > 0)
        PictureEffects::Piece(picture, static_cast<int>(view.Piece.x), static_cast<int>(view.Piece.y));
    return picture;
}
