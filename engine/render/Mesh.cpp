/*
 * Generates primitive shapes as triangle lists, caches them by key and finds meshes that many
 * sizes can share. Get runs Generate, which feeds faces to a Builder directly or through Lathe,
 * then applies the pivot. Shared chooses between a unit mesh with a scale, a bevel mesh with a
 * stretch and a mesh of the exact size. Geometry stays in main memory, so DeviceArray can upload
 * it again under a new context. BevelOf and DefaultSegments repeat the clamps and default counts
 * of Generate and must stay equal to them.
 */
#include "engine/render/Mesh.h"

#include "engine/render/GlDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>

namespace {
constexpr float Pi = 3.14159265358979f;

struct KeyHash {
    // Sizes are rounded to 1/10000 before hashing, so 1.5 counts as 15000, and 0 hashes like -0,
    // which compares equal to it. The rounding only picks the bucket; whether two keys match is
    // left to their comparison.
    size_t operator()(const MeshKey& k) const {
        auto q = [](float v) { return static_cast<size_t>(std::llround(v * 10000.0)); };
        size_t h = static_cast<size_t>(k.shape) * 1000003u ^ static_cast<size_t>(k.segments) * 7919u;
        for (float v : {k.size.x, k.size.y, k.size.z, k.bevel})
            h = h * 31u + q(v);
        return h * 4u + (k.smooth ? 1u : 0u) + (k.coarse ? 2u : 0u) + static_cast<size_t>(k.pivot) * 8u;
    }
};

struct ProfilePoint {
    glm::vec2 p; // radius, height
    bool smooth;
};

// Collects faces as triangles, then shares vertices that agree in position and normal.
class Builder {
public:
    // A convex polygon, turned so that its front faces away from `inside`.
    void Face(const std::vector<glm::vec3>& points, const glm::vec3& inside) {
        // Neighbouring points that coincide are dropped first, so a quad that touches the axis
        // becomes a triangle: at a cone's tip the two upper corners fall together and three points
        // remain. Fewer than three points, or no area, adds nothing.
        std::vector<glm::vec3> pts;
        for (auto& p : points)
            if (pts.empty() || glm::distance(pts.back(), p) > 1e-6f) pts.push_back(p);
        while (pts.size() > 1 && glm::distance(pts.front(), pts.back()) <= 1e-6f)
            pts.pop_back();
        if (pts.size() < 3) return;
        glm::vec3 n = Newell(pts);
        if (glm::length(n) < 1e-9f) return;
        n = glm::normalize(n);
        if (glm::dot(n, pts[0] - inside) < 0) {
            std::reverse(pts.begin(), pts.end());
            n = -n;
        }
        for (size_t i = 1; i + 1 < pts.size(); ++i)
            Triangle(pts[0], pts[i], pts[i + 1], n, n, n);
    }
    // A quad with a normal at each corner (smooth shading); front faces along `outward`.
    void SmoothQuad(const glm::vec3 p[4], const glm::vec3 n[4], const glm::vec3& outward) {
        int order[4] = {0, 1, 2, 3};
        glm::vec3 face = Newell({p[0], p[1], p[2], p[3]});
        if (glm::dot(face, outward) < 0) std::swap(order[1], order[3]);
        auto tri = [&](int a, int b, int c) {
            glm::vec3 area = glm::cross(p[b] - p[a], p[c] - p[a]);
            if (glm::length(area) > 1e-9f) Triangle(p[a], p[b], p[c], n[a], n[b], n[c]);
        };
        tri(order[0], order[1], order[2]);
        tri(order[0], order[2], order[3]);
    }
    void Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& na, const glm::vec3& nb,
                  const glm::vec3& nc) {
        for (auto [p, n] : {std::pair{a, na}, std::pair{b, nb}, std::pair{c, nc}}) {
            auto q = [](float v) { return static_cast<int64_t>(std::llround(v * 4096.0)); };
            // Rounding to 1/4096 lets corners computed along different paths meet in one vertex,
            // which keeps the first one's values. The normal is part of the key so that hard edges
            // stay split: a plain box has 24 vertices, four for each face, not 8. Integers have no
            // negative zero, so their bytes can be compared.
            int64_t key[6] = {q(p.x), q(p.y), q(p.z), q(n.x), q(n.y), q(n.z)};
            std::string k(reinterpret_cast<const char*>(key), sizeof key);
            auto [it, added] = _shared.try_emplace(std::move(k), static_cast<uint32_t>(vertices.size()));
            if (added) vertices.push_back({p, n});
            indices.push_back(it->second);
        }
    }

    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

private:
    // Sums over all edges. The result points to the side from which the points run anticlockwise,
    // and its length is twice the area: a unit square in x and y gives (0, 0, 2) or (0, 0, -2).
    static glm::vec3 Newell(const std::vector<glm::vec3>& pts) {
        glm::vec3 n{0};
        for (size_t i = 0; i < pts.size(); ++i) {
            const glm::vec3& a = pts[i];
            const glm::vec3& b = pts[(i + 1) % pts.size()];
            n += glm::vec3((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
        }
        return n;
    }
    std::unordered_map<std::string, uint32_t> _shared;
};

// A chamfered box about the origin: six inset faces, twelve edge strips and eight corner triangles.
void BevelBox(Builder& b, glm::vec3 h, float bevel) {
    // The limit leaves the inset at least 0.55 of the smallest half-size, so opposite bevels
    // cannot meet. For half-sizes (1, 0.5, 1) a bevel of 0.4 becomes 0.225 and the inset is
    // (0.775, 0.275, 0.775).
    bevel = std::clamp(bevel, 0.0f, 0.45f * std::min({h.x, h.y, h.z}));
    glm::vec3 in = h - glm::vec3(bevel);
    for (int axis = 0; axis < 3; ++axis) {
        int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float s : {-1.0f, 1.0f}) {
            std::vector<glm::vec3> face;
            for (auto [su, sv] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
                glm::vec3 p;
                p[axis] = s * h[axis];
                p[u] = su * in[u];
                p[v] = sv * in[v];
                face.push_back(p);
            }
            b.Face(face, glm::vec3(0));
        }
    }
    if (bevel <= 0) return;
    for (int a = 0; a < 3; ++a) {
        int c = (a + 1) % 3, t = (a + 2) % 3;
        for (float sa : {-1.0f, 1.0f})
            for (float sc : {-1.0f, 1.0f}) {
                // The strip joins two neighbouring faces: two points at full reach on a, then two
                // at full reach on c. The second pair runs back along t, or the outline would
                // cross itself.
                std::vector<glm::vec3> strip;
                for (float st : {-1.0f, 1.0f}) {
                    glm::vec3 p;
                    p[a] = sa * h[a];
                    p[c] = sc * in[c];
                    p[t] = st * in[t];
                    strip.push_back(p);
                }
                for (float st : {1.0f, -1.0f}) {
                    glm::vec3 p;
                    p[a] = sa * in[a];
                    p[c] = sc * h[c];
                    p[t] = st * in[t];
                    strip.push_back(p);
                }
                b.Face(strip, glm::vec3(0));
            }
    }
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                glm::vec3 s{sx, sy, sz};
                std::vector<glm::vec3> corner;
                for (int axis = 0; axis < 3; ++axis) {
                    glm::vec3 p = s * in;
                    p[axis] = s[axis] * h[axis];
                    corner.push_back(p);
                }
                b.Face(corner, glm::vec3(0));
            }
}

