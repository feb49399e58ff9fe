#include "shell/mikrofonEkran.h"

#include "game/mic_consent.h"
#include "game/touch.h"
#include "platform/camera.h"
#include "platform/capture.h"
#include "platform/engine.h"

namespace purrlo {

void mikrofonEkran::Update() {
    Camera* cam = engine().mainCamera();
    if (!cam) return;
    const Tap t = touch_.Step(*this, cam);
    rez = touch_.pressed();
    if (t.clicked.empty()) return;
    touch_.Clear();
    rez.clear();
    if (t.clicked != "OKDugme") return;
    mikrofon::Dozvoli(store());
    // Where the platform asks the player too (the browser's prompt), it asks now.
    Microphone::Instance().AskPermission();
    if (auto* l = loader.get()) l->SetActive(true);
    // Left standing, the dialog would keep covering the loader it just showed.
    gameObject().SetActive(false);
}

}  // namespace purrlo
