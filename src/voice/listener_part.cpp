// The pet home's listening part: the listening object "SlushanjeObjekat" with the
// microphone and listening controllers, and the manual recording with its record and
// stop buttons in the right column.
#include "care/care_delovi.h"
#include "home/KontrolaMacke.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/scene_parts.h"
#include "shell/scene_layers.h"
#include "voice/MicControlC.h"
#include "voice/MikrofonSnimanje.h"
#include "voice/slusanjeIsmaranje.h"

namespace purrlo {

namespace {

constexpr const char* kDugmeSnimaj = "DugmeSnimaj";
constexpr const char* kDugmeStop = "DugmeStopSnimanje";

GameObject& Dugme(World& w, const char* ime, const char* slika) {
    GameObject& o = w.Create(ime);
    o.layer = kLayerUI;
    o.localPosition = {0, -2.2f, 0};
    care::Slika(o, std::string("art/home/buttons/") + slika, {1.05f, 1.05f}, {0.95f, 0.55f, 0.5f, 1}, 10);
    o.Add<TouchCollider>().size = {1.05f, 1.05f};
    auto& a = o.Add<Animation>();
    a.AddClip(Resources::LoadClip("anim/home/click_Button"));
    return o;
}

GameObject* BuildListener(Engine& e) {
    World& w = e.world();
    GameObject* macka = w.FindIncludingInactive("KontrolaMacke");
    KontrolaMacke* km = macka ? macka->Get<KontrolaMacke>() : nullptr;

    GameObject& sl = w.Create("SlushanjeObjekat");
    sl.layer = kLayerUI;
    sl.localPosition = {2.6f, -3.9f, 0};
    care::Slika(sl, "art/home/listening", {0.7f, 0.7f}, {0.55f, 0.8f, 1, 0.85f}, 30);
    auto& izvor = sl.Add<AudioSource>();
    izvor.mixerGroup = MicControlC::kGrupa;
    izvor.loop = true;
    auto& mic = sl.Add<MicControlC>();
    auto& slusanje = sl.Add<slusanjeIsmaranje>();
    mic.izvor = &izvor;
    mic.SlushanjeSkripta = &slusanje;
    slusanje.MikrofonSkripta = &mic;
    if (km) {
        slusanje.Udaranje = macka;
        slusanje.MackaAnimator = km->MackaAnim;
    }
    sl.SetActive(false);

    GameObject& snimanje = w.Create("MikrofonSnimanje");
    auto& ms = snimanje.Add<MikrofonSnimanje>();
    ms.audioSource = &snimanje.Add<AudioSource>();
    if (km) ms.MackaAnim = km->MackaAnim;
    GameObject& snimaj = Dugme(w, kDugmeSnimaj, "mic");
    GameObject& stop = Dugme(w, kDugmeStop, "mic_stop");
    stop.SetActive(false);
    ms.obj = &snimaj;
    ms.obj2 = &stop;
    MikrofonSnimanje::Ugradi(kDugmeSnimaj, kDugmeStop);
    return &sl;
}

const bool kRegistered = ScenePartRegistry::Register("home/listener", &BuildListener);

}  // namespace

}  // namespace purrlo