// Turns a profile (radius, height) about the Y axis. The profile runs so that the outside is on its right.
void Lathe(Builder& b, const std::vector<ProfilePoint>& profile, int segments, glm::vec2 scale, bool smooth) {
    auto segmentNormal = [&](size_t i) {
        glm::vec2 d = profile[i + 1].p - profile[i].p;
        // Turning the direction (x, y) to (y, -x) gives its right-hand side: a wall going up, (0,
        // 1), has the normal (1, 0). Two equal points have no direction, and the fallback avoids
        // dividing by zero.
        glm::vec2 n{d.y, -d.x};
        return glm::length(n) > 0 ? glm::normalize(n) : glm::vec2(0, 1);
    };
    auto around = [&](glm::vec2 n2, float angle) {
        // A normal is divided by the scale where a position is multiplied by it, or the normals of
        // an elliptical shape would lean towards its long axis.
        glm::vec3 n{n2.x * std::cos(angle) / scale.x, n2.y, n2.x * std::sin(angle) / scale.y};
        return glm::normalize(n);
    };
    auto at = [&](const glm::vec2& p, float angle) {
        return glm::vec3(p.x * std::cos(angle) * scale.x, p.y, p.x * std::sin(angle) * scale.y);
    };
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        glm::vec2 own = segmentNormal(i);
        glm::vec2 n0 = own, n1 = own;
        // At a smooth point both neighbouring segments compute the same averaged normal, so the
        // shading runs on across the ring. The profile's two ends have one neighbour and keep
        // their own normal unless they are poles.
        if (smooth && profile[i].smooth && i > 0) n0 = glm::normalize(own + segmentNormal(i - 1));
        if (smooth && profile[i + 1].smooth && i + 2 < profile.size()) n1 = glm::normalize(own + segmentNormal(i + 1));
        // A smooth pole points along the axis.
        auto pole = [&](const ProfilePoint& point) { return smooth && point.smooth && point.p.x == 0; };
        if (i == 0 && pole(profile[i])) n0 = {0, own.y > 0 ? 1.0f : -1.0f};
        if (i + 2 == profile.size() && pole(profile[i + 1])) n1 = {0, own.y > 0 ? 1.0f : -1.0f};
        // A flat end from the axis to a rim is one polygon, two triangles fewer than a fan about its centre.
        const ProfilePoint &from = profile[i], &to = profile[i + 1];
        if ((from.p.x == 0) != (to.p.x == 0) && from.p.y == to.p.y && !(smooth && (from.smooth || to.smooth))) {
            const glm::vec2 rim = from.p.x == 0 ? to.p : from.p;
            std::vector<glm::vec3> points;
            points.reserve(static_cast<size_t>(segments));
            for (int j = 0; j < segments; ++j)
                points.push_back(at(rim, 2 * Pi * static_cast<float>(j) / static_cast<float>(segments)));
            b.Face(points, glm::vec3(0, rim.y - own.y, 0));
            continue;
        }
        for (int j = 0; j < segments; ++j) {
            float a0 = 2 * Pi * static_cast<float>(j) / static_cast<float>(segments);
            float a1 = 2 * Pi * static_cast<float>(j + 1) / static_cast<float>(segments);
            glm::vec3 p[4] = {at(profile[i].p, a0), at(profile[i + 1].p, a0), at(profile[i + 1].p, a1),
                              at(profile[i].p, a1)};
            glm::vec3 outward = around(own, (a0 + a1) * 0.5f);
            if (smooth) {
                glm::vec3 n[4] = {around(n0, a0), around(n1, a0), around(n1, a1), around(n0, a1)};
                b.SmoothQuad(p, n, outward);
                continue;
            }
            glm::vec3 mid = (p[0] + p[1] + p[2] + p[3]) * 0.25f;
            // A point one unit behind the middle of the facet tells Face which side is out; the
            // origin would not do for the inner side of a ring.
            b.Face({p[0], p[1], p[2], p[3]}, mid - outward);
        }
    }
}

