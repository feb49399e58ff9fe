// The bedroom and play room parts and their small scripts.
#include "care/sobe.h"

#include "game/shared_flags.h"
#include "care/UgasiSe.h"
#include "care/care_delovi.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/scene_parts.h"
#include "platform/store.h"
#include "platform/world.h"
#include "game/scene_layers.h"

namespace purrlo {

namespace {
using M = CatFlags;
using namespace care;
}  // namespace

void spavacaSoba::OnDisable() { M::DaliSpava = false; }

void spavacaSoba::PodesiBrojPotiona() {
    if (auto* t = kolicinaPotionsTXT.get()) t->text = std::to_string(store().GetInt("kolicinaPotoins", 1));
}

void SpavaZZZ::OnDisable() {
    // Hidden also when the scene goes: only a cat still there is told.
    if (World* w = gameObject().world())
        if (GameObject* m = w->Find("KontrolaMacke")) m->SendMessage("OmoguciKlik");
}

void sobaZaIgru::OnEnable() {
    Send("KontrolaMacke", "PremiumAnimacije", 1);
    M::GlavnaSoba = true;
}

void sobaZaIgru::OnDisable() {
    M::SobaZaIgruiKadJeMazis = false;
    M::GlavnaSoba = false;
}

void Pokloni::OnEnable() {
    int n = gameObject().childCount();
    if (n == 0) return;  // a group with no presents shows nothing
    Pokazi(random().Range(0, n));
}

void Pokloni::Pokazi(int i) {
    GameObject& g = gameObject();
    if (i < 0 || i >= g.childCount()) {
        engine().log().Once("poklon-van-opsega:" + g.name, g.name + ": nema poklona " + std::to_string(i));
        return;
    }
    for (int k = 0; k < g.childCount(); ++k) g.child(k)->SetActive(k == i);
}

// ---------------------------------------------------------------- scene parts

namespace {

GameObject& Dugme(GameObject& roditelj, const std::string& ime, Vec3 pos) {
    GameObject& o = Dete(roditelj, ime, pos, kLayerUI);
    Slika(o, "art/home/buttons/" + ime, {1.05f, 1.05f}, {0.98f, 0.78f, 0.35f, 1}, 10);
    o.Add<TouchCollider>().size = {1.05f, 1.05f};
    auto& a = o.Add<Animation>();
    a.AddClip(Resources::LoadClip("anim/home/click_Button"));
    a.AddClip(Resources::LoadClip("anim/home/click_Button1"));
    return o;
}

GameObject& Naslov(GameObject& st, int soba, const char* tekst, Color boja) {
    GameObject& n = Dete(st, "NaslovSobe" + std::to_string(soba), {0, 4.75f, 0}, kLayerUI);
    AddText(n, tekst, 0.36f, boja, 15);
    return n;
}

GameObject* NapraviSpavacuSobu(Engine& e) {
    World& w = e.world();
    GameObject& koren = w.Create("SpavacaSoba");
    GameObject& poz = Dete(koren, "Pozadina", {0, 1.25f, 4}, kLayerDefault);
    Slika(poz, "art/home/bg_room1", {19.2f, 10.8f}, {0.62f, 0.68f, 0.9f, 1}, -100);
    GameObject& kon = Dete(koren, "Kontrole", {}, kLayerUI);
    Dugme(kon, "DugmeSpavanje", {0, 4.3f, 0});
    GameObject& potion = Dugme(kon, "DugmePotion", {0, 3.0f, 0});
    GameObject& krevet = Dete(kon, "Krevet", {-1.6f, -3.7f, 0.5f}, kLayerUI);
    krevet.Add<TouchCollider>().size = {2.2f, 1.3f};
    Slika(krevet, "art/home/bed", {2.2f, 1.32f}, {0.55f, 0.45f, 0.75f, 1}, 5);

    // The main screen shows the part's "Stanje"; the status object keeps its own name under it.
    GameObject& st = Dete(Dete(koren, "Stanje", {}, kLayerUI), "SpavanjeRoom", {}, kLayerUI);
    auto& ss = st.Add<spavacaSoba>();
    Naslov(st, 1, "Bedroom", {1, 0.95f, 0.82f, 1});
    GameObject& oznaka = Dete(potion, "PotionTekst", {0.4f, -0.4f, -0.2f}, kLayerUI);
    Slika(oznaka, "art/care/potion_badge", {0.42f, 0.42f}, {1, 0.96f, 0.88f, 1}, 15);
    GameObject& broj = Dete(oznaka, "Broj", {0, 0, -0.05f}, kLayerUI);
    auto& tr = broj.Add<TextRenderer>();
    tr.text = "1";
    tr.characterSize = 0.28f;
    tr.color = {0.3f, 0.15f, 0.4f, 1};
    tr.sortingOrder = 16;
    ss.kolicinaPotionsTXT = &tr;

    if (GameObject* zzz = w.FindIncludingInactive("SpavanjeGame"))
        if (!zzz->Get<SpavaZZZ>()) zzz->Add<SpavaZZZ>();
    return &koren;
}

// Presents: three groups in front of the cat, each with a few things to find inside.
const char* kPokloni[3][3] = {{"art/home/toy_mouse", "art/home/yarn_ball", "art/care/star_bulb"},
                              {"art/care/food_fish", "art/care/food_cupcake", "art/care/food_cookie"},
                              {"art/care/food_icecream", "art/care/food_donut", "art/home/toy_mouse"}};

GameObject* NapraviSobuZaIgru(Engine& e) {
    World& w = e.world();
    GameObject& koren = w.Create("SobaZaIgru");
    GameObject& poz = Dete(koren, "Pozadina", {0, 1.25f, 4}, kLayerDefault);
    Slika(poz, "art/home/bg_room0", {19.2f, 10.8f}, {0.99f, 0.86f, 0.62f, 1}, -100);
    GameObject& kon = Dete(koren, "Kontrole", {}, kLayerUI);
    Dugme(kon, "PoljubacDugme", {0, 4.3f, 0});
    Dugme(kon, "PoklonDugme", {0, 3.0f, 0});
    Dugme(kon, "IgraDugme", {0, 1.7f, 0});
    Dugme(kon, "KlupkoDugme", {0, 0.4f, 0});
    GameObject& st = Dete(Dete(koren, "Stanje", {}, kLayerUI), "GameRoom", {}, kLayerUI);
    st.Add<sobaZaIgru>();
    Naslov(st, 0, "Playroom", {0.35f, 0.22f, 0.15f, 1});

    for (int g = 0; g < 3; ++g) {
        GameObject* grupa = w.FindIncludingInactive("Poklon" + std::to_string(g));
        if (!grupa || grupa->Get<Pokloni>()) continue;
        // The group's own picture gives way to the present found inside.
        for (auto& c : grupa->components())
            if (auto* r = dynamic_cast<Renderer*>(c.get())) r->visible = false;
        for (int k = 0; k < 3; ++k) {
            GameObject& p = Dete(*grupa, "Poklon" + std::to_string(g) + "_" + std::to_string(k), {}, kLayerDefault);
            Slika(p, kPokloni[g][k], {0.7f, 0.6f}, {0.9f, 0.5f, 0.6f, 1}, 950);
            p.SetActive(false);
        }
        grupa->Add<Pokloni>();
        // A present found stays a few seconds, then goes (it would follow the player
        // into every other room).
        grupa->Add<UgasiPoklone>().vreme = 4.f;
    }
    return &koren;
}

const bool kSpavaca = ScenePartRegistry::Register("home/room/1", &NapraviSpavacuSobu);
const bool kIgra = ScenePartRegistry::Register("home/room/0", &NapraviSobuZaIgru);

}  // namespace
}  // namespace purrlo
