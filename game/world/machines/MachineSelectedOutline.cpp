/*
 * Switches the outline node on and off; a machine with no outline node set is left alone.
 */
#include "game/world/machines/MachineSelectedOutline.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(MachineSelectedOutline)

void MachineSelectedOutline::FocusOutlineActive() {
    if (_selectedOutline) _selectedOutline->SetActive(true);
}

void MachineSelectedOutline::FocusOutlineDeactivated() {
    if (_selectedOutline) _selectedOutline->SetActive(false);
}
