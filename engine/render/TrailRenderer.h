#pragma once
// Tracks left on the ground behind a moving node: it records where the node has been and draws a flat ribbon that
// fades out over Time seconds. Recording runs with no window, in the late update.
#include "engine/render/RenderQueue.h"
#include "engine/scene/Component.h"

#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <deque>

class TrailRenderer : public Component, public Drawable3D {
public:
    float Time = 2;     // seconds a point lasts
    float Width = 0.3f; // world units
    glm::vec4 Color{0.45f, 0.32f, 0.22f, 0.5f};
    float MinDistance = 0.15f; // between recorded points
    float Lift = 0.02f;        // above the node, against fighting the ground
    bool Emitting = true;

    // Forgets every point, as after a jump.
    void Clear();
    size_t PointCount() const { return _points.size(); }

    void CollectDraws(RenderQueue& queue, const Camera& camera) override;

protected:
    void OnEnabled() override;
    void OnLateUpdate(float dt) override;

private:
    struct Point {
        glm::vec3 position;
        double born;
    };
    void Expire(double now);

    std::deque<Point> _points;
};
BOOST_DESCRIBE_STRUCT(TrailRenderer, (Component), (Time, Width, Color, MinDistance, Lift, Emitting))
