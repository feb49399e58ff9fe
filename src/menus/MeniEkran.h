#pragma once
// What every overlay of the pet home's menus shares: the click rule (press and
// release over the same button), the Back key read before touches, the click sound,
// the overlay-open flag while it is shown, and the switch to another screen.
#include <string>

#include "home/KontrolaMacke.h"
#include "home/glavniEkran.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/script.h"

namespace purrlo::menus {

template <class Derived>
class MeniEkran : public ScriptOf<Derived> {
public:
    Ref<Camera> HudCamera;
    std::string rez;  // hit name of the last press

    void OnEnable() override {
        rez.clear();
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
            glavniEkran::nazadObradjen = this->time().frameCount();
            Nazad();
            return;
        }
        Camera* cam = Kamera();
        if (!cam) return;
        if (in.GetMouseButtonDown()) {
            rez = HitName(*cam, in.mousePosition(), 30);
            Pritisnut(rez);
        }
        if (in.GetMouseButton() && !rez.empty()) Drzi(rez, in.mousePosition());
        if (in.GetMouseButtonUp()) {
            const std::string pusten = HitName(*cam, in.mousePosition(), 30);
            const std::string pritisnut = rez;
            rez.clear();
            Pusten(pritisnut);
            if (!pusten.empty() && pusten == pritisnut) Klik(pusten);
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
    virtual bool* Zastavica() const { return &KontrolaMacke::aktivnidodatniekrani; }

    void ZvukKlika() const { this->Send("ZvuciSve", "PustiZvuk", 0); }
    void UpaliEkran(int n) const { this->Send("KontrolaEkrana", "UpaliEkran", n); }
    void Sakrij() { this->gameObject().SetActive(false); }
    Camera* Kamera() const {
        Camera* c = HudCamera.get();
        return c ? c : this->engine().mainCamera();
    }
};

}  // namespace purrlo::menus
