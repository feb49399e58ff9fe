#include "minigames/fooddrop/UputstvoDrop.h"

#include "minigames/fooddrop/KontrolaVocke.h"
#include "platform/animation.h"
#include "platform/input.h"
#include "platform/store.h"
#include "shell/sound_list.h"

namespace purrlo::fooddrop {

namespace {
constexpr const char* kBrojIgara = "FoodStart";
constexpr const char* kBrojevi[] = {"3", "2", "1", "0"};
}  // namespace

void UputstvoDrop::Start() {
    FoodStart = store().IncrementInt(kBrojIgara);  // a count at the largest int stays there
}

bool UputstvoDrop::PauzaPrikazana() const { return Find("PauseEkran") != nullptr; }

void UputstvoDrop::Pauziraj() {
    GameObject* k = kontrola.get();
    if (auto* kv = k ? k->Get<KontrolaVocke>() : nullptr) kv->palimPauzu();
}

void UputstvoDrop::Update() {
    const Input& in = input();
    // While the pause menu shows, Back is the menu's (it resumes), whichever of us
    // runs first in the frame.
    if (in.backPressed() && !PauzaPrikazana() && !pauzaBila_) {
        if (mini::ReklamaPrikazana()) mini::SkloniReklamu(*this);
        else Pauziraj();
    }
    if (in.GetMouseButtonDown()) pauzaPriPritisku_ = PauzaPrikazana();
    if (!in.GetMouseButtonUp()) return;
    const std::string ime = mini::Pogodak(*this, mini::KameraZa(*this, HudCamera));
    if (ime == "PauzaDugme") {
        Pauziraj();
    } else if (!PauzaPrikazana() && !pauzaPriPritisku_ && moze) {
        // (a release that closed the pause menu is not a start tap)
        moze = false;
        StartSequence("Odbroj", Odbroj());
    }
}

Sequence UputstvoDrop::Odbroj() {
    if (AudioSource* s = SecZvuk.get()) PlaySoundFromStart(*this, "UputstvoDrop", *s, 0);
    if (GameObject* o = ObjasnjenjeSve.get()) o->SetActive(false);
    for (const char* broj : kBrojevi) {
        if (TextRenderer* t = Odbrojavanje.get()) {
            t->gameObject().SetActive(true);
            t->text = broj;
            if (auto* a = t->gameObject().Get<Animation>(); a && a->Has("ScaleCount")) a->Play("ScaleCount");
        }
        co_await Wait(kKorak);
    }
    if (GameObject* k = KontrolaGame.get()) k->SetActive(true);
    gameObject().SetActive(false);
}

}  // namespace purrlo::fooddrop
