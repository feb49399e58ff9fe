// The plain rooms and overlay stand-ins of the pet home, and the text-slot wiring.
#include <map>
#include <string>

#include "home/ProstaSoba.h"
#include "home/glavna_scene.h"
#include "home/glavniEkran.h"
#include "l10n/xmlParser.h"
#include "game/scene_kit.h"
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
    // Expects the food as the plate's first child and reads its active flag as a sign of whether
    // it was eaten. With no child, or with food already showing, the script switches itself off;
    // otherwise it adds up frame times until 0.8 seconds have passed. With frames of 0.25 seconds
    // the sum goes 0.25, 0.5, 0.75, 1.0, so the food returns on the fourth.
    void Update() override {
        GameObject& tanjir = gameObject();
        GameObject* hrana = tanjir.childCount() > 0 ? tanjir.child(0) : nullptr;
        if (!hrana || hrana->activeSelf()) { enabled = false; return; }
        cekanje += time().deltaTime();
        if (cekanje < 0.8f) return;
        cekanje = 0;
        // The food goes back to the plate's own origin before it is shown, since food can be
        // dragged away from there.
        hrana->localPosition = {0, 0, 0};
        hrana->SetActive(true);
        Send("ZvuciSve", "PustiZvuk", 1);
        enabled = false;
    }
};

// Wall and floor colours of the plain rooms, one small house.
struct Boje { Color zid, pod; };
// Fallback colours, used when the room has no background picture. Rooms without a case of their
// own, such as 7, share the default pair.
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

