#pragma once
// A developer's test bench, used by no scene of the game: walks a player over the surface of a small planet centred
// on this component's node, toward a target when there is one, and standing upright on the ground as it goes. On its
// first frame it also prints the card combinations of a sample chest to the log.
#include "engine/scene/ComponentRegistry.h"

class EarthTest : public Component {
public:
    Ref<Node> PlayerTest;
    // The player's model, which turns to face the way it walks.
    Ref<Node> PlayerModelTest;
    // Without one the player walks straight ahead.
    Ref<Node> TargetPoint;
    float radius = 0;
    float _speed = 5;

protected:
    void OnStart() override;
    void OnUpdate(float dt) override;

private:
    void FaceTowards(const glm::vec3& direction, const glm::vec3& up, float dt);
    void StandUpright(const glm::vec3& up, float dt);
};
BOOST_DESCRIBE_STRUCT(EarthTest, (Component), (PlayerTest, PlayerModelTest, TargetPoint, radius, _speed))
