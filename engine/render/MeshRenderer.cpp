#include "engine/render/MeshRenderer.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

#include <glm/gtc/matrix_transform.hpp>

REGISTER_COMPONENT(MeshRenderer)

bool MeshRenderer::SetFloat(std::string_view name, float value) {
    if (name != "_Fill" && name != "_Anim") return false;
    Fill = value;
    return true;
}

float MeshRenderer::GetFloat(std::string_view name) const { return name == "_Fill" || name == "_Anim" ? Fill : 0; }

void MeshRenderer::SetMaterial(std::shared_ptr<::Material> material) { _override = std::move(material); }

std::shared_ptr<::Material> MeshRenderer::CurrentMaterial() const {
    if (_override) return _override;
    if (Material.empty()) return ::Material::Default();
    if (_namedFor != Material) {
        _named = MaterialLibrary::Get(Material);
        _namedFor = Material;
    }
    return _named ? _named : ::Material::Default();
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) { _custom = std::move(mesh); }

MeshKey MeshRenderer::Key() const {
    MeshKey key;
    key.shape = Shape;
    key.size = Size;
    key.bevel = Shape == MeshShape::BevelBox || Shape == MeshShape::Cylinder ? Bevel : 0;
    key.segments = Segments;
    key.pivot = Pivot;
    key.smooth = CurrentMaterial()->smooth;
    return key;
}

const std::shared_ptr<Mesh>& MeshRenderer::CurrentMesh() const {
    if (_custom) return _custom;
    MeshKey key = Key();
    if (!_mesh || !(key == _meshKey)) {
        _mesh = Mesh::Get(key);
        _meshKey = key;
    }
    return _mesh;
}

void MeshRenderer::CollectDraws(RenderQueue& queue, const Camera&) {
    MeshDraw draw;
    if (_custom) {
        draw.mesh = _custom;
        draw.matrix = GetNode().WorldMatrix();
    } else {
        MeshKey key = Key();
        if (!_shared.mesh || !(key == _sharedKey)) {
            _shared = Mesh::Shared(key);
            _sharedKey = key;
        }
        draw.mesh = _shared.mesh;
        draw.coarse = _shared.coarse;
        const glm::mat4& world = GetNode().WorldMatrix();
        draw.detail = _shared.detail * std::max({glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
                                                 glm::length(glm::vec3(world[2]))});
        draw.stretch = _shared.stretch;
        draw.matrix = glm::scale(GetNode().WorldMatrix(), _shared.scale);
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
