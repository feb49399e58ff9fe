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
    if (Resources::LoadSprite("art/home/bg_room" + k)) {
        kit::AddSprite(poz, {.art = "art/home/bg_room" + k, .size = kit::kRoomBackgroundSize, .order = -100});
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
    kit::AddTitle(st, {.name = "NaslovSobe" + k, .text = NaslovSobe(n)});
    kit::AddText(kit::Child(st, {"Uskoro", {0, -4.45f, 0}}),
                 {.text = "Coming soon", .size = 0.3f, .color = boja, .order = 15, .maxWidth = 5,
                  .entry = tekst::Uskoro});
    d.stanje = &st;
    return d;
}

namespace {
// Title entry of each stand-in overlay, and whether it is only a note (the
// video-watched notice: its text and an OK button, no "coming soon").
struct ZamenaEkrana {
    int naslov;
    const char* engleski;
    bool obavestenje = false;
};
ZamenaEkrana OpisEkrana(int n) {
    switch (n) {
    case ekran::KakoSeIgra: return {tekst::KakoSeIgra, "How to Play"};
    case ekran::Podeli: return {tekst::Podeli, "Share & Contact"};
    case ekran::MiniIgre: return {tekst::MiniIgre, "Mini-Games"};
    case ekran::Podesavanja: return {tekst::Podesavanja, "Settings"};
    case ekran::Zasluge: return {tekst::Zasluge, "Credits"};
    case ekran::OdgledaoVideo: return {tekst::OdgledaoVideo, "Thank you! You got a potion.", true};
    case ekran::Ocena: return {tekst::Ocena, "Do you like playing with me?"};
    default: return {tekst::Uskoro, "Coming soon"};
    }
}
}  // namespace

GameObject* NapraviZamenuEkrana(Engine&, int n, GameObject& roditelj) {
    if (n == ekran::Prazan || n == ekran::Soba || n == 6 || n == 8) {
        // Screens that show nothing: 5 is the plain room, 1 the screen some overlays close to.
        return &kit::Child(roditelj, {"Ekran" + std::to_string(n), {}, kUI});
    }
    const ZamenaEkrana opis = OpisEkrana(n);
    GameObject& o = kit::Child(roditelj, {"Ekran" + std::to_string(n), {0, 0, -4}, kUI});
    auto& pe = o.Add<PrivremeniEkran>();
    pe.ekran = n;
    kit::AddRect(o, {.size = {40, 14}, .color = {0.1f, 0.08f, 0.15f, 0.55f}, .order = 300});
    kit::AddTouchBox(o, {40, 14});  // the room's buttons and the cat behind stay untouched
    GameObject& ploca = kit::Child(o, {"Ploca", {0, 0.3f, -0.1f}});
    kit::AddRect(ploca, {.size = {5.8f, 4.4f}, .color = {1, 0.96f, 0.88f, 1}, .order = 301, .cornerRadius = 0.4f});
    kit::AddText(kit::Child(ploca, {"Naslov", {0, opis.obavestenje ? 0.6f : 1.2f, -0.1f}}),
                 {.text = opis.engleski, .size = opis.obavestenje ? 0.4f : 0.5f, .color = {0.35f, 0.2f, 0.1f, 1},
                  .order = 302, .maxWidth = 5.2f, .maxLines = 2, .entry = opis.naslov});
    if (!opis.obavestenje)
        kit::AddText(kit::Child(ploca, {"Uskoro", {0, 0.1f, -0.1f}}),
                     {.text = "Coming soon", .size = 0.34f, .color = {0.4f, 0.3f, 0.25f, 1}, .order = 302,
                      .maxWidth = 5.2f, .entry = tekst::Uskoro});
    GameObject& x = kit::Child(ploca, {pe.dugme(), {0, -1.3f, -0.1f}});
    kit::AddTouchBox(x, {1.4f, 0.9f});
    kit::AddRect(x, {.size = {1.4f, 0.9f}, .color = {0.9f, 0.45f, 0.35f, 1}, .order = 303, .cornerRadius = 0.3f});
    kit::AddText(kit::Child(x, {"X", {0, 0, -0.1f}}), {.text = "OK", .size = 0.36f, .color = Color::White(),
                                                      .order = 304, .maxWidth = 1.2f, .entry = tekst::Ok});
    return &o;
}

}  // namespace purrlo
