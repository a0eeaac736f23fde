#pragma once
// What the tweens move, and the adapters onto the engine: a node's local pose, one point of a polyline, a graphic's
// colour, a material's colour.
#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UILineRenderer.h"
#include "framework/ui/Utilities/Color.h"

#include <glm/gtc/quaternion.hpp>

#include <array>
#include <memory>
#include <string_view>

namespace Quillon::UI::Animation {

class ITransform {
public:
    virtual ~ITransform() = default;
    virtual glm::vec3 GetPosition() const = 0;
    virtual void SetPosition(const glm::vec3& position) = 0;
    virtual glm::quat GetRotation() const = 0;
    virtual void SetRotation(const glm::quat& rotation) = 0;
    virtual glm::vec3 GetScale() const = 0;
    virtual void SetScale(const glm::vec3& scale) = 0;
};

class IGraphic {
public:
    virtual ~IGraphic() = default;
    virtual std::unique_ptr<Utilities::IColor> GetColor() const = 0;
    virtual void SetColor(const Utilities::IColor& color) = 0;
};

// A node's local position, rotation and scale.
class EngineTransform : public ITransform {
public:
    explicit EngineTransform(Node& node) : _node(node) {}
    glm::vec3 GetPosition() const override { return _node ? _node->LocalPosition() : glm::vec3(0); }
    void SetPosition(const glm::vec3& position) override {
        if (_node) _node->SetLocalPosition(position);
    }
    glm::quat GetRotation() const override { return _node ? _node->LocalRotation() : glm::quat(1, 0, 0, 0); }
    void SetRotation(const glm::quat& rotation) override {
        if (_node) _node->SetLocalRotation(rotation);
    }
    glm::vec3 GetScale() const override { return _node ? _node->LocalScale() : glm::vec3(1); }
    void SetScale(const glm::vec3& scale) override {
        if (_node) _node->SetLocalScale(scale);
    }

private:
    Ref<Node> _node;
};

// One point of a polyline; the line only moves, so turning or scaling it is an error.
class LineRendererTransform : public ITransform {
public:
    LineRendererTransform(UILineRenderer& line, int pointID) : _line(line), _pointID(pointID) {}
    glm::vec3 GetPosition() const override;
    void SetPosition(const glm::vec3& position) override;
    glm::quat GetRotation() const override;
    void SetRotation(const glm::quat& rotation) override;
    glm::vec3 GetScale() const override;
    void SetScale(const glm::vec3& scale) override;

private:
    Ref<UILineRenderer> _line;
    int _pointID;
};

// A graphic's colour.
class EngineGraphic : public IGraphic {
public:
    explicit EngineGraphic(Graphic& graphic) : _graphic(graphic) {}
    std::unique_ptr<Utilities::IColor> GetColor() const override;
    void SetColor(const Utilities::IColor& color) override;

private:
    Ref<Graphic> _graphic;
};

// A colour property of a material, by the property's name: "_Color" is the material's own colour, any other name four
// of its named numbers (name.r, name.g, name.b, name.a).
class EngineMaterial : public IGraphic {
public:
    EngineMaterial(std::shared_ptr<Material> material, std::string_view property);
    std::unique_ptr<Utilities::IColor> GetColor() const override;
    void SetColor(const Utilities::IColor& color) override;

private:
    std::shared_ptr<Material> _material;
    bool _ownColor;
    std::array<int, 4> _ids{};
};

} // namespace Quillon::UI::Animation
