/*
 * Declares an abstract colour with access by channel and one final class that stores the channels
 * in a glm vector. Setters write straight into that vector and getters read from it; values are
 * not clamped to the range.
 */
#pragma once
// A colour that scripts and bindings pass around: red, green, blue and alpha from 0 to 1; opaque white when made
// without arguments.
#include <glm/glm.hpp>

namespace Quillon::UI::Utilities {

class IColor {
public:
    virtual ~IColor() = default;
    virtual void SetRGB(float r, float g, float b) = 0;
    virtual void SetRGBA(float r, float g, float b, float a) = 0;
    virtual float GetR() const = 0;
    virtual float GetG() const = 0;
    virtual float GetB() const = 0;
    virtual float GetA() const = 0;
    virtual void SetR(float v) = 0;
    virtual void SetG(float v) = 0;
    virtual void SetB(float v) = 0;
    virtual void SetA(float v) = 0;
};

class Color final : public IColor {
public:
    Color() = default;
    // Explicit, so a glm vector does not turn into a colour unasked. In the initialiser the outer
    // c is the member and the inner one the parameter.
    explicit Color(const glm::vec4& c) : c(c) {}
    Color(float r, float g, float b, float a) : c(r, g, b, a) {}

    // Alpha is carried over: (1, 1, 1, 0.5) set to (1, 0, 0) becomes (1, 0, 0, 0.5).
    void SetRGB(float r, float g, float b) override { c = {r, g, b, c.a}; }
    void SetRGBA(float r, float g, float b, float a) override { c = {r, g, b, a}; }
    float GetR() const override { return c.r; }
    float GetG() const override { return c.g; }
    float GetB() const override { return c.b; }
    float GetA() const override { return c.a; }
    void SetR(float v) override { c.r = v; }
    void SetG(float v) override { c.g = v; }
    void SetB(float v) override { c.b = v; }
    void SetA(float v) override { c.a = v; }

    // The single value fills all four components, alpha included.
    glm::vec4 c{1};
};

} // namespace Quillon::UI::Utilities
