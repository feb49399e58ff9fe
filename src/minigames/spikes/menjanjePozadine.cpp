/*
 * Fades the camera background and the obstacles between neighbouring palette entries.
 * PromeniBojuPozadine advances the shared indices and raises two flags; each class then runs its
 * own fade in Update, with its own t and duration, and lowers its own flag at the end. The indices
 * are static, so both palettes are read at the same places.
 */
#include "minigames/spikes/menjanjePozadine.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/time.h"

namespace purrlo::spikes {

namespace {

Color Mesaj(Color a, Color b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// One frame of a fade: the blend at `t`, then `t` moves on or the fade ends.
Color KorakBlenda(const std::vector<Color>& boja, float& t, float duration, bool& traje, float dt, Color fallback) {
    // The colour is taken before t advances, and the fade ends only on a call that begins with t
    // at 1 or more, so the last frame shows the exact target. With a duration of 0, the first
    // frame shows the source and the second the target.
    const Color c = Mesaj(BojaPalete(boja, menjanjePozadineKamere::brojac, fallback),
                          BojaPalete(boja, menjanjePozadineKamere::brojac1, fallback), t);
    if (t < 1) {
        t += duration > 0 ? dt / duration : 1;
    } else {
        traje = false;
        t = 0;
    }
    return c;
}

}  // namespace

Color BojaPalete(const std::vector<Color>& boja, int i, Color fallback) {
    if (boja.empty()) return fallback;
    const int n = static_cast<int>(boja.size());
    // The second modulo handles negative indices: with 25 entries, -1 gives -1, then 24.
    return boja[((i % n) + n) % n];
}

void menjanjePozadineKamere::Messages(MessageTable& m) {
    m.On("PromeniBojuPozadine", &menjanjePozadineKamere::PromeniBojuPozadine);
}

void menjanjePozadineKamere::OnEnable() {
    brojac = 0;
    brojac1 = 1;
    menjanjebojePrepreka = false;
    if (Camera* k = kamera.get()) k->background = BojaPalete(boja, 0, k->background);
}

void menjanjePozadineKamere::PromeniBojuPozadine(int) {
    promeniBoju = true;
    menjanjebojePrepreka = true;
    ++brojac;
    ++brojac1;
    // The pair runs up to 23 and 24, then returns to 0 and 1, keeping brojac1 one ahead.
    if (brojac >= kBrojBoja - 1) brojac = 0;
    if (brojac1 >= kBrojBoja) brojac1 = 1;
}

void menjanjePozadineKamere::Update() {
    if (!promeniBoju) return;
    Camera* k = kamera.get();
    const Color c = KorakBlenda(boja, t, duration, promeniBoju, time().deltaTime(), k ? k->background : Color{});
    if (k) k->background = c;
}

void menjanjePozadinePrepreka::Start() {
    // The lists are filled once, so an obstacle created later is not tinted.
    World& w = engine().world();
    auto skupi = [&w](const char* tag, std::vector<ObjectRef>& u) {
        for (GameObject* o : w.FindWithTag(tag)) u.emplace_back(o);
    };
    skupi("prepreka", SvePreprekeLevoDesno);
    skupi("gore", SvePreprekeGore);
    skupi("dole", SvePreprekeDole);
    skupi("ostaleprepreke", SvePreprekeOstale);
    const Color prva = BojaPalete(boja, 0, Color::White());
    for (auto* l : {&SvePreprekeLevoDesno, &SvePreprekeGore, &SvePreprekeDole, &SvePreprekeOstale}) Oboji(*l, prva);
}

void menjanjePozadinePrepreka::Oboji(const std::vector<ObjectRef>& lista, Color c) {
    for (const ObjectRef& r : lista) {
        GameObject* o = r.get();
        auto* s = o ? o->Get<SpriteRenderer>() : nullptr;
        if (!s) continue;
        if (s->material) s->material->color = c;
        else s->color = c;
    }
}

void menjanjePozadinePrepreka::Update() {
    if (!menjanjePozadineKamere::menjanjebojePrepreka) return;
    bool traje = true;
    const Color c = KorakBlenda(boja, t, duration, traje, time().deltaTime(), Color::White());
    for (auto* l : {&SvePreprekeLevoDesno, &SvePreprekeGore, &SvePreprekeDole, &SvePreprekeOstale}) Oboji(*l, c);
    if (!traje) menjanjePozadineKamere::menjanjebojePrepreka = false;
}

}  // namespace purrlo::spikes
