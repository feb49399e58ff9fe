/*
 * Runs one round of the flying game, from the first press to the end screen. Update turns presses
 * into a start, a pause or a flap, with PoceoIgru and Umro deciding which. PovecajBroj and
 * KrajIgre can also be reached by message name; the first counts a passage and recycles poles, the
 * second closes the round once and saves a new record. The scene builder fills the object
 * references, and an unset one makes its step a no-op.
 */
#include "minigames/flappy/Kontrola.h"

#include "game/shared_flags.h"
#include "minigames/common/konvencije.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/store.h"
#include "platform/time.h"
#include "shell/sound_list.h"

namespace purrlo::flappy {

namespace {
constexpr const char* kRekord = "HighScoreFlappy";
// Numbers of the controller's sounds in the trace.
constexpr int kZvukKlik = 0, kZvukBonus = 1, kZvukKraj = 2;
}  // namespace

void Kontrola::Messages(MessageTable& t) {
    t.On("PovecajBroj", &Kontrola::PovecajBroj);
    t.On("KrajIgre", &Kontrola::KrajIgre);
}

Rigidbody* Kontrola::Telo() const {
    GameObject* p = Ptica.get();
    return p ? p->Get<Rigidbody>() : nullptr;
}

void Kontrola::Zvuk(const Ref<AudioSource>& s, int broj) {
    if (AudioSource* a = s.get()) PlaySoundFromStart(*this, "Kontrola", *a, broj);
}

void Kontrola::Start() {
    Physics::SetGravity(engine(), {0, -20, 0});
    // Without a stored record the best score starts at 0, so the first point scored already beats
    // it.
    High = store().HasKey(kRekord) ? store().GetInt(kRekord) : 0;
    // The game is laid out for a portrait screen; the window build opens portrait.
    for (int i = 0; i < kBrojBandera; ++i) {
        GameObject* b = i < static_cast<int>(Bandere.size()) ? Bandere[i].get() : nullptr;
        if (!b) continue;
        Vec3 p = b->localPosition;
        // Only the height is drawn anew; x keeps the even spacing the scene gave the poles.
        b->localPosition = {p.x, random().Range(kNajnizaBandera, kNajvisaBandera), 0};
    }
    CatFlags::UsaoUMiniIgricu = true;
    Send("brojacAchivement", "PovecajFlappy");
}

void Kontrola::Pauziraj() { mini::Pauziraj(*this, HUD.get(), PauzaMeni.get()); }

void Kontrola::Update() {
    const Input& in = input();
    // 1. Back key: the pause menu and the end screen handle their own.
    if (in.backPressed() && !Aktivan(PauzaMeni) && !Aktivan(KrajEkran)) {
        if (mini::ReklamaPrikazana()) mini::SkloniReklamu(*this);
        else Pauziraj();
    }
    // 2. Upward speed cap.
    if (Rigidbody* rb = Telo()) {
        Vec3 v = rb->velocity();
        // A flap adds its impulse whole and this cap trims it in a later frame: from level flight
        // at mass 1, 13 up becomes 6, while a cat falling at 8 only reaches 5 and is left alone.
        if (v.y > MaxSpeed) rb->SetVelocity({v.x, MaxSpeed, 0});
    }
    // 3. Press.
    if (in.GetMouseButtonDown()) {
        const std::string pogodak = mini::Pogodak(*this, mini::KameraZa(*this, HudCamera));
        const bool meni = Aktivan(PauzaMeni);
        // Tested before the start and the flap, so that a press on the pause button does neither.
        if (pogodak == "PauzaDugme") {
            Pauziraj();
        } else if (!PoceoIgru && !meni) {
            PoceoIgru = true;
            Pocni();
            CatFlags::PoceoDaIgraMiniIgricu = true;
            Zvuk(KlikZvuk, kZvukKlik);
        } else if (!Umro && !meni) {
            NaGore();
            Zvuk(KlikZvuk, kZvukKlik);
        }
    }
    // 4. Key A, a developer's shortcut: start or flap, nothing else.
    if (in.GetKeyDown("a")) {
        if (!PoceoIgru) {
            PoceoIgru = true;
            Pocni();
        } else {
            NaGore();
        }
    }
}

void Kontrola::Pocni() {
    if (GameObject* o = Objashnjenje.get()) o->SetActive(false);
    Rigidbody* rb = Telo();
    if (rb) {
        // The cat hangs as a kinematic body until now, so it must become dynamic before it is
        // given its speed and first impulse.
        rb->SetKinematic(false);
        rb->SetVelocity({kBrzinaX, 0, 0});
    }
    if (GameObject* v = voda.get()) v->SetActive(true);
    if (rb) rb->AddImpulse({0, kSkokPocetak, 0});
}

void Kontrola::NaGore() {
    GameObject* p = Ptica.get();
    Rigidbody* rb = Telo();
    if (!p || !rb) return;
    if (p->position().y < kVisinaBezSkoka) rb->AddImpulse({0, kSkok, 0});
}

void Kontrola::PovecajBroj() {
    Predjeni = SaturatingAdd(Predjeni, 1);
    Zvuk(BonusZvuk, kZvukBonus);
    if (TextRenderer* t = Broj.get()) t->text = std::to_string(Predjeni);
    // The fourth point moves pole 0, by then three poles behind the one just passed, so poles
    // close to the cat stay put.
    if (Predjeni > 3) PomeriBanderu();
}

void Kontrola::PomeriBanderu() {
    const int i = KojaBandera;
    GameObject* b = i < static_cast<int>(Bandere.size()) ? Bandere[i].get() : nullptr;
    if (b) {
        Vec3 p = b->localPosition;
        // Ten poles 3.5 apart span 35, so pole 0 goes from x 6 to 41, one spacing past pole 9 at
        // 37.5.
        b->localPosition = {p.x + kPomakBandere, random().Range(kNajnizaBandera, kNajvisaBandera), 0};
    } else {
        engine().log().Once("flappy-pole-" + std::to_string(i),
                            "Flappy: pole " + std::to_string(i) + " is not in the scene; skipped");
    }
    if (GameObject* c = i < static_cast<int>(Bombone.size()) ? Bombone[i].get() : nullptr) c->SetActive(true);
    // Advances even when the pole was missing, so one gap in the list never stalls the rotation.
    KojaBandera = (KojaBandera + 1) % kBrojBandera;
}

void Kontrola::KrajIgre() {
    // Several surfaces may be hit in one crash; only the first runs the ending.
    if (Kraj) return;
    if (GameObject* v = voda.get()) v->SetActive(false);
    Kraj = true;
    Zvuk(GameOverZvuk, kZvukKraj);
    if (GameObject* m = MajmunSlika.get()) m->SetActive(false);
    Umro = true;
    if (Collider* c = MajmunCol.get()) c->enabled = false;

    // Updated before the score is sent and shown: 12 points against a best of 9 give 12 in both
    // places, while a tie writes nothing.
    if (Predjeni > High) {
        High = Predjeni;
        store().SetInt(kRekord, High);
    }
    Send("Komunikacija", "SkorZaFlappy", High);

    if (TextRenderer* t = Broj.get()) t->text.clear();
    if (TextRenderer* t = HighScoreText.get()) t->text = std::to_string(High);
    if (TextRenderer* t = ScoreText.get()) t->text = std::to_string(Predjeni);
    if (GameObject* h = HUD.get()) h->SetActive(false);
    if (GameObject* k = KrajEkran.get()) k->SetActive(true);
    StartSequence("ZaustaviScenu", ZaustaviScenu());
}

Sequence Kontrola::ZaustaviScenu() {
    // The cat's motion and the scrolling run on behind the end screen for this wait before they
    // are stopped.
    co_await Wait(1);
    if (Rigidbody* rb = Telo()) rb->SetVelocity({0, 0, 0});
    if (Animator* a = Pozadina.get()) a->speed = 0;
    if (Animator* a = Pozadina2.get()) a->speed = 0;
}

void Kontrola::OnApplicationPause(bool paused) {
    if (paused && !Aktivan(PauzaMeni) && !Aktivan(KrajEkran)) Pauziraj();
}

}  // namespace purrlo::flappy
