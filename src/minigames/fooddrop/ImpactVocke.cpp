/*
 * Judges where falling food lands. One instance sits on the mouth and one on the floor;
 * OnTriggerEnter filters a hit and passes it to Pojedi or Promasaj, and either can reach Kraj,
 * which stores a new best, fills the end screen and hides the play objects. Score and High are
 * static, so the points added at the mouth are also there when the floor ends the game, while
 * misses are counted in the floor's own instance.
 */
#include "minigames/fooddrop/ImpactVocke.h"

#include <algorithm>

#include "game/shared_flags.h"
#include "platform/animation.h"
#include "platform/store.h"
#include "shell/sound_list.h"

namespace purrlo::fooddrop {

namespace {
constexpr const char* kRekord = "HighScoreVocke";
constexpr int kZvukPojeo = 0, kZvukUmro = 1;  // numbers in the trace

void Prikazi(const ObjectRef& o, bool on) {
    if (GameObject* g = o.get()) g->SetActive(on);
}
void Napisi(const Ref<TextRenderer>& t, const std::string& s) {
    if (TextRenderer* r = t.get()) r->text = s;
}
// A changed number in the head-up display gives a little hop.
void Puls(const Ref<TextRenderer>& t) {
    auto* a = t ? t->gameObject().Get<Animation>() : nullptr;
    if (a && a->Has("puls")) a->Play("puls");
}
}  // namespace

void ImpactVocke::Zvuk(const Ref<AudioSource>& s, int broj) {
    if (AudioSource* a = s.get()) PlaySoundFromStart(*this, "ImpactVocke", *a, broj);
}

void ImpactVocke::Start() {
    Score = 0;
    CatFlags::UsaoUMiniIgricu = true;
    Napisi(Poeni, "0");
    if (!Majmun) {
        High = std::max(0, store().GetInt(kRekord));  // a damaged negative best reads as none
        Napisi(HighScoreText, std::to_string(High));
    }
}

void ImpactVocke::OnTriggerEnter(GameObject& other) {
    // Only a falling piece counts, and only once: mouth and floor in one step, or a
    // piece already back in its pool, are ignored.
    GameObject* iz = other.parent();
    if (!other.activeInHierarchy() || !iz || iz == OkVockeHolder.get() || iz == PokvareneVockeHolder.get()) return;
    if (Vocke && !Vocke->activeInHierarchy()) return;
    // The parent's name alone tells good from spoiled, so iz is taken before SetParent moves the
    // piece back to its pool.
    const bool dobra = iz->name == "OkVocke2";
    other.SetActive(false);
    if (Majmun) {
        Pojedi(other, dobra);
    } else {
        if (dobra) Promasaj();
        other.SetParent(dobra ? OkVockeHolder.get() : PokvareneVockeHolder.get());
    }
    CatFlags::PoceoDaIgraMiniIgricu = true;
}

void ImpactVocke::Pojedi(GameObject& komad, bool dobra) {
    Prikazi(Zatvorena, false);
    Prikazi(Otvorena, true);
    StartSequence("ZatvoriUsta", ZatvoriUsta());
    if (dobra) {
        Zvuk(PojeoZvuk, kZvukPojeo);
        komad.SetParent(OkVockeHolder.get());
        Score = SaturatingAdd(Score, 1);
        Napisi(Poeni, std::to_string(Score));
        Puls(Poeni);
    } else {
        Kraj();
        komad.SetParent(PokvareneVockeHolder.get());
    }
}

Sequence ImpactVocke::ZatvoriUsta() {
    co_await Wait(kZatvoriUsta);
    Prikazi(Otvorena, false);
    Prikazi(Zatvorena, true);
}

void ImpactVocke::Promasaj() {
    ++PromasheneVocke;
    // The eighth miss goes straight to the end, so the counter shows at most 7/8.
    if (PromasheneVocke >= kPromasaja) {
        Kraj();
        return;
    }
    Napisi(PromashajiText, std::to_string(PromasheneVocke) + "/" + std::to_string(kPromasaja));
    Puls(PromashajiText);
}

void ImpactVocke::Kraj() {
    Zvuk(UmroZvuk, kZvukUmro);
    Poginuo = true;
    // Recording the end.
    if (Score > High) {
        // A tie leaves the store untouched, since only a higher score gets here.
        store().SetInt(kRekord, Score);
        High = Score;
    }
    // High already holds a new record here: with a best of 12 and a score of 15, 15 is sent and
    // shown as the best.
    Send("Komunikacija", "SkorZaFoodDrop", High);
    Napisi(HighScoreText, std::to_string(High));
    Napisi(ScoreText, std::to_string(Score));
    Prikazi(HUD, false);
    Prikazi(Kontrola, false);
    Prikazi(ZadnjiEkran, true);
    // With this root hidden, OnTriggerEnter turns away hits that follow.
    Prikazi(Vocke, false);
    Napisi(PromashajiText, "");
}

}  // namespace purrlo::fooddrop
