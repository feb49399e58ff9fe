#include "shell/mikrofonEkran.h"

#include "platform/camera.h"
#include "game/mic_consent.h"
#include "platform/engine.h"

namespace purrlo {

void mikrofonEkran::Update() {
    Camera* cam = engine().mainCamera();
    if (!cam) return;
    if (input().GetMouseButtonDown()) rez = HitName(*cam, input().mousePosition(), 30);
    if (!input().GetMouseButtonUp()) return;
    std::string pusten = HitName(*cam, input().mousePosition(), 30);
    if (pusten.empty() || pusten != rez) return;
    rez.clear();
    if (pusten != "OKDugme") return;
    mikrofon::Dozvoli(store());
    if (auto* l = loader.get()) l->SetActive(true);
    // Left standing, the dialog would keep covering the loader it just showed.
    gameObject().SetActive(false);
}

}  // namespace purrlo
