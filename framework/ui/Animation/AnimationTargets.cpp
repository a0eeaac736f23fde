/*
 * Adapts engine objects to the position and colour interfaces that tweens write through. Each
 * adapter checks that its target is still there on every call: a read then falls back to a default
 * and a write does nothing. Asking a line point to turn or scale throws instead.
 */
#include "framework/ui/Animation/AnimationTargets.h"

#include <stdexcept>
#include <string>

namespace Quillon::UI::Animation {

glm::vec3 LineRendererTransform::GetPosition() const {
    // The index is checked on each call, because Points belongs to the line and can change size
    // after this adapter is made.
    if (!_line || _pointID < 0 || _pointID >= static_cast<int>(_line->Points.size())) return glm::vec3(0);
    return glm::vec3(_line->Points[static_cast<size_t>(_pointID)], 0);
}

void LineRendererTransform::SetPosition(const glm::vec3& position) {
    if (!_line || _pointID < 0 || _pointID >= static_cast<int>(_line->Points.size())) return;
    // Points are two-dimensional, so z is dropped here and reads back as 0.
    _line->Points[static_cast<size_t>(_pointID)] = glm::vec2(position);
    // The point is changed in place, so the line has to be told that its vertices are out of date.
    _line->SetVerticesDirty();
}

glm::quat LineRendererTransform::GetRotation() const { throw std::logic_error("a line point has no rotation"); }
void LineRendererTransform::SetRotation(const glm::quat&) { throw std::logic_error("a line point has no rotation"); }
glm::vec3 LineRendererTransform::GetScale() const { throw std::logic_error("a line point has no scale"); }
void LineRendererTransform::SetScale(const glm::vec3&) { throw std::logic_error("a line point has no scale"); }

std::unique_ptr<Utilities::IColor> EngineGraphic::GetColor() const {
    // A graphic that is gone reads as opaque white.
    return std::make_unique<Utilities::Color>(_graphic ? _graphic->Color : glm::vec4(1));
}

void EngineGraphic::SetColor(const Utilities::IColor& color) {
    if (_graphic) _graphic->Color = {color.GetR(), color.GetG(), color.GetB(), color.GetA()};
}

EngineMaterial::EngineMaterial(std::shared_ptr<Material> material, std::string_view property)
    : _material(std::move(material)), _ownColor(property == "_Color") {
    // The names are turned into ids once, so reads and writes build no strings: "_Tint" gives
    // "_Tint.r" to "_Tint.a". The order must stay r, g, b, a, since GetColor and SetColor pair ids
    // with channels by position.
    const char* channels[] = {".r", ".g", ".b", ".a"};
    for (size_t i = 0; i < _ids.size(); ++i)
        _ids[i] = Material::PropertyToID(std::string(property) + channels[i]);
}

std::unique_ptr<Utilities::IColor> EngineMaterial::GetColor() const {
    if (!_material) return std::make_unique<Utilities::Color>();
    if (_ownColor) return std::make_unique<Utilities::Color>(_material->color);
    return std::make_unique<Utilities::Color>(_material->GetFloat(_ids[0]), _material->GetFloat(_ids[1]),
                                              _material->GetFloat(_ids[2]), _material->GetFloat(_ids[3]));
}

void EngineMaterial::SetColor(const Utilities::IColor& color) {
    if (!_material) return;
    const glm::vec4 rgba(color.GetR(), color.GetG(), color.GetB(), color.GetA());
    if (_ownColor) {
        _material->color = rgba;
        return;
    }
    for (size_t i = 0; i < _ids.size(); ++i)
        _material->SetFloat(_ids[i], rgba[static_cast<int>(i)]);
}

} // namespace Quillon::UI::Animation
