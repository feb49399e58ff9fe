#pragma once
// The gap of a pole: scores once per passage and takes the candy away.
#include <string>

#include "platform/script.h"

namespace purrlo::flappy {

class CollTrigger : public ScriptOf<CollTrigger> {
public:
    bool moze = true;  // the gap may score
    ObjectRef Dete;    // the candy inside the gap

    void OnTriggerEnter(GameObject& other) override;

private:
    Sequence Ponovo();
};

// A deadly surface (pole body or ground): any collider entering ends the game.
class Impact : public ScriptOf<Impact> {
public:
    void OnTriggerEnter(GameObject& other) override;
};

// The camera trails a point 1.5 units ahead of the cat, 20 % of the way each step.
class kameraPomeraj : public ScriptOf<kameraPomeraj> {
public:
    Vec3 pom;          // the camera's own position, taken at the start
    ObjectRef igrac;   // the flying cat
    static constexpr float kIspred = 1.5f, kUdeo = 0.2f;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace purrlo::flappy
