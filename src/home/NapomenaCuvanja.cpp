/*
 * Reads the store's save health every frame and shows a plate with the one text that fits. Update
 * times the failure and the notice, Sta picks the kind, and Pokazi marks it as said in the shared
 * rekaoZaCuvanje and shows it. The builder at the end makes the plate and its texts hidden and
 * registers them as a scene part.
 */
#include "home/NapomenaCuvanja.h"

#include "game/numbers.h"
#include "game/scene_kit.h"
#include "game/scene_layers.h"
#include "game/shared_flags.h"
#include "platform/engine.h"
#include "platform/scene_parts.h"

namespace purrlo {

namespace {

// One bit per kind: a value of 5 means kinds 0 and 2 have been said.
bool Receno(int receno, int vrsta) { return (receno & (1 << vrsta)) != 0; }

int VrstaKvara(SaveTrouble t) {
    switch (t) {
    case SaveTrouble::NoRoom: return NapomenaCuvanja::NemaMesta;
    case SaveTrouble::ReadOnly: return NapomenaCuvanja::SamoCitanje;
    default: return NapomenaCuvanja::NeCuva;
    }
}

}  // namespace

int NapomenaCuvanja::Sta(const SaveHealth& h, float traje, float strpljenje, int receno) {
    // Damage is reported first and without patience, since it is already a fact at the start.
    if (h.startedEmpty && !Receno(receno, Ostecen)) return Ostecen;
    if (h.trouble != SaveTrouble::None) {
        const int v = VrstaKvara(h.trouble);
        return traje >= strpljenje && !Receno(receno, v) ? v : -1;
    }
    // Recovery is announced only if a failure was, so a hitch shorter than strpljenje passes in
    // silence.
    const bool reklaKvar = Receno(receno, NemaMesta) || Receno(receno, SamoCitanje) || Receno(receno, NeCuva);
    return reklaKvar && !Receno(receno, OpetCuva) ? OpetCuva : -1;
}

void NapomenaCuvanja::Update() {
    const float dt = engine().time().unscaledDeltaTime();
    const SaveHealth h = engine().store().saveHealth();
    // Any healthy frame resets the time: two failures of 1.5 seconds with a success between them
    // never reach 2.
    traje_ = h.trouble == SaveTrouble::None ? 0 : traje_ + dt;
    if (ostalo_ > 0 && (ostalo_ -= dt) <= 0 && ploca) ploca->SetActive(false);
    const int vrsta = Sta(h, traje_, strpljenje, MainScreenFlags::rekaoZaCuvanje);
    if (vrsta >= 0) Pokazi(vrsta);
}

void NapomenaCuvanja::Pokazi(int vrsta) {
    // Marked before the plate is checked, so a missing plate does not bring the same kind back
    // every frame.
    MainScreenFlags::rekaoZaCuvanje |= 1 << vrsta;
    if (!ploca) return;
    for (int k = 0; k < kVrsta; ++k)
        if (tekstovi[k]) tekstovi[k]->SetActive(k == vrsta);
    ploca->SetActive(true);
    ostalo_ = trajanje;
}

namespace {

constexpr Color kKakao{0.42f, 0.24f, 0.13f, 1};

// Under the room's title plate, above the cat's head, in front of the rooms.
GameObject* BuildSavingNotice(Engine& e) {
    World& w = e.world();
    GameObject& holder = kit::Root(w, {"Cuvanje", {}, kLayerUI});
    auto& n = holder.Add<NapomenaCuvanja>();
    GameObject& ploca = kit::Root(w, {NapomenaCuvanja::kIme, {0, 3.9f, -2.5f}, kLayerUI});
    kit::AddRect(ploca, {.size = {4.7f, 0.85f}, .color = {1, 0.97f, 0.9f, 0.95f}, .order = 190, .cornerRadius = 0.2f});
    // Rows must follow the order of Vrsta, because k serves as both row and kind.
    struct { int entry; const char* text; } texts[NapomenaCuvanja::kVrsta] = {
        {tekst::NemaMesta, "The disk is full: your progress is not being saved."},
        {tekst::SamoCitanje, "The game's folder is read-only: your progress is not being saved."},
        {tekst::NeCuva, "Your progress cannot be saved right now."},
        {tekst::Ostecen, "Your saved progress was damaged, so the game started anew."},
        {tekst::OpetCuva, "Your progress is being saved again."},
    };
    for (int k = 0; k < NapomenaCuvanja::kVrsta; ++k) {
        GameObject& t = kit::Child(ploca, {"Tekst" + std::to_string(k), {0, 0, -0.1f}});
        kit::AddText(t, {.text = texts[k].text, .size = 0.24f, .color = kKakao, .order = 191, .maxWidth = 4.4f,
                         .maxLines = 2, .entry = texts[k].entry});
        t.SetActive(false);
        n.tekstovi[k] = &t;
    }
    ploca.SetActive(false);
    n.ploca = &ploca;
    return &holder;
}

const bool kRegistered = ScenePartRegistry::Register("home/saving_notice", &BuildSavingNotice);

}  // namespace

}  // namespace purrlo
