/*
 * Writes a row's texts, skipping those the asset leaves unset; the form with a caption hands the
 * values to the other.
 */
#include "game/ui/main/CompareStatComp.h"

REGISTER_COMPONENT(CompareStatComp)

void CompareStatComp::SetValue(const std::string& cap, const std::string& current, const std::string& nextValue) {
    if (CaptionTxt) CaptionTxt->Value = cap;
    SetValue(current, nextValue);
}

void CompareStatComp::SetValue(const std::string& current, const std::string& nextValue) {
    if (CurrentValue) CurrentValue->Value = current;
    if (NextValue) NextValue->Value = nextValue;
}
