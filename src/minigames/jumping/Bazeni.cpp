/*
 * Places ready-made objects from pools and runs what a pool adds to a placement. Most pools go
 * through PostaviPrviSlobodan, after which Postavljen gets the placed object and its item code;
 * HolderPojavljivanjePlatforme instead walks its children in turn. The two chain pools number
 * their children in Awake, and SkocioNa takes such a number, so the order of Deca must stay as it
 * was read there.
 */
#include "minigames/jumping/Bazeni.h"

#include "minigames/jumping/GenerishiPomociIMonstere.h"
#include "minigames/jumping/Platforme.h"
#include "platform/animation.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/store.h"

namespace purrlo::jumping {

namespace {
constexpr float kUbrzanjeMin = 0.02f, kUbrzanjeMax = 0.04f;
constexpr float kLanacVisina = 15;       // a moving chain grows at most this far above its start
constexpr float kLanacEkran = 7.f / 8;   // the next chain platform appears at 7/8 of the screen height
constexpr float kLanacX = -2;
constexpr const char* kTapMoveKljuc = "TapMove";

std::vector<ObjectRef> Deca(const GameObject& o) {
    std::vector<ObjectRef> d;
    for (auto& ch : o.children()) d.emplace_back(ch.get());
    return d;
}
}  // namespace

GameObject* PostaviPrviSlobodan(const Script& pool, Vec3 pos) {
    for (auto& ch : pool.gameObject().children()) {
        if (ch->activeSelf()) continue;
        // The position is set while the object is still hidden, so whatever runs on activation
        // already finds the new place.
        ch->SetPosition(pos);
        ch->SetActive(true);
        // A reused object starts its animation afresh (a broken false platform is whole again).
        if (auto* a = ch->Get<Animator>()) a->Rebind();
        return ch.get();
    }
    pool.engine().log().Once("jump-pool-" + pool.gameObject().name,
                             "Jumping Kitty: pool " + pool.gameObject().name + " has no free object; nothing placed");
    return nullptr;
}

int Slobodnih(const GameObject& pool) {
    int n = 0;
    for (auto& ch : pool.children()) n += ch->activeSelf() ? 0 : 1;
    return n;
}

void HolderObicnePlatforme::Postavljen(GameObject& o, int pomoc) {
    if (auto* g = PomociIMonsteriHolder.get()) g->PostaviPoKodu(pomoc, o.position());
}

// The step is added away from zero, so the direction of play is kept: with d = 0.03 a speed of 1
// becomes 1.03 and -1 becomes -1.03.
void UbrzajAnimaciju(const Script& pool, GameObject& o) {
    Animator* a = o.GetInChildren<Animator>();
    if (!a) return;
    const float d = pool.random().Range(kUbrzanjeMin, kUbrzanjeMax);
    a->speed = a->speed > 0 ? a->speed + d : a->speed - d;
}

void HolderPrekidaciPlatforme::Messages(MessageTable& t) {
    t.On("PromeniStanje", &HolderPrekidaciPlatforme::PromeniStanje);
}

// The ends are handled by the call after them: at 2 the direction flips and the state goes
// straight to 1, so neither 2 nor 0 is held for two calls.
void HolderPrekidaciPlatforme::PromeniStanje() {
    int& s = StanjePrekidaci;
    if (naGore) {
        if (s < 2) ++s;
        else { naGore = false; s = 1; }
    } else {
        if (s > 0) --s;
        else { naGore = true; s = 1; }
    }
    Log("StanjePrekidaci: " + std::to_string(s));
}

void HolderNestajajuceplatforme::Postavljen(GameObject& o, int pomoc) {
    if (pomoc != 1) return;
    GameObject* telo = o.child(0);
    GameObject* slika = telo ? telo->child(0) : nullptr;
    if (slika) slika->SendMessage("PotvrdiGashenje");
}

void HolderPomeranjePlatforme::Messages(MessageTable& t) {
    t.On("SkocioNa", &HolderPomeranjePlatforme::SkocioNa);
}

void HolderPomeranjePlatforme::Awake() {
    // The member Deca hides the free function of the same name here, so the call has to be
    // qualified.
    Deca = jumping::Deca(gameObject());
    for (size_t i = 0; i < Deca.size(); ++i)
        if (auto* p = Deca[i]->Get<PomeranjePlatforma>()) p->index = static_cast<int>(i);
}

void HolderPomeranjePlatforme::Postavljen(GameObject& o, int) {
    o.SendMessage("UgasiStrelice");
    visina = o.position().y + kLanacVisina;
}

void HolderPomeranjePlatforme::SkocioNa(int i) {
    // Both heights start at 0, so a landing before the first placement does nothing. The test uses
    // the height of the previous step.
    if (TrenutnaVisina >= visina || Deca.empty()) return;
    const int sledeci = (i + 1) % static_cast<int>(Deca.size());
    Camera* cam = engine().mainCamera();
    if (cam) {
        const float h = static_cast<float>(engine().screen().height);
        // The screen y passed is one eighth of h, such as 100 for a height of 800, which is 7/8 up
        // when y counts from the top edge.
        TrenutnaVisina = cam->ScreenToWorldPoint({0, h * (1 - kLanacEkran), 0}).y;
    }
    if (GameObject* d = Deca[sledeci].get()) {
        d->SetPosition({kLanacX, TrenutnaVisina, 0});
        d->SetActive(true);
    }
    if (store().HasKey(kTapMoveKljuc)) return;
    if (GameObject* t = TapMove.get()) {
        t->SetPosition({0, TrenutnaVisina - 1, 0});
        t->SetActive(true);
    }
    store().SetString(kTapMoveKljuc, "aaa");
}

void HolderPojavljivanjePlatforme::Messages(MessageTable& t) {
    t.On("SkocioNa", &HolderPojavljivanjePlatforme::SkocioNa);
}

void HolderPojavljivanjePlatforme::Awake() {
    Deca = jumping::Deca(gameObject());
    for (size_t i = 0; i < Deca.size(); ++i)
        if (auto* p = Deca[i]->Get<PojavljivanjePlatforma>()) p->index = static_cast<int>(i);
}

// Replaces the inherited placement: children are taken round robin whether shown or not, so three
// children are used as 0, 1, 2, 0. Postavljen is not called.
GameObject* HolderPojavljivanjePlatforme::NamestiNaPoziciji(Vec3 pos, int) {
    if (Deca.empty()) return nullptr;
    GameObject* d = Deca[PomDeca % Deca.size()].get();
    PomDeca = (PomDeca + 1) % static_cast<int>(Deca.size());
    if (!d) return nullptr;
    d->SetPosition(pos);
    d->SetActive(true);
    return d;
}

void HolderPojavljivanjePlatforme::SkocioNa(int i) {
    Log("Skocio na: " + std::to_string(i));
    if (Deca.empty() || i < 0 || i >= static_cast<int>(Deca.size())) return;
    if (GameObject* d = Deca[i].get()) d->SetActive(false);
    // The next child is shown wherever it was last placed, and the last child is followed by child
    // 0.
    if (GameObject* n = Deca[(i + 1) % Deca.size()].get()) n->SetActive(true);
}

}  // namespace purrlo::jumping
