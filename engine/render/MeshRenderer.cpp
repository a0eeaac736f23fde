/*
 * Turns a renderer's fields into one MeshDraw whenever a queue collects it. The fields are folded
 * into a MeshKey, the key finds a SharedDraw held in common by renderers of equal parameters, and
 * the draw takes its meshes, scale and stretch from there. A mesh or material set in code goes
 * before the fields. The cached look-ups are compared with the current fields at the moment of
 * use, so the fields can be written directly without telling anyone. The tables behind them are
 * plain statics without a lock, so calls belong on one thread.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cstring>
#include <set>
#include <unordered_map>

REGISTER_COMPONENT(MeshRenderer)

namespace {
struct KeyBits {
    size_t operator()(const MeshKey& key) const {
        size_t hash = static_cast<size_t>(key.shape) * 1000003u ^ static_cast<size_t>(key.segments) * 7919u;
        for (float v : {key.size.x, key.size.y, key.size.z, key.bevel}) {
            const float same = v + 0.0f; // -0 is equal to 0, so it must hash alike
            uint32_t bits = 0;
            std::memcpy(&bits, &same, sizeof bits);
            hash = hash * 31u + bits;
        }
        // Times four leaves the two low bits to smooth and coarse. The pivot overlaps the bits
        // above them, which can at worst cost a collision, since equality of the keys decides.
        return hash * 4u + (key.smooth ? 1u : 0u) + (key.coarse ? 2u : 0u) + static_cast<size_t>(key.pivot) * 8u;
    }
};

// The few material names in use, each held once.
const std::string& KeptName(const std::string& name) {
    // A set's elements stay where they are as others are added, and nothing is erased here, so
    // _namedFor can hold a plain pointer to one.
    static std::set<std::string, std::less<>> names;
    return *names.insert(name).first;
}
} // namespace

// Parts repeat in every copy of a model, so most renderers find theirs here. An entry lasts while a renderer holds it;
// sizes animated in code leave expired ones, swept as the table grows.
std::shared_ptr<const MeshRenderer::SharedDraw> MeshRenderer::SharedDrawFor(const MeshKey& key) {
    static std::unordered_map<MeshKey, std::weak_ptr<const SharedDraw>, KeyBits> table;
    static size_t sweepAt = 1024;
    // An entry whose draw has expired is not returned; it falls through and is overwritten below.
    if (auto it = table.find(key); it != table.end())
        if (auto draw = it->second.lock()) return draw;
    if (table.size() >= sweepAt) {
        std::erase_if(table, [](const auto& entry) { return entry.second.expired(); });
        // With 300 entries left the next sweep comes at 1024, with 900 at 1800, so a table full of
        // live entries is not swept at each insertion.
        sweepAt = std::max<size_t>(1024, table.size() * 2);
    }
    auto draw = std::make_shared<const SharedDraw>(SharedDraw{key, Mesh::Shared(key)});
    table[key] = draw;
    return draw;
}

bool MeshRenderer::SetFloat(std::string_view name, float value) {
    if (name != "_Fill" && name != "_Anim") return false;
    Fill = value;
    return true;
}

float MeshRenderer::GetFloat(std::string_view name) const { return name == "_Fill" || name == "_Anim" ? Fill : 0; }

void MeshRenderer::SetMaterial(std::shared_ptr<::Material> material) {
    if (!material && !_replaced) return;
    if (!_replaced) _replaced = std::make_unique<Replaced>();
    _replaced->material = std::move(material);
}

std::shared_ptr<::Material> MeshRenderer::CurrentMaterial() const {
    if (_replaced && _replaced->material) return _replaced->material;
    if (Material.empty()) return ::Material::Default();
    // Compares the text, not the pointer. A null answer from the library is remembered too, and
    // the default material serves until the name changes.
    if (!_namedFor || *_namedFor != Material) {
        _named = MaterialLibrary::Get(Material);
        _namedFor = &KeptName(Material);
    }
    return _named ? _named : ::Material::Default();
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    if (!mesh && !_replaced) return;
    if (!_replaced) _replaced = std::make_unique<Replaced>();
    _replaced->mesh = std::move(mesh);
}

MeshKey MeshRenderer::Key() const {
    MeshKey key;
    key.shape = Shape;
    key.size = Size;
    // Other shapes ignore the bevel; zeroing it lets them share a key whatever the field holds.
    key.bevel = Shape == MeshShape::BevelBox || Shape == MeshShape::Cylinder ? Bevel : 0;
    key.segments = Segments;
    key.pivot = Pivot;
    key.smooth = CurrentMaterial()->smooth;
    return key;
}

std::shared_ptr<Mesh> MeshRenderer::CurrentMesh() const {
    if (_replaced && _replaced->mesh) return _replaced->mesh;
    return Mesh::Get(Key());
}

void MeshRenderer::CollectDraws(RenderQueue& queue, const Camera&) {
    MeshDraw draw;
    if (_replaced && _replaced->mesh) {
        draw.mesh = _replaced->mesh;
        draw.matrix = GetNode().WorldMatrix();
    } else {
        MeshKey key = Key();
        if (!_shared || !(key == _shared->key)) _shared = SharedDrawFor(key);
        const SharedShape& shared = _shared->shape;
        draw.mesh = shared.mesh;
        draw.coarse = shared.coarse;
        const glm::mat4& world = GetNode().WorldMatrix();
        // The longest axis brings the detail to world units: 0.08 on a node scaled by (1, 3, 1)
        // becomes 0.24.
        draw.detail = shared.detail * std::max({glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
                                                glm::length(glm::vec3(world[2]))});
        draw.stretch = shared.stretch;
        // Multiplied on the right, so the shape is scaled along its own axes before the node turns
        // and places it.
        draw.matrix = glm::scale(GetNode().WorldMatrix(), shared.scale);
    }
    draw.material = CurrentMaterial();
    draw.color = Color;
    draw.fill = Fill;
    draw.castShadows = CastShadows;
    draw.receiveShadows = ReceiveShadows;
    draw.minZoom = MinZoom;
    draw.maxZoom = MaxZoom;
    queue.AddMesh(std::move(draw));
}
