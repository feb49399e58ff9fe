/*
 * Turns touches and finished jumps into the messages that steer the controller. A big body
 * touching the small one ends the game and sets off the star burst at that spot, while an edge
 * volume or a landed jump asks for the next duel.
 */
#include "minigames/catvsdog/duel.h"

#include "platform/animation.h"
#include "platform/particles.h"

namespace purrlo::catvsdog {

void TriggerMali::OnTriggerEnter(GameObject& other) {
    if (other.name.find("Veliki") == std::string::npos) return;
    if (GameObject* e = Efekat.get()) e->SetActive(true);
    if (GameObject* s = Sprajt.get()) s->SetActive(false);
    Send("Kontrola", "Poginuo");
    // The burst is called directly: a by-name message carries no position.
    if (GameObject* p = Find("PustiEfekat"))
        if (auto* pe = p->Get<PustiEfekat>()) pe->PustiEff(gameObject().position());
    // Switched off last, after its position has been handed to the burst.
    gameObject().SetActive(false);
}

void SkriptaOpet::OnTriggerEnter(GameObject&) { Send("Kontrola", "KrajJedne"); }

void ZavrshioSkok::LateUpdate() {
    auto* a = gameObject().Get<Animation>();
    const bool skace = a && (a->IsPlaying("Skok") || a->IsPlaying("Skok_2"));
    // Fires once per jump, in the first frame in which neither clip plays after one did; a
    // character without an Animation never gets here.
    if (skace_ && !skace) Hop();
    skace_ = skace;
}

void ZavrshioSkok::Hop() { Send("Kontrola", "KrajJedne"); }

void PustiEfekat::PustiEff(Vec3 gde) {
    GameObject* dete = gameObject().child(0);
    if (!dete) return;
    dete->SetPosition(gde);
    dete->SetActive(true);
    if (auto* ps = dete->Get<ParticleSystem>()) ps->Emit(kCestica);
}

}  // namespace purrlo::catvsdog
