/*
 * Runs one listening window from the enabling of its object to its hiding. OnEnable has the
 * microphone script check for sound, and ProverioSlushanje branches on the result: recording for a
 * heard phrase, the PustiSmaranje sequence for silence. Pushtam starts the talking wait, during
 * which Prica lets Update turn the spectrum into a mouth opening for the animator. Both sequences
 * finish in PrekiniSlushanje, while OnDisable stops whichever one is still waiting.
 */
#include "voice/slusanjeIsmaranje.h"

#include <algorithm>
#include <cmath>

#include "game/shared_flags.h"
#include "platform/audio_dsp.h"
#include "platform/engine.h"
#include "voice/MicControlC.h"
#include "voice/NapomenaSluha.h"

namespace purrlo {

namespace {
using M = CatFlags;

// The kitchen and bathroom buttons' one-time pulse.
constexpr const char* kPulseClip = R"(<clip name="pulseDugme" length="0.9" loop="false">
  <track path="" property="scale">
    <key t="0" v="1 1 1"/> <key t="0.15" v="1.3 1.3 1"/> <key t="0.3" v="1 1 1"/>
    <key t="0.45" v="1.3 1.3 1"/> <key t="0.6" v="1 1 1"/> <key t="0.75" v="1.2 1.2 1"/> <key t="0.9" v="1 1 1"/>
  </track>
</clip>)";

ClipPtr PulseClip() {
    // Parsed on the first call only; both buttons share the one clip.
    static ClipPtr clip = ParseClip(kPulseClip, "pulseDugme");
    return clip;
}
}  // namespace

void slusanjeIsmaranje::Messages(MessageTable& t) { t.On("PrekiniSlushanje", &slusanjeIsmaranje::PrekiniSlushanje); }

void slusanjeIsmaranje::NadjiReference() {
    World& w = engine().world();
    auto nadji = [&](ObjectRef& r, const char* ime) {
        // Only empty references are looked up, so those wired by the scene builder are kept. A
        // failed search leaves the reference empty, which is why users test it first.
        if (!r.get()) r = w.FindIncludingInactive(ime);
    };
    nadji(KuhinjaDugme, "DugmeKuhinja");
    nadji(KupatiloDugme, "DugmeKupatilo");
    nadji(SpavanjeZ, "SpavanjeGame");
    nadji(Muve, "Muve");
    nadji(OblacicGladnaMacka, "OblacicGladnaMacka");
    nadji(Udaranje, "KontrolaMacke");
    nadji(Napomena, NapomenaSluha::kIme);
    if (!MackaAnimator.get())
        if (GameObject* macka = w.FindIncludingInactive("MackaCela")) MackaAnimator = macka->Get<Animator>();
    if (!MikrofonSkripta.get()) MikrofonSkripta = gameObject().Get<MicControlC>();
}

void slusanjeIsmaranje::OnEnable() {
    NadjiReference();
    snima = false;
    if (auto* m = MikrofonSkripta.get()) m->ProveriSlushanje();
    if (GameObject* n = Napomena.get(); n && NapomenaSluha::Treba(store())) n->SetActive(true);
}

void slusanjeIsmaranje::OnDisable() {
    StopSequence("PustiSmaranje");
    StopSequence("CekajGovor");
    snima = false;
    // Prica still set here means CekajGovor was stopped during its wait and will not reach its own
    // clean-up, so the mouth is closed here.
    if (Prica) {
        Prica = false;
        drugipom = 0;
        if (auto* a = MackaAnimator.get()) a->SetFloat("PricanjeFloat", 0);
    }
}

// The argument is ignored: either value closes the window.
void slusanjeIsmaranje::OnApplicationPause(bool) { PrekiniSlushanje(); }

void slusanjeIsmaranje::Update() {
    if (!Prica) return;
    GetSpectrumData(samples);
    PomeriUsta();
}

float slusanjeIsmaranje::Traka(const std::vector<float>& s, int traka) {
    // Band b holds the 2^(b+1) values after the previous bands (2, 4, ..., 256).
    const int od = (1 << (traka + 1)) - 2;
    const int do_ = od + (1 << (traka + 1));
    float suma = 0;
    // Higher indices weigh more, and the sum is divided by the band's end index, not its width.
    // Band 1 covers indices 2 to 5 with weights 3 to 6: four values of 0.01 give 0.18 / 6 * 10 =
    // 0.3.
    for (int k = od; k < do_ && k < static_cast<int>(s.size()); ++k) suma += s[static_cast<size_t>(k)] * (k + 1);
    return suma / static_cast<float>(do_) * 10;
}

void slusanjeIsmaranje::PomeriUsta() {
    count = 0;
    for (int b = 0; b < 8; ++b) {
        const float v = Traka(samples, b);
        diff = std::clamp(v - curValues[static_cast<size_t>(b)], 0.f, 4.f);
        curValues[static_cast<size_t>(b)] = v;
    }
    // Only the three lowest bands, indices 0 to 13, move the mouth.
    pom = (curValues[0] + curValues[1] + curValues[2]) * OtvaranjeUsta;
    // drugipom feeds back into itself every frame, so one NaN let through would stay in it.
    if (!std::isfinite(pom)) pom = 0;
    // Averaging with the previous opening smooths the movement: a steady pom of 0.2 gives 0.1,
    // 0.15, 0.175. In silence a full 0.8 halves each frame and snaps shut on the thirteenth.
    drugipom = std::clamp((drugipom + pom) / 2, 0.f, kNajviseUsta);
    if (drugipom < 1e-4f) drugipom = 0;  // halving never reaches a closed mouth by itself
    if (auto* a = MackaAnimator.get()) a->SetFloat("PricanjeFloat", drugipom);
}

