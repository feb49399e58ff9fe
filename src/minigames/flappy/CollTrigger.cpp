/*
 * Scores passages, reports deadly hits to the controller and moves the camera along with the cat.
 */
#include "minigames/flappy/CollTrigger.h"

namespace purrlo::flappy {

void CollTrigger::OnTriggerEnter(GameObject& other) {
    if (!moze) return;
    // Closed at once, so further colliders entering during the 1.5 second wait do not score.
    moze = false;
    Log("PROSAO JE: " + other.name);
    Send("Kontrola", "PovecajBroj");
    if (GameObject* d = Dete.get()) d->SetActive(false);
    // One passage, falling back through the gap included, scores once.
    StartSequence("Ponovo", Ponovo());
}

Sequence CollTrigger::Ponovo() {
    co_await Wait(1.5f);
    moze = true;
}

void Impact::OnTriggerEnter(GameObject&) {
    Log("kraj igre");
    Send("Kontrola", "KrajIgre");
}

void kameraPomeraj::Start() { pom = gameObject().position(); }

void kameraPomeraj::FixedUpdate() {
    GameObject* cilj = igrac.get();
    if (!cilj) return;
    Vec3 p = gameObject().position();
    // With the camera at 0 and the cat at 10, the target is 11.5 and this step reaches 2.3.
    pom.x = p.x + (cilj->position().x + kIspred - p.x) * kUdeo;
    gameObject().SetPosition({pom.x, pom.y, pom.z});
}

}  // namespace purrlo::flappy
