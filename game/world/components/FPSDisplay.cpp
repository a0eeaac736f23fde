/*
 * Keeps a running average of the frame time and derives both the label's text and its colour from
 * it on each update.
 */
#include "game/world/components/FPSDisplay.h"

#include "engine/base/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

#include <cmath>

REGISTER_COMPONENT(FPSDisplay)

void FPSDisplay::OnCreated() { GetNode().SetActive(false); }

void FPSDisplay::OnUpdate(float /*dt*/) {
    // Moves a tenth of the way to the new frame time, in unscaled time so that a changed time
    // scale does not alter the reading. It starts from 0, so a first frame of 1/60 s gives 1/600
    // and reads 600 before settling.
    deltaTime += (Time::UnscaledDeltaTime() - deltaTime) * 0.1f;
    if (!_label) return;
    _label->Value = Label();
    _label->Color = ColorFor(Fps());
}

// Only the text is rounded: 29.6 reads "FPS: 30" but is still coloured yellow.
std::string FPSDisplay::Label() const { return "FPS: " + std::to_string(static_cast<int>(std::lround(Fps()))); }

glm::vec4 FPSDisplay::ColorFor(float fps) {
    if (fps >= 30) return {0, 1, 0, 0.75f};
    // Exactly 15 falls through to red.
    if (fps > 15) return {1, 0.92156863f, 0.015686275f, 1};
    return {1, 0, 0, 1};
}
