/*
 * Enabling the object starts the flies, their looping sound and the stink lines afresh; messages
 * then fade the lines and stop new flies independently, and UgasiMuve hides it all.
 */
#include "home/Muve.h"

#include "platform/time.h"

namespace purrlo {

void Muve::Messages(MessageTable& t) {
    t.On("SmanjiStroku", &Muve::SmanjiStroku);
    t.On("StaniSmanjiStroku", &Muve::StaniSmanjiStroku);
    t.On("SmanjiMuve", &Muve::SmanjiMuve);
    t.On("UgasiMuve", &Muve::UgasiMuve);
}

// Undoes any earlier fade or emission stop, so the same object can be shown again.
void Muve::OnEnable() {
    smanji = false;
    Send("ZvuciSve", "PustiLoop", 14);
    if (stroka) {
        Color c = stroka->GetColor("_TintColor");
        c.a = 0.4f;
        stroka->SetColor("_TintColor", c);
    }
    brojac = 0;
    if (auto* p = muve.get()) {
        p->emissionRate = 2;
        p->startLifetime = 5;
        p->Play();
    }
}

void Muve::Update() {
    if (!smanji) return;
    brojac += time().deltaTime() / 3.f;
    if (brojac > 0 && brojac <= 1) {
        if (stroka) {
            Color c = stroka->GetColor("_TintColor");
            // Scales the already faded alpha, so the drop compounds: brojac 0.1 then 0.2 takes 0.4
            // to 0.36, then 0.288. Stopping midway keeps the alpha reached.
            c.a = c.a * (1 - brojac);
            stroka->SetColor("_TintColor", c);
        }
    } else if (brojac > 1) {
        smanji = false;
    }
}

void Muve::SmanjiMuve() {
    if (auto* p = muve.get()) {
        p->emissionRate = 0;
        p->startLifetime = 0;
    }
    // Flies already emitted live for 5 seconds, so the loop plays on until they are gone.
    Invoke("zujanje", 5.f, [this] { Send("ZvuciSve", "ZaustaviLoop", 14); });
}

void Muve::UgasiMuve() {
    smanji = false;
    gameObject().SetActive(false);
}

}  // namespace purrlo