std::vector<ProfilePoint> Arc(glm::vec2 center, glm::vec2 radius, float from, float to, int steps) {
    std::vector<ProfilePoint> points;
    // The steps count the pieces, so there is one point more: 5 steps from -Pi/2 to Pi/2 give 6
    // points, 36 degrees apart. There must be at least 1 step. An increasing angle keeps the
    // outside on the right, as Lathe expects.
    for (int k = 0; k <= steps; ++k) {
        float a = from + (to - from) * static_cast<float>(k) / static_cast<float>(steps);
        points.push_back({center + glm::vec2(std::cos(a), std::sin(a)) * radius, true});
    }
    return points;
}

void Generate(Builder& b, const MeshKey& key) {
    glm::vec3 size = glm::max(key.size, glm::vec3(1e-4f));
    glm::vec3 h = size * 0.5f;
    // The profile is made for the smaller half-width and Lathe widens the other axis. Size (4, 1,
    // 2) gives r = 1 and scale (2, 1). The minimum size above keeps r from being 0 here.
    float r = std::min(h.x, h.z);
    glm::vec2 scale{h.x / r, h.z / r};
    auto segments = [&](int fallback) { return std::max(3, key.segments > 0 ? key.segments : fallback); };
    switch (key.shape) {
    case MeshShape::Box:
        BevelBox(b, h, 0);
        break;
    case MeshShape::BevelBox:
        BevelBox(b, h, key.bevel);
        break;
    case MeshShape::Cylinder: {
        float bevel = std::clamp(key.bevel, 0.0f, 0.45f * std::min(r, h.y));
        std::vector<ProfilePoint> profile = {{{0, -h.y}, false}};
        if (bevel > 0) {
            profile.push_back({{r - bevel, -h.y}, false});
            profile.push_back({{r, -h.y + bevel}, false});
            profile.push_back({{r, h.y - bevel}, false});
            profile.push_back({{r - bevel, h.y}, false});
        } else {
            profile.push_back({{r, -h.y}, false});
            profile.push_back({{r, h.y}, false});
        }
        profile.push_back({{0, h.y}, false});
        Lathe(b, profile, segments(12), scale, key.smooth);
        break;
    }
    case MeshShape::Cone:
        Lathe(b, {{{0, -h.y}, false}, {{r, -h.y}, false}, {{0, h.y}, false}}, segments(12), scale, key.smooth);
        break;
    case MeshShape::Sphere: {
        int around = segments(10);
        auto profile = Arc({0, 0}, {r, h.y}, -Pi / 2, Pi / 2, key.coarse ? 2 : std::max(3, around / 2));
        // The cosine of Pi/2 in floats is not exactly 0, while Lathe recognises a pole by a radius
        // equal to 0.
        profile.front().p.x = profile.back().p.x = 0;
        Lathe(b, profile, around, scale, key.smooth);
        break;
    }
    case MeshShape::Capsule: {
        int around = segments(10);
        int steps = key.coarse ? 1 : std::max(2, around / 4);
        // Half the length of the straight part, 0 when the height does not exceed the smaller
        // width. The wall needs no points of its own: it is the segment between the end of the
        // lower arc and the start of the upper one.
        float c = std::max(0.0f, h.y - r);
        auto profile = Arc({0, -c}, {r, r}, -Pi / 2, 0, steps);
        auto top = Arc({0, c}, {r, r}, 0, Pi / 2, steps);
        profile.insert(profile.end(), top.begin(), top.end());
        profile.front().p.x = profile.back().p.x = 0;
        Lathe(b, profile, around, scale, key.smooth);
        break;
    }
    case MeshShape::Torus: {
        int around = segments(14);
        // At most half the outer radius, so that the inner radius, r - 2 * tube, does not fall
        // below 0.
        float tube = std::min(h.y, r * 0.5f);
        auto profile = Arc({r - tube, 0}, {tube, tube}, -Pi, Pi, key.coarse ? 3 : std::max(3, around / 2));
        Lathe(b, profile, around, scale, key.smooth);
        break;
    }
    case MeshShape::Wedge: {
        glm::vec3 p[6] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z},
                          {-h.x, -h.y, h.z},  {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}};
        // The slope passes through the origin, so the origin cannot tell its two sides apart; this
        // point lies inside the solid.
        glm::vec3 inside{0, -h.y * 0.5f, -h.z * 0.5f};
        b.Face({p[0], p[1], p[2], p[3]}, inside);
        b.Face({p[0], p[1], p[5], p[4]}, inside);
        b.Face({p[3], p[2], p[5], p[4]}, inside);
        b.Face({p[0], p[3], p[4]}, inside);
        b.Face({p[1], p[2], p[5]}, inside);
        break;
    }
    case MeshShape::Plane:
        b.Face({{-h.x, 0, -h.z}, {h.x, 0, -h.z}, {h.x, 0, h.z}, {-h.x, 0, h.z}}, {0, -1, 0});
        break;
    case MeshShape::Disc:
        Lathe(b, {{{r, 0}, false}, {{0, 0}, false}}, segments(16), scale, false);
        break;
    }
}
} // namespace

