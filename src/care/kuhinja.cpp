// The kitchen room part: background, the three plates with their seventeen foods,
// the pickers and refill controllers, and the hungry cloud's lamp-button guard.
#include "care/kuhinja.h"

#include <string>

#include "game/shared_flags.h"
#include "care/UgasiSe.h"
#include "care/care_delovi.h"
#include "home/tutorial/tutorijal.h"
#include "game/scene_kit.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/resources.h"
#include "platform/scene_parts.h"
#include "platform/world.h"
#include "game/scene_layers.h"

namespace purrlo {

namespace {
using M = CatFlags;
using namespace care;

bool TutorijalGotov(const Script& s) { return s.store().HasKey("tutorijal"); }

kuhinjaHrana* Dopuna(GameObject& tanjir) { return tanjir.Get<kuhinjaHrana>(); }
}  // namespace

// ---------------------------------------------------------------- the room

void kuhinja::OnEnable() {
    M::Kuhinja = true;
    if (!TutorijalGotov(*this)) return;  // the tour's kitchen is set up by the cat
    for (auto& s : slotovi)
        if (auto* o = s.get()) o->SetActive(true);
}

void kuhinja::OnDisable() {
    // Hidden plates fill themselves anew the next time the room opens.
    for (auto& s : slotovi)
        if (auto* o = s.get()) o->SetActive(false);
    M::Kuhinja = false;
}

// ---------------------------------------------------------------- plates

namespace hrana {

int Izvuci(Random& r) {
    int k = r.Range(0, kBrojDece);
    return k == kPreskocena ? 2 : k;
}

bool Prikazi(GameObject& tanjir, int i) {
    GameObject* h = (i >= 0 && i != kPreskocena) ? tanjir.child(i) : nullptr;
    if (!h) {
        Engine::current()->log().Once("tanjir-bez-hrane:" + tanjir.name + std::to_string(i),
                                      tanjir.name + ": nema hrane " + std::to_string(i) + ", preskoceno");
        return false;
    }
    h->localPosition = kNaTanjiru;
    h->SetActive(true);
    return true;
}

}  // namespace hrana

template <int Tanjir>
GameObject& BiracHrane<Tanjir>::tanjir() const {
    GameObject& o = this->gameObject();
    return o.parent() ? *o.parent() : o;
}

template <int Tanjir>
void BiracHrane<Tanjir>::OnEnable() {
    GameObject& t = tanjir();
    for (int i = 0; i < t.childCount(); ++i)
        if (i != hrana::kPreskocena) t.child(i)->SetActive(false);
    kojaHrana = hrana::Izvuci(this->random());
    (Tanjir == 0 ? PrveHrane::HranaPrva : Tanjir == 1 ? PrveHrane::HranaDruga : PrveHrane::HranaTreca) = kojaHrana;
    this->StartSequence("Popuni", Popuni());
}

template <int Tanjir>
void BiracHrane<Tanjir>::OnDisable() {
    if (auto* d = Dopuna(tanjir())) d->Prekini();
}

template <int Tanjir>
Sequence BiracHrane<Tanjir>::Popuni() {
    using P = PrveHrane;
    if constexpr (Tanjir == 2) {
        co_await Wait(0.2f);
    } else {
        co_await Wait(0.1f);
        // Only the first draws are compared, so two plates may still end up alike.
        if constexpr (Tanjir == 0) {
            if (P::HranaPrva == P::HranaDruga) kojaHrana = hrana::Sledeca(kojaHrana);
            if (P::HranaPrva == P::HranaTreca) kojaHrana = hrana::Sledeca(P::HranaPrva);
        } else {
            if (P::HranaDruga == P::HranaTreca) kojaHrana = hrana::Sledeca(kojaHrana);
        }
        co_await Wait(0.1f);
    }
    hrana::Prikazi(tanjir(), kojaHrana);
}

template class BiracHrane<0>;
template class BiracHrane<1>;
template class BiracHrane<2>;

void kuhinjaHrana::Update() {
    if (!radi_) {
        radi_ = true;
        cekanje_ = 0;
        kojaHrana = hrana::Izvuci(random());
        return;
    }
    cekanje_ += time().deltaTime();
    if (cekanje_ < kPosle) return;
    GameObject& t = gameObject();
    if (hrana::Prikazi(t, kojaHrana)) {
        Zvuk(*this, 1);
        if (auto* e = efekat.get()) {
            e->SetActive(false);  // a sparkle still fading starts again
            e->SetActive(true);
        }
    }
    Prekini();
}

// ---------------------------------------------------------------- hungry cloud

void ugasiOblakGladnaMacka::OnEnable() {
    World& w = *gameObject().world();
    if (!upaliSvetlo) upaliSvetlo = w.FindIncludingInactive("SijalicaOn");
    if (!ugasiSvetlo) ugasiSvetlo = w.FindIncludingInactive("SijalicaOff");
    aktivan1 = aktivan2 = false;
    if (auto* off = ugasiSvetlo.get(); off && off->activeSelf()) aktivan2 = true;
    else if (auto* on = upaliSvetlo.get(); on && on->activeSelf()) aktivan1 = true;
    for (auto* r : {&upaliSvetlo, &ugasiSvetlo})
        if (auto* o = r->get()) o->SetActive(false);
    Invoke("Sakrij", 2.f, [this] { gameObject().SetActive(false); });
}

void ugasiOblakGladnaMacka::OnDisable() {
    CancelInvoke("Sakrij");
    if (aktivan2) { if (auto* o = ugasiSvetlo.get()) o->SetActive(true); }
    else if (aktivan1) { if (auto* o = upaliSvetlo.get()) o->SetActive(true); }
    aktivan1 = aktivan2 = false;
}

// ---------------------------------------------------------------- scene part

namespace {

constexpr const char* kReci[] = {"PrviSlot", "DrugiSlot", "TreciSlot"};
// Child k of every plate (child 1 is the unused place). The chili is child 7.
constexpr const char* kSlike[hrana::kBrojDece] = {
    "fish", nullptr, "milk", "cheese", "drumstick", "sausage", "shrimp", "chili", "tuna",
    "cupcake", "donut", "egg", "cookie", "steak", "icecream", "sushi", "croissant"};

GameObject* NapraviKuhinju(Engine& e) {
    World& w = e.world();
    UgradiTutorijal();
    GameObject& koren = w.Create("KuhinjaSoba");
    GameObject& poz = kit::Child(koren, {"Pozadina", {0, 1.25f, 4}, kLayerDefault});
    kit::AddSprite(poz, {.art = "art/home/bg_room3", .size = {19.2f, 10.8f}, .fallback = {0.8f, 0.93f, 0.82f, 1}, .order = -100});

    kit::Child(koren, {"Kontrole", {}, kLayerUI});
    GameObject& st = kit::Child(koren, {"Stanje", {}, kLayerUI});
    auto& ku = st.Add<kuhinja>();
    GameObject& naslov = kit::Child(st, {"NaslovSobe3", {0, 4.75f, 0}, kLayerUI});
    auto& tr = naslov.Add<TextRenderer>();
    tr.text = "Kitchen";
    tr.characterSize = 0.36f;
    tr.color = {0.35f, 0.22f, 0.15f, 1};
    tr.sortingOrder = 15;

    GameObject& holder = kit::Child(st, {"HolderHranaSve", {}, kLayerDefault});
    for (int p = 0; p < 3; ++p) {
        // The food spot of each plate lands where the cat sends a refused food home.
        GameObject& t = kit::Child(holder, {kReci[p], {-0.45f + 0.45f * p, 0.57f - hrana::kNaTanjiru.y, 0}, kLayerDefault});
        for (int k = 0; k < hrana::kBrojDece; ++k) {
            if (k == hrana::kPreskocena) {
                // The place no picker touches holds the plate itself, under the food.
                GameObject& tanjir = kit::Child(t, {"Tanjir", {0, hrana::kNaTanjiru.y - 0.13f, -0.45f}, kLayerDefault});
                kit::AddSprite(tanjir, {.art = "art/care/plate", .size = {0.46f, 0.2f}, .fallback = {1, 1, 1, 1}, .order = 955});
                // The picker sits on the plate drawing, which is always shown with the
                // plate: it fills the plate each time the plate shows, even when the
                // tour has switched the plate's own scripts off.
                if (p == 0) tanjir.Add<slotHranaRandom>();
                else if (p == 1) tanjir.Add<slotHranaRandom1>();
                else tanjir.Add<slotHranaRandom2>();
                continue;
            }
            std::string ime = k == hrana::kPreskocena ? std::string("Tanjir")
                              : k == hrana::kPapricica ? "Hrana" + std::string(kReci[p]) + "777"
                                                       : "Hrana" + std::string(kReci[p]) + std::to_string(k);
            GameObject& h = kit::Child(t, {ime, hrana::kNaTanjiru, kLayerDefault});
            h.SetActive(false);
            if (!kSlike[k]) continue;
            kit::AddSprite(h, {.art = std::string("art/care/food_") + kSlike[k], .size = {0.4f, 0.33f}, .fallback = {0.9f, 0.6f, 0.3f, 1}, .order = 970});
            auto& c = h.Add<TouchCollider>();
            c.shape = TouchCollider::Shape::Circle;
            c.radius = 0.2f;
        }
        GameObject& ef = kit::Child(t, {"efekat", {0, 0.5f, -0.6f}, kLayerDefault});
        kit::ParticleDef iskre = kit::Sparkles();
        iskre.rate = 30;
        iskre.lifetime = 0.6f;
        iskre.speed = 0.6f;
        iskre.size = 0.1f;
        iskre.box = {0.3f, 0.2f};
        iskre.maxParticles = 30;
        kit::AddParticles(ef, iskre);
        ef.Add<UgasiPoklone>().vreme = 0.8f;
        ef.SetActive(false);

        auto& d = t.Add<kuhinjaHrana>();
        d.enabled = false;
        d.efekat = &ef;
        t.SetActive(false);
        ku.slotovi.push_back(&t);
    }
    if (GameObject* oblak = w.FindIncludingInactive("OblacicGladnaMacka"))
        if (!oblak->Get<ugasiOblakGladnaMacka>()) oblak->Add<ugasiOblakGladnaMacka>();
    return &koren;
}

const bool kRegistrovano = ScenePartRegistry::Register("home/room/3", &NapraviKuhinju);

}  // namespace
}  // namespace purrlo
