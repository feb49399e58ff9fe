/*
 * Reads and writes the volumes and the reminders switch in the Store and passes volumes on to the
 * Mixer. The setters give the same held value to both, so the two agree; PrimeniJacine copies
 * stored volumes to the mixer without writing anything back.
 */
#include "shell/podesavanja.h"

#include <algorithm>
#include <cmath>

#include "platform/audio.h"

namespace purrlo {

namespace {
float Jacina(const Store& s, const char* kljuc) {
    if (!s.HasKey(kljuc)) return 1;
    float v = s.GetFloat(kljuc);
    return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 1.f;  // a damaged value plays at full
}
// The finite check comes first because std::clamp lets a NaN through. Either infinity gives 1,
// while 1.5 is cut to 1 and -0.2 to 0.
float Drzi(float v) { return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 1.f; }
}  // namespace

float JacinaMuzike(const Store& s) { return Jacina(s, kKljucJacinaMuzike); }
float JacinaEfekata(const Store& s) { return Jacina(s, kKljucJacinaEfekata); }

void PostaviJacinuMuzike(Store& s, float v) {
    s.SetFloat(kKljucJacinaMuzike, Drzi(v));
    Mixer::Instance().musicVolume = Drzi(v);
}

void PostaviJacinuEfekata(Store& s, float v) {
    s.SetFloat(kKljucJacinaEfekata, Drzi(v));
    Mixer::Instance().effectsVolume = Drzi(v);
}

void PrimeniJacine(const Store& s) {
    Mixer::Instance().musicVolume = JacinaMuzike(s);
    Mixer::Instance().effectsVolume = JacinaEfekata(s);
}

bool PodsetniciUkljuceni(const Store& s) { return !s.HasKey(kKljucBezPodsetnika); }

void PostaviPodsetnike(Store& s, bool ukljuceni) {
    // Only the key's presence is tested, never its text.
    if (ukljuceni) s.DeleteKey(kKljucBezPodsetnika);
    else s.SetString(kKljucBezPodsetnika, "aa");
}

}  // namespace purrlo