std::shared_ptr<Mesh> Mesh::Create(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices) {
    auto mesh = std::shared_ptr<Mesh>(new Mesh());
    mesh->_vertices = std::move(vertices);
    mesh->_indices = std::move(indices);
    mesh->ComputeBounds();
    return mesh;
}

namespace {
std::unordered_map<MeshKey, std::shared_ptr<Mesh>, KeyHash>& Cache() {
    static std::unordered_map<MeshKey, std::shared_ptr<Mesh>, KeyHash> cache;
    return cache;
}
} // namespace

std::shared_ptr<Mesh> Mesh::Get(const MeshKey& key) {
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // A size animated in code would fill the cache; forget the meshes nobody holds.
    if (cache.size() > 4096) std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
    Builder builder;
    Generate(builder, key);
    // The lowest vertex goes to y = 0, so a box 2 high runs from 0 to 2 instead of -1 to 1. This
    // has to precede Create, which measures the bounds.
    if (key.pivot == MeshPivot::Bottom && !builder.vertices.empty()) {
        float bottom = builder.vertices[0].position.y;
        for (auto& v : builder.vertices)
            bottom = std::min(bottom, v.position.y);
        for (auto& v : builder.vertices)
            v.position.y -= bottom;
    }
    auto mesh = Create(std::move(builder.vertices), std::move(builder.indices));
    cache[key] = mesh;
    return mesh;
}

