#pragma once
// A leaf of the truck gate. It slides open along its local z, 6.5 away from where it was made (towards -z for a
// right leaf), and back.
#include "engine/animation/Ease.h"
#include "engine/scene/Component.h"

#include <boost/describe.hpp>

class OpenCloseDoor : public Component {
public:
    // Each waits 2 s, then slides for 1 s; a new call stops the one under way.
    void OpenDoor();
    void CloseDoor();

    bool isRightDoor = true;

protected:
    void OnCreated() override;

private:
    void SlideTo(float localZ, Ease ease);

    float _defaultLocalPointZ = 0;

public:
    BOOST_DESCRIBE_CLASS(OpenCloseDoor, (Component), (isRightDoor), (), ())
};
