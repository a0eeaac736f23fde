#pragma once
// A character of an offer on the map, as the offer drives it: the world hands its own characters over in this shape.
// Once the map is gone every call does nothing and no arrival is heard.
#include <functional>

class OfferCharacter {
public:
    virtual ~OfferCharacter() = default;

    // Comes on stage along its way in; arrived runs at the end.
    virtual void Appear(std::function<void()> arrived) = 0;
    // Leaves along its way out; arrived runs at the end.
    virtual void Gone(std::function<void()> arrived) = 0;
    // Off stage and hidden at once.
    virtual void ForceGone() = 0;
    virtual void SetActive(bool active) = 0;
};