size_t Mesh::CachedCount() { return Cache().size(); }

void Mesh::ComputeBounds() {
    if (_vertices.empty()) return;
    _min = _max = _vertices[0].position;
    for (auto& v : _vertices) {
        _min = glm::min(_min, v.position);
        _max = glm::max(_max, v.position);
    }
}

Mesh::~Mesh() {
    // Object names belong to the context that made them. Under a newer one the same number may
    // name something else, so names from an older context are dropped without a delete.
    if (_generation != GlDevice::Generation() || !GlDevice::Ready() || !_vao) return;
    glDeleteVertexArrays(1, &_vao);
    GLuint buffers[2] = {_vbo, _ibo};
    glDeleteBuffers(2, buffers);
}

// Uploads on the first call in each context and afterwards returns the stored array; 0 means that
// no device is ready. The context must be current, and an upload leaves no vertex array bound.
uint32_t Mesh::DeviceArray() {
    if (!GlDevice::Ready()) return 0;
    if (_generation == GlDevice::Generation() && _vao) return _vao;
    _generation = GlDevice::Generation();
    glGenVertexArrays(1, &_vao);
    glBindVertexArray(_vao);
    glGenBuffers(1, &_vbo);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(MeshVertex)), _vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(9);
    glVertexAttribPointer(9, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, bevel)));
    glGenBuffers(1, &_ibo);
    // The vertex array records this binding, so the index buffer must stay bound until the array
    // itself is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indices.size() * sizeof(uint32_t)), _indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    return _vao;
}

