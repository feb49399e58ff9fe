// The plain rooms and overlay stand-ins of the pet home, and the text-slot wiring.
#include <map>
#include <string>

#include "home/ProstaSoba.h"
#include "home/glavna_scena.h"
#include "home/glavniEkran.h"
#include "l10n/xmlParser.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "game/scene_layers.h"

namespace purrlo {

namespace {

constexpr int kUI = kLayerUI;

// The plain kitchen's plate: once the cat re-enables it after a meal it puts a new
// portion of the same food back (the kitchen proper has its own plates).
class ProstiTanjir : public ScriptOf<ProstiTanjir> {
public:
    float cekanje = 0;
    void Update() override {
        GameObject& tanjir = gameObject();
        GameObject* hrana = tanjir.childCount() > 0 ? tanjir.child(0) : nullptr;
        if (!hrana || hrana->activeSelf()) { enabled = false; return; }
        cekanje += time().deltaTime();
        if (cekanje < 0.8f) return;
        cekanje = 0;
        hrana->localPosition = {0, 0, 0};
        hrana->SetActive(true);
        Send("ZvuciSve", "PustiZvuk", 1);
        enabled = false;
    }
};

GameObject& Obj(GameObject& roditelj, const std::string& ime, Vec3 pos, int layer) {
    GameObject& o = roditelj.AddChild(ime);
    o.localPosition = pos;
    o.layer = layer;
    return o;
}

void Slika(GameObject& o, const std::string& put, Vec2 velicina, Color zamena, int red) {
    if (auto s = Resources::LoadSprite(put)) {
        auto& r = o.Add<SpriteRenderer>();
        r.sprite = s;
        r.size = velicina;
        r.sortingOrder = red;
        return;
    }
    auto& r = o.Add<RectRenderer>();
    r.size = velicina;
    r.color = zamena;
    r.cornerRadius = std::min(velicina.x, velicina.y) * 0.2f;
    r.sortingOrder = red;
}

TextRenderer& Tekst(GameObject& o, const std::string& t, float visina, Color boja, int red) {
    auto& r = o.Add<TextRenderer>();
    r.text = t;
    r.characterSize = visina;
    r.color = boja;
    r.sortingOrder = red;
    return r;
}

GameObject& Dugme(GameObject& roditelj, const std::string& ime, Vec3 pos, float v = 1.05f) {
    GameObject& o = Obj(roditelj, ime, pos, kUI);
    Slika(o, "art/home/buttons/" + ime, {v, v}, {0.98f, 0.78f, 0.35f, 1}, 10);
    o.Add<TouchCollider>().size = {v, v};
    auto& a = o.Add<Animation>();
    a.AddClip(Resources::LoadClip("anim/home/click_Button"));
    a.AddClip(Resources::LoadClip("anim/home/click_Button1"));
    return o;
}

// Wall and floor colours of the plain rooms, one small house.
struct Boje { Color zid, pod; };
Boje BojeSobe(int soba) {
    switch (soba) {
    case 0: return {{0.99f, 0.86f, 0.62f, 1}, {0.72f, 0.5f, 0.34f, 1}};
    case 1: return {{0.62f, 0.68f, 0.9f, 1}, {0.45f, 0.38f, 0.55f, 1}};
    case 2: return {{0.96f, 0.75f, 0.84f, 1}, {0.7f, 0.5f, 0.42f, 1}};
    case 3: return {{0.8f, 0.93f, 0.82f, 1}, {0.85f, 0.82f, 0.75f, 1}};
    case 4: return {{0.72f, 0.9f, 0.98f, 1}, {0.9f, 0.95f, 0.98f, 1}};
    case 6: return {{0.5f, 0.35f, 0.65f, 1}, {0.35f, 0.22f, 0.3f, 1}};
    default: return {{0.92f, 0.85f, 0.72f, 1}, {0.5f, 0.34f, 0.25f, 1}};
    }
}

const char* NaslovSobe(int soba) {
    switch (soba) {
    case 0: return "Play room";
    case 1: return "Bedroom";
    case 2: return "Dress-up";
    case 3: return "Kitchen";
    case 4: return "Bathroom";
    case 6: return "Music room";
    case 7: return "Piano";
    default: return "";
    }
}

}  // namespace

ProstaSobaDelovi NapraviProstuSobu(Engine& e, int soba, GameObject& hud, glavniEkran&) {
    World& w = e.world();
    ProstaSobaDelovi d;
    std::string k = std::to_string(soba);

    // Background, large behind the cat (wide enough for a landscape screen).
    GameObject& poz = w.Create("Pozadina" + k);
    poz.localPosition = {0, 1.25f, 4};
    if (auto s = Resources::LoadSprite("art/home/bg_room" + k)) {
        auto& r = poz.Add<SpriteRenderer>();
        r.sprite = s;
        float h = 10.8f;
        float aspect = s->heightPx > 0 ? s->widthPx / s->heightPx : 16.f / 9;
        r.size = {h * std::max(aspect, 19.2f / 10.8f), h};
        r.sortingOrder = -100;
    } else {
        Boje b = BojeSobe(soba);
        auto& zid = poz.Add<RectRenderer>();
        zid.size = {22, 11};
        zid.color = b.zid;
        zid.sortingOrder = -100;
        GameObject& pod = Obj(poz, "Pod", {0, -4.3f, -0.1f}, kLayerDefault);
        auto& pr = pod.Add<RectRenderer>();
        pr.size = {22, 4.2f};
        pr.color = b.pod;
        pr.sortingOrder = -99;
    }
    d.pozadina = &poz;

    GameObject& kon = Obj(hud, "Kontrole" + k, {0, 0, 0}, kUI);
    switch (soba) {
    case 0:
        Dugme(kon, "PoljubacDugme", {0, 4.3f, 0});
        Dugme(kon, "PoklonDugme", {0, 3.0f, 0});
        Dugme(kon, "IgraDugme", {0, 1.7f, 0});
        Dugme(kon, "KlupkoDugme", {0, 0.4f, 0});
        break;
    case 1: {
        Dugme(kon, "DugmeSpavanje", {0, 4.3f, 0});
        Dugme(kon, "DugmePotion", {0, 3.0f, 0});
        GameObject& krevet = Obj(kon, "Krevet", {-1.6f, -3.7f, 0.5f}, kUI);
        krevet.Add<TouchCollider>().size = {2.2f, 1.3f};
        Slika(krevet, "art/home/bed", {2.2f, 1.32f}, {0.55f, 0.45f, 0.75f, 1}, 5);
        break;
    }
    case 6: Dugme(kon, "DugmeBackCarols", {0, 4.3f, 0}); break;
    case 7: Dugme(kon, "DugmeBackSviranje", {0, 4.3f, 0}); break;
    default: break;
    }
    d.kontrole = &kon;

    std::string imeStanja = soba == 0 ? "GameRoom" : soba == 1 ? "SpavanjeRoom" : "Soba" + k;
    GameObject& st = Obj(hud, imeStanja, {0, 0, 0}, kUI);
    auto& ps = st.Add<ProstaSoba>();
    ps.soba = soba;
    GameObject& naslov = Obj(st, "NaslovSobe" + k, {0, 4.75f, 0}, kUI);
    bool tamnaSoba = soba == 1 || soba == 6;
    Tekst(naslov, NaslovSobe(soba), 0.36f, tamnaSoba ? Color{1, 0.95f, 0.82f, 1} : Color{0.35f, 0.22f, 0.15f, 1}, 15);
    if (soba == 1) {
        if (GameObject* potion = kon.FindChild("DugmePotion")) {
            GameObject& t = Obj(*potion, "PotionTekst", {0.4f, -0.4f, -0.2f}, kUI);
            auto& krug = t.Add<RectRenderer>();
            krug.size = {0.38f, 0.38f};
            krug.cornerRadius = 0.19f;
            krug.color = {1, 0.96f, 0.88f, 1};
            krug.sortingOrder = 15;
            ps.kolicinaPotionsTXT = &Tekst(t, "1", 0.3f, {0.3f, 0.15f, 0.4f, 1}, 16);
        }
    }
    if (soba == 6 || soba == 7) {
        GameObject& t = Obj(st, "Uskoro", {0, -4.45f, 0}, kUI);
        Tekst(t, soba == 6 ? "Songs and dancing: coming soon" : "The piano: coming soon", 0.3f,
              soba == 6 ? Color{1, 0.95f, 0.82f, 1} : Color{0.25f, 0.2f, 0.3f, 1}, 15);
    }
    if (soba == 3) {
        // Three plates in front of the cat, the third offering a chili.
        GameObject& holder = Obj(st, "HolderHranaSve", {0, 0, 0}, kLayerDefault);
        static const char* kSlot[] = {"PrviSlot", "DrugiSlot", "TreciSlot"};
        static const char* kHrana[] = {"HranaPrviSlot1", "HranaDrugiSlot2", "HranaTreciSlot777"};
        static const char* kSlika[] = {"art/home/food_fish", "art/home/food_milk", "art/home/food_chili"};
        static const Color kBoja[] = {{0.45f, 0.65f, 0.95f, 1}, {1, 1, 1, 1}, {0.9f, 0.15f, 0.1f, 1}};
        for (int i = 0; i < 3; ++i) {
            GameObject& slot = Obj(holder, kSlot[i], {-0.45f + 0.45f * i, 0.57f, -0.5f}, kLayerDefault);
            auto& t = slot.Add<ProstiTanjir>();
            t.enabled = false;
            GameObject& h = Obj(slot, kHrana[i], {0, 0, 0}, kLayerDefault);
            Slika(h, kSlika[i], {0.36f, 0.3f}, kBoja[i], 970);
            auto& c = h.Add<TouchCollider>();
            c.shape = TouchCollider::Shape::Circle;
            c.radius = 0.2f;
        }
    }
    d.stanje = &st;
    return d;
}

GameObject* NapraviPrivremeniEkran(Engine& e, int n, GameObject& roditelj) {
    if (n == 1 || n == 5 || n == 6 || n == 8) {
        // Screens that show nothing: 5 is the plain room, 1 the screen some overlays close to.
        return &Obj(roditelj, "Ekran" + std::to_string(n), {}, kUI);
    }
    (void)e;
    const char* naslov = "";
    const char* opis = "Coming soon";
    switch (n) {
    case 2: naslov = "How to play"; break;
    case 3: naslov = "Share & contact"; break;
    case 4: naslov = "Mini-games"; break;
    case 7: naslov = "Settings"; break;
    case 9: naslov = "Credits"; break;
    case kEkranOdgledaoVideo: naslov = "Video watched"; opis = "Thank you for watching!"; break;
    case kEkranRate: naslov = "Do you like Purrlo?"; opis = "Rating: coming soon"; break;
    default: naslov = "Screen"; break;
    }
    GameObject& o = Obj(roditelj, "Ekran" + std::to_string(n), {0, 0, -4}, kUI);
    auto& pe = o.Add<PrivremeniEkran>();
    pe.ekran = n;
    auto& zatamni = o.Add<RectRenderer>();
    zatamni.size = {40, 14};
    zatamni.color = {0.1f, 0.08f, 0.15f, 0.55f};
    zatamni.sortingOrder = 300;
    o.Add<TouchCollider>().size = {40, 14};  // the room's buttons behind stay untouched
    GameObject& ploca = Obj(o, "Ploca", {0, 0.3f, -0.1f}, kUI);
    auto& pr = ploca.Add<RectRenderer>();
    pr.size = {5.8f, 4.4f};
    pr.color = {1, 0.96f, 0.88f, 1};
    pr.cornerRadius = 0.4f;
    pr.sortingOrder = 301;
    GameObject& t = Obj(ploca, "Naslov", {0, 1.2f, -0.1f}, kUI);
    Tekst(t, naslov, 0.5f, {0.35f, 0.2f, 0.1f, 1}, 302);
    GameObject& u = Obj(ploca, "Uskoro", {0, 0.1f, -0.1f}, kUI);
    Tekst(u, opis, 0.34f, {0.4f, 0.3f, 0.25f, 1}, 302);
    GameObject& x = Obj(ploca, pe.dugme(), {0, -1.3f, -0.1f}, kUI);
    x.Add<TouchCollider>().size = {1.0f, 1.0f};
    if (Resources::LoadSprite("art/home/buttons/DuugmmeClose")) {
        Slika(x, "art/home/buttons/DuugmmeClose", {1.0f, 1.0f}, {}, 303);
    } else {
        auto& r = x.Add<RectRenderer>();
        r.size = {1.0f, 1.0f};
        r.cornerRadius = 0.3f;
        r.color = {0.9f, 0.45f, 0.35f, 1};
        r.sortingOrder = 303;
        GameObject& xt = Obj(x, "X", {0, 0, -0.1f}, kUI);
        Tekst(xt, "OK", 0.36f, Color::White(), 304);
    }
    return &o;
}

void PoveziTekstove(World& w, xmlParser& xp, GameObject& ostali) {
    // Slot -> the object whose text shows it (an object name, then an optional child).
    static const std::map<int, std::pair<const char*, const char*>> kMesta = {
        {0, {"NaslovSobe3", nullptr}},  {1, {"NaslovSobe4", nullptr}},   {2, {"NaslovSobe1", nullptr}},
        {3, {"NaslovSobe0", nullptr}},  {4, {"NaslovSobe2", nullptr}},   {5, {"NaslovSobe7", nullptr}},
        {62, {"NaslovSobe6", nullptr}}, {13, {"Oblak0", "Tekst"}},       {28, {"Oblak1", "Tekst"}},
        {14, {"Oblak2", "Tekst"}},      {16, {"Oblak3", "Tekst"}},       {25, {"Oblak10", "Tekst"}},
        {26, {"Oblak11", "Tekst"}},     {27, {"Oblak14", "Tekst"}},      {15, {"TryThesePosleTutorijala", "Naslov"}},
    };
    for (size_t k = 0; k < xp.Tekstovi.size(); ++k) {
        TextRenderer* tr = nullptr;
        auto it = kMesta.find(static_cast<int>(k));
        if (it != kMesta.end()) {
            if (GameObject* o = w.FindIncludingInactive(it->second.first)) {
                GameObject* c = it->second.second ? o->FindChild(it->second.second) : o;
                if (c) tr = c->Get<TextRenderer>();
            }
        }
        if (!tr) {
            GameObject& o = Obj(ostali, "Tekst" + std::to_string(k), {}, kUI);
            tr = &o.Add<TextRenderer>();
        }
        xp.Tekstovi[k] = tr;
    }
}

}  // namespace purrlo
