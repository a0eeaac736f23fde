#pragma once
// Marks a world object that the camera can be sent to by id: machines and vineyards under their own id, chain
// vehicles under their vehicle row's id, the seaport as "Seaport". The object calls Init with its id when it is set
// up; a later object under the same id takes the entry over.
#include "engine/scene/Component.h"

#include <boost/describe.hpp>

#include <string>

class NavigationObject : public Component {
public:
    // Registers the object with the navigation manager under the id.
    void Init(const std::string& id);
    const std::string& Id() const { return _id; }

private:
    std::string _id;

public:
    BOOST_DESCRIBE_CLASS(NavigationObject, (Component), (), (), ())
};