void slusanjeIsmaranje::ProverioSlushanje(bool cuo) {
    if (cuo) {
        if (auto* m = MikrofonSkripta.get()) m->Snimaj();
        snima = true;
        Anim(2);
        return;
    }
    StopSequence("PustiSmaranje");
    StartSequence("PustiSmaranje", PustiSmaranje());
}

void slusanjeIsmaranje::Pushtam(float t) {
    // A repeated call restarts the wait with the new time.
    StopSequence("CekajGovor");
    StartSequence("CekajGovor", CekajGovor(t));
}

Sequence slusanjeIsmaranje::CekajGovor(float t) {
    Prica = true;
    Anim(35);
    co_await Wait(t);
    Prica = false;
    drugipom = 0;
    if (auto* a = MackaAnimator.get()) a->SetFloat("PricanjeFloat", 0);
    PrekiniSlushanje();
}

void slusanjeIsmaranje::PrekiniSlushanje() {
    Anim(1);
    if (auto* c = Udaranje.get()) c->SendMessage("UgashenoSnimanje");
    gameObject().SetActive(false);
}

Sequence slusanjeIsmaranje::PustiSmaranje() {
    ++pomSmaranje;
    const bool tutorijalGotov = TutorijalGotov();
    // The order of the branches is the priority: a cat both hungry and dirty acts out only hunger.
    if (M::GladnaMacka) {
        if (tutorijalGotov) Pulsiraj(KuhinjaDugme, "KuhinjaDugme");
        Anim(1);
        // Without this pause the 14 would overwrite the 1 before the animator could act on it.
        co_await Wait(0.05f);
        Anim(14);
        GameObject* oblak = OblacicGladnaMacka.get();
        if (oblak && tutorijalGotov) oblak->SetActive(true);
        co_await Wait(0.8f);
        Zvuk(15);
        co_await Wait(2.f);
        if ((oblak = OblacicGladnaMacka.get())) oblak->SetActive(false);
    } else if (M::TraziDaSeKupa) {
        if (tutorijalGotov) Pulsiraj(KupatiloDugme, "KupatiloDugme");
        Zvuk(16);
        Loop(14);
        Anim(15);
        if (auto* m = Muve.get()) m->SetActive(true);
        co_await Wait(2.f);
    } else if (M::SpavaJojSe) {
        Zvuk(13);
        Anim(6);
        co_await Wait(4.f);
    } else if (M::hoceDaseIgra) {
        Zvuk(29);
        Anim(5);
        co_await Wait(2.f);
    } else if (M::HoceDaSePreslvlaci) {
        Anim(18);
        co_await Wait(2.5f);
    } else if (pomSmaranje % 3 == 0 && M::hocedaIgraMiniIgrice) {
        // With the flag set, window 12 lands here and not in the every-fourth branch, and outside
        // GameRoom it passes without an act.
        if (Find("GameRoom")) {
            if (store().HasKey("klavirUputstvo")) {
                Send("Glavni", "HoceDaIgraMiniIgrice");
            } else {
                store().SetString("klavirUputstvo", "sadsa");
                Send("Glavni", "OblaciczaKlavir");
            }
            co_await Wait(2.f);
        }
    } else if (pomSmaranje % 4 == 0) {
        Zvuk(29);
        Anim(5);
        co_await Wait(2.f);
    }
    Anim(1);
    if (auto* z = SpavanjeZ.get()) z->SetActive(false);
    // Must stay last: hiding the object brings on OnDisable, which stops this very sequence.
    PrekiniSlushanje();
}

void slusanjeIsmaranje::Pulsiraj(ObjectRef& dugme, const char* kljuc) {
    if (store().HasKey(kljuc)) return;
    // Only the key's presence is ever tested, so the stored text carries no meaning.
    store().SetString(kljuc, "sadsa");
    GameObject* d = dugme.get();
    if (!d) return;
    auto* a = d->Get<Animation>();
    if (!a) a = &d->Add<Animation>();
    if (!a->Has("pulseDugme")) a->AddClip(PulseClip());
    a->Play("pulseDugme");
}

bool slusanjeIsmaranje::TutorijalGotov() const { return store().HasKey("tutorijal"); }

void slusanjeIsmaranje::Anim(int a) {
    if (auto* m = MackaAnimator.get()) m->SetInteger("MackaAnimacija", a);
}
void slusanjeIsmaranje::Zvuk(int s) { Send("ZvuciSve", "PustiZvuk", s); }
void slusanjeIsmaranje::Loop(int s) { Send("ZvuciSve", "PustiLoop", s); }

}  // namespace purrlo
