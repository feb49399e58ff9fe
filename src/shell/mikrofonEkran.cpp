#include "shell/mikrofonEkran.h"

#include "game/mic_consent.h"
#include "game/touch.h"
#include "platform/camera.h"
#include "platform/capture.h"
#include "platform/engine.h"
#include "shell/loader_scene.h"

namespace purrlo {

void mikrofonEkran::Update() {
    Camera* cam = engine().mainCamera();
    if (!cam) return;
    const Tap t = touch_.Step(*this, cam);
    rez = touch_.pressed();
    if (t.clicked.empty()) return;
    touch_.Clear();
    rez.clear();
    if (t.clicked == scene0::kOK) Odgovori(true);
    else if (t.clicked == scene0::kNijeSada) Odgovori(false);
}

void mikrofonEkran::Odgovori(bool ok) {
    mikrofon::OdgovorDijaloga(store(), ok);
    // Where the platform asks the player too (the browser's prompt), the OK asks it now.
    if (ok) Microphone::Instance().AskPermission();
    if (auto* l = loader.get()) l->SetActive(true);
    // Left standing, the dialog would keep covering the loader it just showed.
    gameObject().SetActive(false);
}

}  // namespace purrlo
