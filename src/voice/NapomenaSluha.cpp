#include "voice/NapomenaSluha.h"

#include "game/mic_consent.h"
#include "game/scene_layers.h"
#include "game/shared_flags.h"
#include "platform/camera.h"
#include "platform/engine.h"

namespace purrlo {

namespace {
// The camera that draws and picks the interface: the highest one that sees its layer.
Camera* KameraInterfejsa(Engine& e) {
    Camera* best = nullptr;
    for (Camera* c : e.cameras())
        if ((c->cullingMask & LayerBit(kLayerUI)) && (!best || c->depth >= best->depth)) best = c;
    return best;
}
}  // namespace

bool NapomenaSluha::Treba(const Store& s) {
    return mikrofon::BezDozvole(s) && !CatFlags::rekaoDaNeCuje && s.HasKey("tutorijal");
}

void NapomenaSluha::OnEnable() {
    CatFlags::rekaoDaNeCuje = true;
    touch_.Clear();
    CancelInvoke("sakrij");
    Invoke("sakrij", trajanje, [this] { gameObject().SetActive(false); });
}

void NapomenaSluha::OnDisable() { CancelInvoke("sakrij"); }

void NapomenaSluha::Update() {
    const Tap t = touch_.Step(*this, KameraInterfejsa(engine()));
    // A tap anywhere else (another room, a button) moves on: the cloud would stay
    // over a room that has no ear, under that room's own bars.
    if (t.up && t.clicked != gameObject().name) {
        gameObject().SetActive(false);
        return;
    }
    if (t.clicked != gameObject().name) return;
    Send("ZvuciSve", "PustiZvuk", 0);
    Send("KontrolaEkrana", "UpaliEkran", kEkranPodesavanja);
    gameObject().SetActive(false);
}

}  // namespace purrlo
