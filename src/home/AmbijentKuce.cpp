#include "home/AmbijentKuce.h"

#include <algorithm>

#include "game/shared_flags.h"
#include "platform/engine.h"

namespace purrlo {

void AmbijentKuce::OnEnable() {
    auto* s = izvor.get();
    if (!s || !s->clip) return;
    sada_ = 0;
    s->volume = 0;
    s->loop = true;
    s->mixerGroup = kGrupa;
    s->Play();
}

void AmbijentKuce::OnDisable() {
    if (auto* s = izvor.get()) s->Stop();
}

void AmbijentKuce::Update() {
    auto* s = izvor.get();
    if (!s || !s->isPlaying()) return;
    // Songs and the piano have the room to themselves.
    float cilj = CatFlags::MuzickaSoba || CatFlags::klavirSoba ? 0.f : jacina;
    float korak = brzinaUtisavanja * jacina * time().unscaledDeltaTime();
    sada_ = sada_ < cilj ? std::min(cilj, sada_ + korak) : std::max(cilj, sada_ - korak);
    s->volume = sada_;
}

}  // namespace purrlo
