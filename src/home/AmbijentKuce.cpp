/*
 * Loops a background sound and steers its volume every frame. OnEnable prepares the source at
 * volume 0, LateUpdate starts it if the clip was not ready yet, then moves sada_ toward jacina or
 * 0 and copies it to the source.
 */
#include "home/AmbijentKuce.h"

#include <algorithm>

#include "game/shared_flags.h"
#include "platform/capture.h"
#include "platform/engine.h"

namespace purrlo {

void AmbijentKuce::OnEnable() {
    auto* s = izvor.get();
    if (!s || !s->clip) return;
    sada_ = 0;
    s->volume = 0;
    s->loop = true;
    s->mixerGroup = kGrupa;
    cekaZvuk_ = !s->clip->ReadyWithoutWaiting();
    if (!cekaZvuk_) s->Play();
}

void AmbijentKuce::OnDisable() {
    cekaZvuk_ = false;
    if (auto* s = izvor.get()) s->Stop();
}

bool AmbijentKuce::MackaPrica() {
    // Sources are looked up again only when the list's size changes. Missing objects are stored as
    // null, which keeps the sizes equal and avoids a search every frame.
    if (izvoriGlasa_.size() != glasovi.size()) {
        izvoriGlasa_.clear();
        for (const char* ime : glasovi) {
            GameObject* o = engine().world().FindIncludingInactive(ime);
            izvoriGlasa_.push_back(o ? o->Get<AudioSource>() : nullptr);
        }
    }
    for (auto& r : izvoriGlasa_)
        if (AudioSource* a = r.get(); a && a->isPlaying()) return true;
    return false;
}

void AmbijentKuce::LateUpdate() {
    auto* s = izvor.get();
    if (s && cekaZvuk_ && s->clip && s->clip->ReadyWithoutWaiting()) {
        cekaZvuk_ = false;
        s->Play();
    }
    if (!s || !s->isPlaying()) return;
    const float dt = time().unscaledDeltaTime();
    odSlusanja_ = Microphone::Instance().IsRecording() ? 0.f : odSlusanja_ + dt;
    // Songs and the piano have the room to themselves; a listening cat hears only the player.
    const bool tiho =
        CatFlags::MuzickaSoba || CatFlags::klavirSoba || odSlusanja_ < tisinaPosleSlusanja || MackaPrica();
    float cilj = tiho ? 0.f : jacina;
    // The step scales with jacina: 1.5 x 0.22 = 0.33 per second, so a full fade takes about 0.67 s
    // at any level.
    float korak = brzinaUtisavanja * jacina * dt;
    if (odSlusanja_ == 0.f) korak = jacina;  // the microphone opens: silent at once
    sada_ = sada_ < cilj ? std::min(cilj, sada_ + korak) : std::max(cilj, sada_ - korak);
    s->volume = sada_;
}

}  // namespace purrlo