namespace {
int DefaultSegments(MeshShape shape) {
    switch (shape) {
    case MeshShape::Cylinder:
    case MeshShape::Cone:
        return 12;
    case MeshShape::Sphere:
    case MeshShape::Capsule:
        return 10;
    case MeshShape::Torus:
        return 14;
    case MeshShape::Disc:
        return 16;
    default:
        return 0;
    }
}

// Shapes whose every vertex is the unit shape's under a plain scale, so the node's matrix can carry the size.
bool ScalesLinearly(const MeshKey& key) {
    switch (key.shape) {
    case MeshShape::Box:
    case MeshShape::Plane:
    case MeshShape::Disc:
    case MeshShape::Wedge:
    case MeshShape::Sphere:
    case MeshShape::Cone:
        return true;
    case MeshShape::BevelBox:
    case MeshShape::Cylinder:
        // A bevel would be stretched with the shape: scaling by (4, 1, 1) would make a bevel of
        // 0.1 reach 0.4 along x.
        return key.bevel <= 0;
    default:
        return false;
    }
}

// The one number besides the size that a bevelled box, a bevelled round cylinder or a round ring depends on, as
// Generate clamps it; none for other shapes.
std::optional<float> BevelOf(const MeshKey& key) {
    glm::vec3 h = glm::max(key.size, glm::vec3(1e-4f)) * 0.5f;
    float r = std::min(h.x, h.z);
    bool round = std::abs(h.x - h.z) <= 1e-6f * std::max(h.x, 1.0f);
    switch (key.shape) {
    case MeshShape::BevelBox:
        return std::clamp(key.bevel, 0.0f, 0.45f * std::min({h.x, h.y, h.z}));
    case MeshShape::Cylinder:
        // In an elliptical cylinder Lathe stretches the bevel along the wider axis, so one number
        // no longer describes it.
        if (!round) return std::nullopt;
        return std::clamp(key.bevel, 0.0f, 0.45f * std::min(r, h.y));
    case MeshShape::Torus:
        if (!round) return std::nullopt;
        return std::min(h.y, r * 0.5f);
    default:
        return std::nullopt;
    }
}

// The shape of half-size 1 at bevel b (a ring's tube is its bevel).
MeshKey AtBevel(MeshKey key, float b) {
    // For a ring of size (2, 2b, 2) Generate gets h.y = b and r = 1, so the tube is b as long as b
    // is at most 0.5. For the others a zero bevel stays zero, which makes the samples alike and
    // the direction 0.
    key.size = key.shape == MeshShape::Torus ? glm::vec3(2, 2 * b, 2) : glm::vec3(2);
    if (key.shape != MeshShape::Torus) key.bevel = key.bevel > 0 ? b : 0;
    return key;
}

// Made from two bevels, as Generate makes them: every vertex moves in a straight line as the bevel grows, so two
// samples give where it starts and which way it goes. Null when a third sample disagrees, or the faces turn.
std::shared_ptr<Mesh> BevelMesh(const MeshKey& key) {
    // The samples lie below the limits at half-size 1, which are 0.45 for a bevel and 0.5 for a
    // tube; a clamped sample would break the straight line.
    const float b0 = 0.1f, b1 = 0.2f, check = 0.15f;
    auto a = Mesh::Get(AtBevel(key, b0)), b = Mesh::Get(AtBevel(key, b1)), c = Mesh::Get(AtBevel(key, check));
    if (a->Vertices().size() != b->Vertices().size() || a->Vertices().size() != c->Vertices().size() ||
        a->Indices() != b->Indices() || a->Indices() != c->Indices())
        return nullptr;
    std::vector<MeshVertex> vertices;
    vertices.reserve(a->Vertices().size());
    for (size_t i = 0; i < a->Vertices().size(); ++i) {
        const MeshVertex &va = a->Vertices()[i], &vb = b->Vertices()[i], &vc = c->Vertices()[i];
        // An inset edge is at 0.9 for bevel 0.1 and at 0.8 for 0.2, so the direction is -1 and the
        // start 1. Scaling the start by a half-size h and adding the direction times the bevel
        // gives h - bevel, as BevelBox places it.
        glm::vec3 direction = (vb.position - va.position) / (b1 - b0);
        glm::vec3 start = va.position - direction * b0;
        if (glm::distance(start + direction * check, vc.position) > 1e-4f ||
            glm::distance(va.normal, vb.normal) > 1e-4f)
            return nullptr;
        vertices.push_back({start, va.normal, direction});
    }
    return Mesh::Create(std::move(vertices), a->Indices());
}

struct SharedCache {
    std::unordered_map<MeshKey, std::shared_ptr<Mesh>, KeyHash> bevelled;
};

SharedCache& Shares() {
    static SharedCache cache;
    return cache;
}

std::shared_ptr<Mesh> CachedBevelMesh(const MeshKey& key) {
    MeshKey shape = key; // what the mesh depends on: all but the numbers that the stretch carries
    shape.size = glm::vec3(0);
    // Only whether there is a bevel matters, as AtBevel puts in the sample sizes. A ring counts as
    // bevelled whatever its bevel field says, because its tube comes from the size.
    shape.bevel = key.bevel > 0 || key.shape == MeshShape::Torus ? 1.0f : 0.0f;
    auto& cache = Shares().bevelled;
    if (auto it = cache.find(shape); it != cache.end()) return it->second;
    // A null result is stored too, so a shape that fails the test is not sampled again.
    return cache[shape] = BevelMesh(shape);
}
} // namespace

