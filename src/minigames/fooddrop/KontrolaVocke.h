#pragma once
// Food Drop's game controller: throws good and spoiled food from their pools at a
// pace that quickens with the time played, and moves the cat under the finger.
#include "platform/camera.h"
#include "platform/script.h"

namespace purrlo::fooddrop {

// Seconds between throws after `e` seconds of play.
float RazmakBacanja(double e);

class KontrolaVocke : public ScriptOf<KontrolaVocke> {
public:
    static constexpr float kPrvoBacanje = 1;
    static constexpr int kProcenatPokvarenih = 30;

    double PocetnoVreme = 0;
    ObjectRef Majmun;
    ObjectRef OkVockeHolder, PokvareneVockeHolder;
    ObjectRef OkVockeHolder2, PokvareneVockeHolder2;
    ObjectRef Hud, PauseMeni, KrajEkranGame;
    Ref<Camera> HudCamera;  // picks the pause button; the main camera moves the cat

    static void Messages(MessageTable& t);
    void Start() override;
    void Update() override;
    void LateUpdate() override { meniBio_ = Prikazan(PauseMeni); }
    void OnApplicationPause(bool paused) override;

    void Baci();
    void BaciObjekat();
    void palimPauzu();

    float doSledeceg() const { return doSledeceg_; }

private:
    bool Prikazan(const ObjectRef& o) const { return o && o->activeInHierarchy(); }
    void Baci(GameObject* bazen, GameObject* padaju, const char* vrsta);
    bool meniBio_ = false;   // the pause menu showed at the end of the last frame
    float doSledeceg_ = -1;  // game time left to the next throw; < 0: none planned
};

}  // namespace purrlo::fooddrop
