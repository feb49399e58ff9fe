/*
 * Runs a round of throwing: Start() sets the first wait, Update() counts it down and calls Baci(),
 * which throws one piece and plans the next from the real time played. A throw moves a piece from
 * its pool to the falling holder, and ImpactVocke brings it back. The same Update() reads Back,
 * the pause button and the finger that drags the cat.
 */
#include "minigames/fooddrop/KontrolaVocke.h"

#include "minigames/common/konvencije.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/time.h"

namespace purrlo::fooddrop {

// A limit belongs to the next step: 9.9 s of play gives 1.5 s, 10 s gives 0.8 s.
float RazmakBacanja(double e) {
    if (e < 10) return 1.5f;
    if (e < 20) return 0.8f;
    if (e < 40) return 0.6f;
    if (e < 70) return 0.5f;
    if (e < 100) return 0.4f;
    if (e < 200) return 0.375f;
    return 0.35f;
}

void KontrolaVocke::Messages(MessageTable& t) {
    t.On("Baci", &KontrolaVocke::Baci);
    t.On("BaciObjekat", &KontrolaVocke::BaciObjekat);
    t.On("palimPauzu", &KontrolaVocke::palimPauzu);
}

void KontrolaVocke::Start() {
    PocetnoVreme = time().realtimeSinceStartup();
    doSledeceg_ = kPrvoBacanje;
    Send("brojacAchivement", "PovecajFood");
}

void KontrolaVocke::palimPauzu() { mini::Pauziraj(*this, Hud.get(), PauseMeni.get()); }

void KontrolaVocke::Baci() {
    BaciObjekat();
    // Real time: a pause counts towards the pace, but the wait itself runs on game time.
    const double e = time().realtimeSinceStartup() - PocetnoVreme;
    doSledeceg_ = RazmakBacanja(e);
}

void KontrolaVocke::BaciObjekat() {
    // Range leaves out its upper end, so 0 to 29 throws spoiled food and 30 to 99 good food.
    if (random().Range(0, 100) >= kProcenatPokvarenih) Baci(OkVockeHolder.get(), OkVockeHolder2.get(), "good");
    else Baci(PokvareneVockeHolder.get(), PokvareneVockeHolder2.get(), "spoiled");
}

void KontrolaVocke::Baci(GameObject* bazen, GameObject* padaju, const char* vrsta) {
    if (!bazen || !padaju || bazen->childCount() == 0) {
        // Every piece of this kind is in the air: this throw is skipped.
        engine().log().Once(std::string("food-pool-empty-") + vrsta,
                            std::string("Food Drop: the ") + vrsta + " food pool is empty, a throw skipped");
        // Baci() still plans the next throw after this, so the pace goes on.
        return;
    }
    GameObject* komad = bazen->child(random().Range(0, bazen->childCount()));
    komad->SetParent(padaju);
    komad->SetActive(true);
}

void KontrolaVocke::Update() {
    const Input& in = input();
    // meniBio_ keeps the Back press that closed the menu from opening it again in the same frame.
    if (in.backPressed() && !meniBio_ && !Prikazan(PauseMeni) && !Prikazan(KrajEkranGame)) {
        if (mini::ReklamaPrikazana()) mini::SkloniReklamu(*this);
        else palimPauzu();
    }
    if (in.GetMouseButton()) {
        if (mini::Pogodak(*this, mini::KameraZa(*this, HudCamera)) == "PauzaDugme") {
            palimPauzu();
        } else if (!Prikazan(PauseMeni)) {
            Camera* cam = engine().mainCamera();
            GameObject* m = Majmun.get();
            if (cam && m) {
                const Vec2 p = in.mousePosition();
                const float x = cam->ScreenToWorldPoint({p.x, p.y, 10}).x;
                m->SetPosition({x, m->position().y, m->position().z});
            }
        }
    }
    if (doSledeceg_ >= 0) {
        doSledeceg_ -= time().deltaTime();
        // A wait that has run below zero must be replaced at once, since the next frame would read
        // it as no throw planned.
        if (doSledeceg_ <= 0) Baci();
    }
}

void KontrolaVocke::OnApplicationPause(bool paused) {
    if (paused && !Prikazan(PauseMeni) && !Prikazan(KrajEkranGame)) palimPauzu();
}

}  // namespace purrlo::fooddrop
