#pragma once
// A plain room for a scene that is not built yet: its title, "coming soon", and a
// way back (the Back button or the Back key) to the pet home. The pet home's own
// stand-in offers the mini-games instead, so every scene stays reachable.
#include <string>

#include "game/touch.h"
#include "platform/camera.h"
#include "platform/script.h"

namespace purrlo {

class Engine;

void BuildPlaceholder(Engine& engine, int number, std::string title);

// Titles of the nine scenes, by number.
const char* SceneTitle(int number);

class PlaceholderRoom : public ScriptOf<PlaceholderRoom> {
public:
    int number = 0;
    Ref<Camera> camera;
    TapTracker dugme;

    void Update() override;

private:
    void Nazad();
};

}  // namespace purrlo
