#pragma once
// Stand-ins used by the pet home until the rooms and overlays of their own exist: a
// plain room that raises its room-open flag while shown, and an overlay that says which
// screen it is and that it is coming soon, and can be closed.
#include <string>

#include "game/touch.h"
#include "platform/render.h"
#include "platform/script.h"

namespace purrlo {

// Sits on a stand-in room's status object. While shown it keeps the room-open flag
// the needs model and the main screen read (music room, piano).
class ProstaSoba : public ScriptOf<ProstaSoba> {
public:
    int soba = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool* Zastavica() const;
};

// A closable placeholder overlay. Shown it counts as "another overlay open";
// its close button (named "ZatvoriEkran<n>") or the Back key closes it.
class PrivremeniEkran : public ScriptOf<PrivremeniEkran> {
public:
    int ekran = 0;
    static void Messages(MessageTable& t);
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Zatvori();
    std::string dugme() const { return "ZatvoriEkran" + std::to_string(ekran); }

private:
    TapTracker touch_;
};

}  // namespace purrlo