// Builds one room as three separate objects: a background at the world's root, and a controls
// object and a status object under the HUD. The controls object is created even for rooms with no
// buttons, so the three returned pointers are all set.
ProstaSobaDelovi NapraviProstuSobu(Engine& e, int soba, GameObject& hud, glavniEkran&) {
    World& w = e.world();
    ProstaSobaDelovi d;
    std::string k = std::to_string(soba);

    // Background, large behind the cat (wide enough for a landscape screen).
    GameObject& poz = kit::Root(w, {"Pozadina" + k, {0, 1.25f, 4}});
    if (auto s = Resources::LoadSprite("art/home/bg_room" + k)) {
        auto& r = poz.Add<SpriteRenderer>();
        r.sprite = s;
        float h = 10.8f;
        float aspect = s->heightPx > 0 ? s->widthPx / s->heightPx : 16.f / 9;
        // The height is fixed at 10.8 and the width has a floor of 19.2. A picture twice as wide
        // as high becomes 21.6 by 10.8, while a square one is stretched to 19.2 by 10.8 so that it
        // still covers a wide screen.
        r.size = {h * std::max(aspect, 19.2f / 10.8f), h};
        r.sortingOrder = -100;
    } else {
        Boje b = BojeSobe(soba);
        auto& zid = poz.Add<RectRenderer>();
        zid.size = {22, 11};
        zid.color = b.zid;
        zid.sortingOrder = -100;
        GameObject& pod = kit::Child(poz, {"Pod", {0, -4.3f, -0.1f}, kLayerDefault});
        auto& pr = pod.Add<RectRenderer>();
        pr.size = {22, 4.2f};
        pr.color = b.pod;
        pr.sortingOrder = -99;
    }
    d.pozadina = &poz;

    // The object names below double as identifiers: glavniEkran looks up the tapped object's name
    // in its button table, so renaming a button here cuts it off from its action.
    GameObject& kon = kit::Child(hud, {"Kontrole" + k, {0, 0, 0}, kUI});
    switch (soba) {
    case 0:
        kit::Button(kon, {.name = "PoljubacDugme", .position = {0, 4.3f, 0}});
        kit::Button(kon, {.name = "PoklonDugme", .position = {0, 3.0f, 0}});
        kit::Button(kon, {.name = "IgraDugme", .position = {0, 1.7f, 0}});
        kit::Button(kon, {.name = "KlupkoDugme", .position = {0, 0.4f, 0}});
        break;
    case 1: {
        kit::Button(kon, {.name = "DugmeSpavanje", .position = {0, 4.3f, 0}});
        kit::Button(kon, {.name = "DugmePotion", .position = {0, 3.0f, 0}});
        GameObject& krevet = kit::Child(kon, {"Krevet", {-1.6f, -3.7f, 0.5f}, kUI});
        kit::AddTouchBox(krevet, {2.2f, 1.3f});
        kit::AddSprite(krevet, {.art = "art/home/bed", .size = {2.2f, 1.32f}, .fallback = {0.55f, 0.45f, 0.75f, 1}, .order = 5});
        break;
    }
    case 6: kit::Button(kon, {.name = "DugmeBackCarols", .position = {0, 4.3f, 0}}); break;
    case 7: kit::Button(kon, {.name = "DugmeBackSviranje", .position = {0, 4.3f, 0}}); break;
    default: break;
    }
    d.kontrole = &kon;

    // glavniEkran searches for SpavanjeRoom by name and sends it messages, so the bedroom's status
    // object needs this exact name. Rooms from 2 up get Soba plus the number, such as Soba3.
    std::string imeStanja = soba == 0 ? "GameRoom" : soba == 1 ? "SpavanjeRoom" : "Soba" + k;
    GameObject& st = kit::Child(hud, {imeStanja, {0, 0, 0}, kUI});
    auto& ps = st.Add<ProstaSoba>();
    ps.soba = soba;
    GameObject& naslov = kit::Child(st, {"NaslovSobe" + k, {0, 4.75f, 0}, kUI});
    bool tamnaSoba = soba == 1 || soba == 6;
    kit::AddText(naslov, {.text = NaslovSobe(soba), .size = 0.36f, .color = tamnaSoba ? Color{1, 0.95f, 0.82f, 1} : Color{0.35f, 0.22f, 0.15f, 1}, .order = 15});
    if (soba == 1) {
        if (GameObject* potion = kon.FindChild("DugmePotion")) {
            GameObject& t = kit::Child(*potion, {"PotionTekst", {0.4f, -0.4f, -0.2f}, kUI});
            auto& krug = t.Add<RectRenderer>();
            krug.size = {0.38f, 0.38f};
            krug.cornerRadius = 0.19f;
            krug.color = {1, 0.96f, 0.88f, 1};
            krug.sortingOrder = 15;
            // The room script is handed this text renderer; "1" is what shows until something
            // writes another count.
            ps.kolicinaPotionsTXT = &kit::AddText(t, {.text = "1", .size = 0.3f, .color = {0.3f, 0.15f, 0.4f, 1}, .order = 16});
        }
    }
    if (soba == 6 || soba == 7) {
        GameObject& t = kit::Child(st, {"Uskoro", {0, -4.45f, 0}, kUI});
        kit::AddText(t, {.text = soba == 6 ? "Songs and dancing: coming soon" : "The piano: coming soon", .size = 0.3f, .color = soba == 6 ? Color{1, 0.95f, 0.82f, 1} : Color{0.25f, 0.2f, 0.3f, 1}, .order = 15});
    }
    if (soba == 3) {
        // Three plates in front of the cat, the third offering a chili.
        GameObject& holder = kit::Child(st, {"HolderHranaSve", {0, 0, 0}, kLayerDefault});
        // The four arrays run in parallel: index i picks the slot name, food name, picture and
        // fallback colour of one plate, so they must keep the same length and order.
        static const char* kSlot[] = {"PrviSlot", "DrugiSlot", "TreciSlot"};
        static const char* kHrana[] = {"HranaPrviSlot1", "HranaDrugiSlot2", "HranaTreciSlot777"};
        static const char* kSlika[] = {"art/home/food_fish", "art/home/food_milk", "art/home/food_chili"};
        static const Color kBoja[] = {{0.45f, 0.65f, 0.95f, 1}, {1, 1, 1, 1}, {0.9f, 0.15f, 0.1f, 1}};
        for (int i = 0; i < 3; ++i) {
            // The plates stand 0.45 apart around the middle: i = 0, 1, 2 gives x = -0.45, 0, 0.45.
            GameObject& slot = kit::Child(holder, {kSlot[i], {-0.45f + 0.45f * i, 0.57f, -0.5f}, kLayerDefault});
            // The script sits on the plate, which stays active while its food is switched off, and
            // starts disabled because the plate begins full.
            auto& t = slot.Add<ProstiTanjir>();
            t.enabled = false;
            GameObject& h = kit::Child(slot, {kHrana[i], {0, 0, 0}, kLayerDefault});
            kit::AddSprite(h, {.art = kSlika[i], .size = {0.36f, 0.3f}, .fallback = kBoja[i], .order = 970});
            auto& c = h.Add<TouchCollider>();
            c.shape = TouchCollider::Shape::Circle;
            c.radius = 0.2f;
        }
    }
    d.stanje = &st;
    return d;
}

