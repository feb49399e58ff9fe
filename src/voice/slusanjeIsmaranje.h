#pragma once
// The listening controller on the listening object "SlushanjeObjekat", which the cat
// shows while it is idle: each showing opens a listening window. A heard phrase is
// recorded and talked back (the mouth follows the spectrum of what is audible); a
// silent window makes the cat act out its most pressing need instead.
#include <array>
#include <string>
#include <vector>

#include "platform/animation.h"
#include "platform/object.h"
#include "platform/script.h"

namespace purrlo {

class MicControlC;

class slusanjeIsmaranje : public ScriptOf<slusanjeIsmaranje> {
public:
    ObjectRef KuhinjaDugme, KupatiloDugme;  // the main screen's kitchen and bathroom buttons
    ObjectRef SpavanjeZ;                    // sleep marks
    ObjectRef Muve;                         // flies around a dirty cat
    ObjectRef OblacicGladnaMacka;           // hungry cloud
    ObjectRef Udaranje;                     // the cat, receiver of "UgashenoSnimanje"
    ObjectRef Napomena;                     // the hint that the cat cannot hear (NapomenaSluha)
    Ref<Animator> MackaAnimator;
    Ref<MicControlC> MikrofonSkripta;

    std::vector<float> samples = std::vector<float>(1024, 0.f);
    std::array<float, 8> curValues{};
    float OtvaranjeUsta = 100;  // mouth gain
    float pom = 0, drugipom = 0;
    int count = 0;
    float diff = 0;
    bool Prica = false;         // talking
    int pomSmaranje = 0;        // nothing-heard windows so far
    static inline bool snima = false;  // a phrase is being recorded

    static constexpr float kNajviseUsta = 0.8f;

    static void Messages(MessageTable& t);
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void ProverioSlushanje(bool cuo);
    void Pushtam(float time);
    // Hides the listening object the one way it is ever hidden while it shows: the
    // cat idles ("MackaAnimacija" 1) and hears "UgashenoSnimanje", so the listening
    // cycle comes back (also reached by the message of that name, as a touch does).
    void PrekiniSlushanje();

    // One frame of the mouth: the eight bands of `samples` and the opening they give.
    void PomeriUsta();
    static float Traka(const std::vector<float>& s, int traka);  // band value

private:
    Sequence PustiSmaranje();
    Sequence CekajGovor(float t);
    void Anim(int a);
    void Zvuk(int s);
    void Loop(int s);
    void Pulsiraj(ObjectRef& dugme, const char* kljuc);
    bool TutorijalGotov() const;
    void NadjiReference();
};

}  // namespace purrlo
