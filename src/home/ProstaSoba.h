#pragma once
// Stand-ins used by the pet home until the care rooms and overlays of their own
// exist: a plain room that raises its room-open flag while shown, and an overlay
// that says which screen it is and that it is coming soon, and can be closed.
#include <string>

#include "game/touch.h"
#include "platform/render.h"
#include "platform/script.h"

namespace purrlo {

// Sits on a plain room's status object. While shown it keeps the room-open flag
// the needs model reads (play room, kitchen, bathroom, dress-up, music, piano).
// The plain bedroom (object "SpavanjeRoom") also ends the sleep when it closes and
// shows the potion count.
class ProstaSoba : public ScriptOf<ProstaSoba> {
public:
    int soba = 0;
    Ref<TextRenderer> kolicinaPotionsTXT;

    static void Messages(MessageTable& t);
    void OnEnable() override;
    void OnDisable() override;
    void PodesiBrojPotiona();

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
