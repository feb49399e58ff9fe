// The pet home's listening part: the listening object "SlushanjeObjekat" with the
// microphone and listening controllers, and the manual recording with its record and
// stop buttons in the right column.
#include "game/numbers.h"
#include "game/scene_kit.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/scene_parts.h"
#include "voice/MicControlC.h"
#include "voice/MikrofonSnimanje.h"
#include "voice/NapomenaSluha.h"
#include "voice/slusanjeIsmaranje.h"

namespace purrlo {

namespace {

constexpr const char* kDugmeSnimaj = "DugmeSnimaj";
constexpr const char* kDugmeStop = "DugmeStopSnimanje";
constexpr Color kUho{0.55f, 0.8f, 1, 0.85f};
constexpr Color kCrveno{0.95f, 0.55f, 0.5f, 1};
constexpr Color kKakao{0.42f, 0.24f, 0.13f, 1};

GameObject* BuildListener(Engine& e) {
    World& w = e.world();
    GameObject* macka = w.FindIncludingInactive("KontrolaMacke");
    GameObject* telo = w.FindIncludingInactive("MackaCela");
    Animator* anim = telo ? telo->Get<Animator>() : nullptr;

    // The ear shows beside the cat's own left ear, clear of the thought bubble on the
    // head's other side; the main screen keeps it right of the left column's buttons.
    GameObject& sl = kit::Root(w, {"SlushanjeObjekat", {-1.9f, 2.6f, 0}, kLayerUI});
    kit::AddSprite(sl, {.art = "art/home/listening", .size = {0.7f, 0.7f}, .fallback = kUho, .order = 30});
    auto& izvor = sl.Add<AudioSource>();
    izvor.mixerGroup = MicControlC::kGrupa;
    izvor.loop = true;
    auto& mic = sl.Add<MicControlC>();
    auto& slusanje = sl.Add<slusanjeIsmaranje>();
    mic.izvor = &izvor;
    mic.SlushanjeSkripta = &slusanje;
    slusanje.MikrofonSkripta = &mic;
    slusanje.Udaranje = macka;
    slusanje.MackaAnimator = anim;
    sl.SetActive(false);

    // The once-a-run hint of a cat that may not listen, in a cloud over the ear.
    GameObject& napomena = kit::Root(w, {NapomenaSluha::kIme, {-0.4f, 3.6f, 0}, kLayerUI});
    kit::AddSprite(napomena, {.art = "art/home/cloud", .size = {3.2f, 1.95f}, .fallback = {1, 1, 1, 0.95f}, .order = 45});
    kit::AddText(kit::Child(napomena, {"Tekst", {0.05f, -0.05f, -0.1f}}),
                 {.text = "I can't hear you. Tap here to let me listen!", .size = 0.24f, .color = kKakao, .order = 46,
                  .maxWidth = 1.95f, .maxLines = 3, .entry = tekst::NeCujem});
    kit::AddTouchBox(napomena, {3.2f, 1.95f});
    napomena.Add<NapomenaSluha>();
    napomena.SetActive(false);
    slusanje.Napomena = &napomena;

    GameObject& snimanje = kit::Root(w, {"MikrofonSnimanje"});
    auto& ms = snimanje.Add<MikrofonSnimanje>();
    ms.audioSource = &snimanje.Add<AudioSource>();
    ms.MackaAnim = anim;
    // Both are placed under the piano button every frame (MikrofonSnimanje).
    GameObject& snimaj = kit::Button(w, {.name = kDugmeSnimaj, .art = "art/home/buttons/mic",
                                         .fallback = kCrveno});
    GameObject& stop = kit::Button(w, {.name = kDugmeStop, .art = "art/home/buttons/mic_stop", .fallback = kCrveno});
    stop.SetActive(false);
    ms.obj = &snimaj;
    ms.obj2 = &stop;
    MikrofonSnimanje::Ugradi(kDugmeSnimaj, kDugmeStop);
    return &sl;
}

const bool kRegistered = ScenePartRegistry::Register("home/listener", &BuildListener);

}  // namespace

}  // namespace purrlo