MeshKey Mesh::Coarse(const MeshKey& key) {
    MeshKey coarse = key;
    int around = key.segments > 0 ? key.segments : DefaultSegments(key.shape);
    switch (key.shape) {
    case MeshShape::BevelBox:
        coarse.shape = MeshShape::Box;
        coarse.bevel = 0;
        return coarse;
    case MeshShape::Cylinder:
    case MeshShape::Cone:
    case MeshShape::Sphere:
    case MeshShape::Capsule:
        // Half the segments, with a floor: a default cylinder goes from 12 to 6, a default sphere
        // from 10 to 5.
        coarse.segments = std::max(4, around / 2);
        coarse.bevel = 0;
        break;
    case MeshShape::Torus:
    case MeshShape::Disc:
        coarse.segments = std::max(6, around / 2);
        break;
    default:
        return key;
    }
    coarse.coarse = true;
    return coarse;
}

namespace {
// Estimates how far the coarse shape departs from the full one, in the units of the size. The cut
// is the gap between a circle and the middle of a chord: half-width 1 with 6 coarse segments gives
// 1 - cos(30 degrees), about 0.13. The larger of cut and bevel counts.
float DetailOf(const MeshKey& key, const MeshKey& coarse) {
    glm::vec3 h = glm::max(key.size, glm::vec3(1e-4f)) * 0.5f;
    float bevel = key.shape == MeshShape::BevelBox || key.shape == MeshShape::Cylinder ? key.bevel : 0;
    float cut = 0;
    if (coarse.segments > 0) cut = std::max(h.x, h.z) * (1 - std::cos(Pi / static_cast<float>(coarse.segments)));
    return std::max(std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z})), cut);
}
} // namespace

SharedShape Mesh::Shared(const MeshKey& key) {
    SharedShape shared;
    shared.detail = DetailOf(key, Coarse(key));
    if (ScalesLinearly(key)) {
        MeshKey unit = key;
        unit.size = glm::vec3(1);
        bool flat = key.shape == MeshShape::Plane || key.shape == MeshShape::Disc;
        shared.mesh = Get(unit);
        shared.scale = glm::max(key.size, glm::vec3(1e-4f));
        if (flat) shared.scale.y = 1; // they have no height, and a flat matrix would lose their normals
        MeshKey coarse = Coarse(unit);
        if (!(coarse == unit)) shared.coarse = Get(coarse);
        return shared;
    }
    if (auto bevel = BevelOf(key)) {
        if (auto mesh = CachedBevelMesh(key)) {
            glm::vec3 h = glm::max(key.size, glm::vec3(1e-4f)) * 0.5f;
            shared.mesh = mesh;
            shared.stretch = glm::vec4(h, *bevel);
            MeshKey coarse = Coarse(key);
            // A coarse box has no bevel, so it is placed by the same numbers with nothing moving.
            if (!(coarse == key)) shared.coarse = CachedBevelMesh(coarse);
            return shared;
        }
    }
    // Capsules, elliptical bevelled cylinders and shapes that BevelMesh refused get a mesh for
    // each size, with the size already in the vertices.
    shared.mesh = Get(key);
    MeshKey coarse = Coarse(key);
    if (!(coarse == key)) shared.coarse = Get(coarse);
    return shared;
}
