/*
 * Turns layer names into enum values and back by walking the described enumerators, so both
 * directions follow the list given to BOOST_DESCRIBE_ENUM.
 */
#include "framework/ui/UITypes.h"

#include <boost/mp11/algorithm.hpp>

namespace Quillon::UI {

ViewLayerType IViewUtilities::GetLayerTypeByString(std::string_view viewLayer) {
    ViewLayerType found = ViewLayerType::Main;
    bool matched = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<ViewLayerType>>([&](auto e) {
        // The walk cannot stop early, so the flag turns the remaining steps into no-ops. The text
        // "Count" is passed over and yields Main.
        if (matched || e.value == ViewLayerType::Count || viewLayer != e.name) return;
        found = e.value;
        matched = true;
    });
    return found;
}

std::string_view IViewUtilities::LayerName(ViewLayerType layer) {
    // Also the answer for a value outside the enumerators.
    std::string_view name = "Count";
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<ViewLayerType>>([&](auto e) {
        if (e.value == layer) name = e.name;
    });
    return name;
}

} // namespace Quillon::UI
