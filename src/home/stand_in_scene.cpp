// The stand-ins of the pet home: a room and an overlay for the parts nobody builds yet.
#include <algorithm>
#include <string>

#include "home/ProstaSoba.h"
#include "home/glavna_scene.h"
#include "game/scene_kit.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "game/scene_layers.h"

namespace purrlo {

namespace {

constexpr int kUI = kLayerUI;

// Wall and floor colours of a room drawn without its art.
struct Boje {
    Color zid, pod;
};
Boje BojeSobe(int n) {
    return n == soba::Muzika ? Boje{{0.5f, 0.35f, 0.65f, 1}, {0.35f, 0.22f, 0.3f, 1}}
                             : Boje{{0.92f, 0.85f, 0.72f, 1}, {0.5f, 0.34f, 0.25f, 1}};
}

const char* NaslovSobe(int n) {
    switch (n) {
    case soba::Muzika: return "Music room";
    case soba::Klavir: return "Piano";
    default: return "";
    }
}

// The background, wide enough for a landscape screen; a wall and a floor without art.
GameObject& Pozadina(World& w, int n) {
    const std::string k = std::to_string(n);
    GameObject& poz = kit::Root(w, {"Pozadina" + k, {0, 1.25f, 4}});
    if (auto s = Resources::LoadSprite("art/home/bg_room" + k)) {
        const float h = 10.8f;
        const float aspect = s->heightPx > 0 ? s->widthPx / s->heightPx : 16.f / 9;
        kit::AddSprite(poz, {.art = "art/home/bg_room" + k, .size = {h * std::max(aspect, 19.2f / 10.8f), h},
                             .order = -100});
        return poz;
    }
    const Boje b = BojeSobe(n);
    kit::AddRect(poz, {.size = {22, 11}, .color = b.zid, .order = -100});
    kit::AddRect(kit::Child(poz, {"Pod", {0, -4.3f, -0.1f}}), {.size = {22, 4.2f}, .color = b.pod, .order = -99});
    return poz;
}

}  // namespace

// A room no part builds: its background, its way back (the music and piano rooms'
// back buttons), its title and a "coming soon" line; the status object raises the
// room-open flag while shown.
DeloviSobe NapraviZamenuSobe(Engine& e, int n, GameObject& hud) {
    const std::string k = std::to_string(n);
    DeloviSobe d;
    d.pozadina = &Pozadina(e.world(), n);

    GameObject& kon = kit::Child(hud, {"Kontrole" + k});
    if (n == soba::Muzika) kit::Button(kon, {.name = "DugmeBackCarols", .position = {0, 4.3f, 0}});
    if (n == soba::Klavir) kit::Button(kon, {.name = "DugmeBackSviranje", .position = {0, 4.3f, 0}});
    d.kontrole = &kon;

    GameObject& st = kit::Child(hud, {"Soba" + k});
    st.Add<ProstaSoba>().soba = n;
    const Color boja = n == soba::Muzika ? Color{1, 0.95f, 0.82f, 1} : Color{0.25f, 0.2f, 0.3f, 1};
    kit::AddText(kit::Child(st, {"NaslovSobe" + k, {0, 4.75f, 0}}),
                 {.text = NaslovSobe(n), .size = 0.36f, .color = boja, .order = 15});
    kit::AddText(kit::Child(st, {"Uskoro", {0, -4.45f, 0}}),
                 {.text = "Coming soon", .size = 0.3f, .color = boja, .order = 15, .maxWidth = 5});
    d.stanje = &st;
    return d;
}

GameObject* NapraviZamenuEkrana(Engine& e, int n, GameObject& roditelj) {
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
    case ekran::OdgledaoVideo: naslov = "Video watched"; opis = "Thank you for watching!"; break;
    case ekran::Ocena: naslov = "Do you like Purrlo?"; opis = "Rating: coming soon"; break;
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


}  // namespace purrlo
