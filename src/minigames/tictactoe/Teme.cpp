/*
 * Keeps one theme number in step between the store, the board's look and the ring on the themes
 * screen. Opening the screen reads the number back from the store; a tap on a theme stores it,
 * repaints the board at once and moves the ring. Leaving goes through a message to "Start", which
 * swaps the screens.
 */
#include "minigames/tictactoe/Teme.h"

#include "platform/audio.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "platform/store.h"
#include "shell/sound_list.h"

namespace purrlo::tictactoe {

// The position in this list is the number that gets stored, so reordering entries changes what an
// existing choice shows.
const std::array<Tema, 4> kTeme{{
    {"Tema0", "art/tictactoe/board_home", "art/tictactoe/x_yarn", "art/tictactoe/o_yarn",
     {0.80f, 0.36f, 0.22f, 1}, {0.99f, 0.91f, 0.78f, 1}},
    {"Tema1", "art/tictactoe/board_garden", "art/tictactoe/x_fish", "art/tictactoe/o_flower",
     {0.20f, 0.45f, 0.75f, 1}, {0.74f, 0.89f, 0.66f, 1}},
    {"Tema2", "art/tictactoe/board_night", "art/tictactoe/x_star", "art/tictactoe/o_moon",
     {1.00f, 0.86f, 0.35f, 1}, {0.16f, 0.18f, 0.36f, 1}},
    {"Tema3", "art/tictactoe/board_candy", "art/tictactoe/x_cane", "art/tictactoe/o_donut",
     {0.85f, 0.22f, 0.50f, 1}, {0.99f, 0.84f, 0.90f, 1}},
}};

int SacuvanaTema(const Store& s) {
    const int t = s.GetInt(kKljucTeme);
    return t >= 0 && t < static_cast<int>(kTeme.size()) ? t : 0;
}

void IzgledTable::Primeni(int t) {
    if (t < 0 || t >= static_cast<int>(kTeme.size())) t = 0;
    // primenjena_ starts at -1, so the first call gets through even for theme 0. Renderers added
    // to the lists after a call stay unpainted until a different number arrives.
    if (t == primenjena_) return;
    primenjena_ = t;
    const Tema& tema = kTeme[static_cast<size_t>(t)];
    if (SpriteRenderer* r = tabla.get()) r->sprite = Resources::LoadSprite(tema.tabla);
    const Sprite x = Resources::LoadSprite(tema.iks), o = Resources::LoadSprite(tema.oks);
    for (auto& r : iksevi)
        if (SpriteRenderer* s = r.get()) s->sprite = x;
    for (auto& r : oksevi)
        if (SpriteRenderer* s = r.get()) s->sprite = o;
    for (auto& r : linije)
        if (SpriteRenderer* s = r.get()) s->color = tema.linija;
    if (Camera* c = kamera.get()) c->background = tema.pozadina;
}

void Teme::OnEnable() {
    dodir_.Otvoren(*this);
    PostaviOznaku(SacuvanaTema(store()));
}

void Teme::Update() {
    if (input().backPressed() && !dodir_.SvezOtvoren(*this)) {
        Zatvori();
        return;
    }
    const std::string klik = dodir_.Korak(*this, mini::KameraZa(*this, kamera));
    if (klik == "CloseThemes") {
        Zatvori();
        return;
    }
    // The button objects carry the ime strings as names, so the matching index is the theme
    // number: a tap on "Tema2" chooses 2.
    for (size_t i = 0; i < kTeme.size(); ++i)
        if (klik == kTeme[i].ime) Izaberi(static_cast<int>(i));
}

void Teme::Izaberi(int tema) {
    if (AudioSource* a = DugmeZvuk.get()) PlaySoundFromStart(*this, "Teme", *a, 0);
    store().SetInt(kKljucTeme, tema);
    if (IzgledTable* i = izgled.get()) i->Primeni(tema);
    PostaviOznaku(tema);
}

void Teme::Zatvori() { Send("Start", "ZatvoriThemeMenu"); }

void Teme::PostaviOznaku(int tema) {
    GameObject* o = Oznaka.get();
    // The index is not checked here; callers pass either a number limited by SacuvanaTema or a
    // loop index over kTeme.
    GameObject* b = o ? gameObject().FindChild(kTeme[static_cast<size_t>(tema)].ime) : nullptr;
    if (!b) return;
    const Vec3 p = b->position();
    // Only x and y come from the button. The ring keeps its own z, and with it its depth relative
    // to the buttons.
    o->SetPosition({p.x, p.y, o->position().z});
}

}  // namespace purrlo::tictactoe
