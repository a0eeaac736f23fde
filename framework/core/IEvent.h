#pragma once
// Marks a record that the framework passes around as an event.
namespace Quillon {

class IEvent {
public:
    virtual ~IEvent() = default;
};

} // namespace Quillon