// Returns a new child of roditelj. Four numbers give a bare object with no script, picture or
// touch box; the rest get a dimmed backdrop, a panel with two texts and a close button, stacked by
// sorting orders 300 to 304.
GameObject* NapraviPrivremeniEkran(Engine& e, int n, GameObject& roditelj) {
    if (n == 1 || n == 5 || n == 6 || n == 8) {
        // Screens that show nothing: 5 is the plain room, 1 the screen some overlays close to.
        return &kit::Child(roditelj, {"Ekran" + std::to_string(n), {}, kUI});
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
    GameObject& o = kit::Child(roditelj, {"Ekran" + std::to_string(n), {0, 0, -4}, kUI});
    auto& pe = o.Add<PrivremeniEkran>();
    pe.ekran = n;
    auto& zatamni = o.Add<RectRenderer>();
    zatamni.size = {40, 14};
    zatamni.color = {0.1f, 0.08f, 0.15f, 0.55f};
    zatamni.sortingOrder = 300;
    kit::AddTouchBox(o, {40, 14});  // the room's buttons behind stay untouched
    GameObject& ploca = kit::Child(o, {"Ploca", {0, 0.3f, -0.1f}, kUI});
    auto& pr = ploca.Add<RectRenderer>();
    pr.size = {5.8f, 4.4f};
    pr.color = {1, 0.96f, 0.88f, 1};
    pr.cornerRadius = 0.4f;
    pr.sortingOrder = 301;
    GameObject& t = kit::Child(ploca, {"Naslov", {0, 1.2f, -0.1f}, kUI});
    kit::AddText(t, {.text = naslov, .size = 0.5f, .color = {0.35f, 0.2f, 0.1f, 1}, .order = 302});
    GameObject& u = kit::Child(ploca, {"Uskoro", {0, 0.1f, -0.1f}, kUI});
    kit::AddText(u, {.text = opis, .size = 0.34f, .color = {0.4f, 0.3f, 0.25f, 1}, .order = 302});
    GameObject& x = kit::Child(ploca, {pe.dugme(), {0, -1.3f, -0.1f}, kUI});
    kit::AddTouchBox(x, {1.0f, 1.0f});
    // The picture is tried first; without it the button becomes a rounded rectangle with an OK
    // label, so the panel still has something visible to tap.
    if (Resources::LoadSprite("art/home/buttons/DuugmmeClose")) {
        kit::AddSprite(x, {.art = "art/home/buttons/DuugmmeClose", .size = {1.0f, 1.0f}, .fallback = {}, .order = 303});
    } else {
        auto& r = x.Add<RectRenderer>();
        r.size = {1.0f, 1.0f};
        r.cornerRadius = 0.3f;
        r.color = {0.9f, 0.45f, 0.35f, 1};
        r.sortingOrder = 303;
        GameObject& xt = kit::Child(x, {"X", {0, 0, -0.1f}, kUI});
        kit::AddText(xt, {.text = "OK", .size = 0.36f, .color = Color::White(), .order = 304});
    }
    return &o;
}

// Fills each text slot with a renderer. Slot 3 goes to the object NaslovSobe0 itself, slot 13 to
// the child Tekst of Oblak0, and slot 6, which has no place in the table, to a new object Tekst6
// under ostali.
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
            // Rooms and clouds may be switched off at this time, so the search has to include
            // inactive objects.
            if (GameObject* o = w.FindIncludingInactive(it->second.first)) {
                GameObject* c = it->second.second ? o->FindChild(it->second.second) : o;
                if (c) tr = c->Get<TextRenderer>();
            }
        }
        // Reached for a slot outside the table, and also when its object, its child or the
        // renderer is absent. The spare renderer means no slot is left null after the loop.
        if (!tr) {
            GameObject& o = kit::Child(ostali, {"Tekst" + std::to_string(k), {}, kUI});
            tr = &o.Add<TextRenderer>();
        }
        xp.Tekstovi[k] = tr;
    }
}

}  // namespace purrlo
