#include "shell/placeholder_scene.h"

#include "game/numbers.h"
#include "game/shared_flags.h"
#include "game/scene_kit.h"
#include "l10n/xmlUnosi.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "game/scene_layers.h"

namespace purrlo {

namespace {

constexpr const char* kNaslovi[] = {"Purrlo",         "Pet home",      "Flappy Kitty",
                                    "Food Drop",      "Cat vs. Dog",   "Cat vs. Spikes",
                                    "Jumping Kitty",  "MasterMind",    "Tic Tac Toe"};
// The last game's number is also the last index of both tables, so raising it needs a new entry in
// each.
constexpr int kPrvaIgra = 2, kPoslednjaIgra = 8;
// The language-file entry of each scene's name (scene 0 keeps the game's own name).
constexpr int kUnosiNaslova[] = {-1,
                                 tekst::KucaLjubimca,
                                 tekst::PrvaIgra + 1,
                                 tekst::PrvaIgra + 2,
                                 tekst::PrvaIgra + 3,
                                 tekst::PrvaIgra + 4,
                                 tekst::PrvaIgra + 0,
                                 tekst::PrvaIgra + 5,
                                 tekst::PrvaIgra + 6};
constexpr const char* kNazad = "DugmeNazad";
constexpr const char* kIgraPrefiks = "DugmeIgra";

GameObject& Dugme(World& w, const std::string& ime, const std::string& natpis, int unos, Vec3 pos, Vec2 size) {
    GameObject& o = kit::Root(w, {ime, pos});
    kit::AddSprite(o, {.art = "art/common/button", .size = size, .fallback = kit::kButtonColor, .order = 2});
    kit::AddTouchBox(o, size);
    // The label sits slightly nearer the camera than its button and keeps 0.15 free on either
    // side: a button 3.1 wide gives it 2.8.
    kit::AddText(kit::Child(o, {"Natpis", {0, 0.02f, -0.01f}}), {.text = natpis, .size = 0.42f,
                 .color = {1.0f, 0.97f, 0.9f, 1}, .order = 3, .maxWidth = size.x - 0.3f, .bold = true, .entry = unos});
    return o;
}

}  // namespace

const char* SceneTitle(int number) {
    return (number >= 0 && number <= kPoslednjaIgra) ? kNaslovi[number] : "Purrlo";
}

void BuildPlaceholder(Engine& e, int number, std::string title) {
    World& w = e.world();
    GameObject& camObj = w.Create("Main Camera");
    camObj.tag = "MainCamera";
    camObj.localPosition = {0, 0, -10};
    auto& cam = camObj.Add<Camera>();
    cam.background = {1.0f, 0.753f, 0.541f, 1};

    GameObject& bg = kit::Root(w, {"Pozadina", {0, 0, 5}});
    kit::AddSprite(bg, {.art = "art/loader/background", .size = {14, 14}, .fallback = {1.0f, 0.8f, 0.6f, 1},
                        .order = -10, .corner = 0});

    // -1 stands for a title without a language entry, as for scene 0; numbers outside the table
    // get it too.
    const int unos = number >= 0 && number <= kPoslednjaIgra ? kUnosiNaslova[number] : -1;
    kit::AddText(kit::Root(w, {"Naslov", {0, 3.5f, 0}}), {.text = title, .size = 0.6f,
                 .color = {0.42f, 0.24f, 0.13f, 1}, .maxWidth = 6.4f, .bold = true, .entry = unos});
    kit::AddText(kit::Root(w, {"Uskoro", {0, 2.75f, 0}}), {.text = "Coming soon", .size = 0.45f,
                 .color = {0.42f, 0.24f, 0.13f, 1}, .maxWidth = 6.4f, .entry = tekst::Uskoro});
    kit::Root(w, {"Jezik"}).Add<xmlUnosi>();

    GameObject& lice = kit::Root(w, {"MackaLice", {0, 0.6f, 0}});
    kit::AddSprite(lice, {.art = "art/loader/cat_face", .size = {2.6f, 2.4f}});

    GameObject& soba = w.Create("PlaceholderRoom");
    auto& room = soba.Add<PlaceholderRoom>();
    room.number = number;
    room.camera = &cam;

    if (number == 1) {
        // Stand-in for the pet home: the mini-games, two to a row.
        for (int n = kPrvaIgra; n <= kPoslednjaIgra; ++n) {
            // Even i goes left, odd i right, and i / 2 is the row. Game 5 has i = 3, so x = 1.65
            // and y = -1.6 - 1.15 = -2.75. The seventh button, i = 6, has no partner and is
            // centred.
            const int i = n - kPrvaIgra;
            const float x = (i % 2 == 0 ? -1.65f : 1.65f);
            const float y = -1.6f - 1.15f * static_cast<float>(i / 2);
            Dugme(w, kIgraPrefiks + std::to_string(n), kNaslovi[n], kUnosiNaslova[n], {i == 6 ? 0.f : x, y, 0},
                  {3.1f, 0.95f});
        }
    } else {
        Dugme(w, kNazad, "Back", tekst::Nazad, {0, -2.4f, 0}, {2.8f, 1.0f});
    }
}

void PlaceholderRoom::Update() {
    // The Back key ends the frame's work, so a tap in the same frame is not acted on as well. In
    // scene 1 it does nothing, since Nazad would load that same scene.
    if (input().backPressed()) {
        if (number != 1) Nazad();
        return;
    }
    Camera* cam = camera.get();
    if (!cam) return;
    const Tap t = dugme.Step(*this, cam);
    if (!t.up) return;
    const std::string klik = t.clicked;
    dugme.Clear();
    if (klik.empty()) return;
    if (klik == kNazad) {
        Nazad();
    } else if (klik.rfind(kIgraPrefiks, 0) == 0) {
        // "DugmeIgra4" leaves "4" and loads scene 4. std::stoi throws when no digits follow, so
        // names with this prefix must end in a number.
        LoadScene(std::stoi(klik.substr(std::string(kIgraPrefiks).size())));
    }
}

void PlaceholderRoom::Nazad() {
    // Like every mini-game's exit: the pet home opens straight into the games hub.
    if (number >= kPrvaIgra) SwitcherFlags::izIgrica = true;
    LoadScene(1);
}

namespace {
const bool kRegistered = [] {
    // Scene 0 is left out. The lambda takes n by value because it is called after the loop has
    // ended.
    for (int n = 1; n <= kPoslednjaIgra; ++n)
        SceneRegistry::RegisterFallback(n, n == 1 ? "glavna" : kNaslovi[n],
                                        [n](Engine& e) { BuildPlaceholder(e, n, kNaslovi[n]); });
    return true;
}();
}  // namespace

}  // namespace purrlo
