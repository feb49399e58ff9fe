#pragma once
// What every overlay of the pet home's menus shares: the click rule (press and
// release over the same button), the Back key read before touches, the click sound,
// the overlay-open flag while it is shown, and the switch to another screen.
#include <string>

#include "game/shared_flags.h"
#include "game/touch.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/script.h"

namespace purrlo::menus {

template <class Derived>
class MeniEkran : public ScriptOf<Derived> {
public:
    Ref<Camera> HudCamera;

    void OnEnable() override {
        dodir_.Clear();
        if (bool* z = Zastavica()) *z = true;
        Otvoren();
    }
    void OnDisable() override {
        if (bool* z = Zastavica()) *z = false;
        Zatvoren();
    }

    void Update() override {
        const Input& in = this->input();
        if (in.backPressed()) {
            // One press reaches several scripts this frame: mark it handled, so the
            // needs model does not take it for a quit once this overlay has closed.
            MainScreenFlags::nazadObradjen = this->time().frameCount();
            Nazad();
            return;
        }
        Camera* cam = Kamera();
        if (!cam) return;
        const Tap t = dodir_.Step(*this, cam);
        // The press animation is the main screen's: it animates every HUD button.
        if (t.down) Pritisnut(t.hit);
        if (in.GetMouseButton() && !t.down && !dodir_.pressed().empty()) Drzi(dodir_.pressed(), in.mousePosition());
        if (t.up) {
            Pusten(dodir_.pressed());
            if (!t.clicked.empty()) Klik(t.clicked);
            dodir_.Clear();
        }
    }

protected:
    // The hooks of each overlay.
    virtual void Nazad() {}
    virtual void Pritisnut(const std::string&) {}
    virtual void Drzi(const std::string&, Vec2) {}
    virtual void Pusten(const std::string&) {}
    virtual void Klik(const std::string&) {}
    virtual void Otvoren() {}
    virtual void Zatvoren() {}
    // The cat's flag this overlay holds up while shown, so the cat ignores touches
    // meant for it (nullptr: none).
    virtual bool* Zastavica() const { return &CatFlags::aktivnidodatniekrani; }

    void ZvukKlika() const { this->Send("ZvuciSve", "PustiZvuk", 0); }
    void UpaliEkran(int n) const { this->Send("KontrolaEkrana", "UpaliEkran", n); }
    void Sakrij() { this->gameObject().SetActive(false); }
    Camera* Kamera() const {
        Camera* c = HudCamera.get();
        return c ? c : this->engine().mainCamera();
    }

private:
    TapTracker dodir_;
};

}  // namespace purrlo::menus
