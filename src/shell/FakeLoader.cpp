#include "shell/FakeLoader.h"

#include <algorithm>

#include "game/touch.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/resources.h"

namespace purrlo {

void FakeLoader::Messages(MessageTable& t) { t.On("AdsChecked", &FakeLoader::AdsChecked); }

void FakeLoader::Start() {
    if (auto* m = mikrofonEkran.get()) m->SetActive(false);
    StartSequence("Napredak", Napredak());
}

Sequence FakeLoader::Napredak() {
    for (int i = 0; i <= kKoraka; ++i) {
        if (auto* bar = loaderBar.get()) {
            bar->localScale = {i * kPunaSirina / kKoraka, 1, 1};
            // The paw rides the fill, never back past the bar's start.
            if (auto* paw = sapica.get())
                paw->localPosition.x = bar->localPosition.x + std::max(bar->localScale.x - kSapicaIza, kSapicaIza);
        }
        co_await Wait(kKorak);
        // The pet home's bed is long to make and its cat's animations long to read:
        // both are done while the loader runs (asked for once the loader shows, so its
        // start waits for nothing), and the pet home arrives sooner.
        if (i == 0) Resources::BakeSoundForNextScene("sounds/home/ambient");
        if (i == 1) Resources::ReadControllerForNextScene("anim/cat/cat.controller");
    }
    co_await Wait(kPauzaNaKraju);
    // The microphone dialog waits for its answer: leaving under it would lose it.
    co_await WaitUntil([this] {
        GameObject* m = mikrofonEkran.get();
        return !m || !m->activeSelf();
    });
    LoadScene(1);
}

void FakeLoader::AdsChecked(const std::string& network) {
    if (network == "AdMob") {
        if (auto* b = buttonObject.get()) b->SetActive(true);
        if (auto* l = loaderObject.get()) l->SetActive(false);
    } else {
        LoadScene(1);
    }
}

void FakeLoader::Update() {
    Camera* cam = HudCamera.get();
    if (!cam) cam = engine().mainCamera();
    if (!cam) return;
    const Tap t = touch_.Step(*this, cam);
    if (t.down) {
        rez2dKamera = t.hit;
        // Remembers the pressed object until the release, so the release animation goes to that
        // one wherever the touch ends.
        pom = rez2dKamera;
        if (!pom.empty()) PlayPressAnimation(Find(pom), 1);
    }
    if (t.up) {
        if (!t.clicked.empty()) Klik(t.clicked);
        if (!pom.empty()) PlayReleaseAnimation(Find(pom), 1);
        pom.clear();
        rez2dKamera.clear();
        touch_.Clear();
    }
}

void FakeLoader::Klik(const std::string& ime) {
    // A substring match, so a copy named "ContinueButton(Clone)" works too.
    if (ime.find("ContinueButton") != std::string::npos) LoadScene(1);
}

}  // namespace purrlo
