#pragma once
// Flappy Kitty's controller (object "Kontrola"): the flight, the score, the row of
// recycled poles, pausing and the end of the game.
#include <vector>

#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/bodies.h"
#include "platform/camera.h"
#include "platform/render.h"
#include "platform/script.h"

namespace purrlo::flappy {

class Kontrola : public ScriptOf<Kontrola> {
public:
    static constexpr int kBrojBandera = 10;
    static constexpr float kVisinaBezSkoka = 5.2f;  // no flap at or above this height
    static constexpr float kSkokPocetak = 7, kSkok = 13;
    static constexpr float kBrzinaX = 2;
    static constexpr float kPomakBandere = 35;
    static constexpr float kNajnizaBandera = -0.6f, kNajvisaBandera = 3;

    ObjectRef voda;
    Ref<AudioSource> KlikZvuk, GameOverZvuk, BonusZvuk;
    Ref<Animator> Pozadina, Pozadina2;
    ObjectRef MajmunSlika;
    bool Umro = false;
    Ref<Collider> MajmunCol;
    ObjectRef KrajEkran;
    std::vector<ObjectRef> Bandere;   // kBrojBandera entries; an empty one is skipped
    std::vector<ObjectRef> Bombone;   // the candy of each pole, same order
    bool PoceoIgru = false;
    ObjectRef Ptica;
    int Predjeni = 0;
    Ref<TextRenderer> Broj;
    float MaxSpeed = 6;
    int KojaBandera = 0;
    int High = 0;
    Ref<TextRenderer> ScoreText, HighScoreText;
    ObjectRef PauzaMeni, HUD;
    bool Kraj = false;
    ObjectRef Objashnjenje;
    Ref<Camera> HudCamera;  // picks the pause button; the main camera when unset

    static void Messages(MessageTable& t);

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void Pocni();
    void NaGore();
    void PovecajBroj();
    void PomeriBanderu();
    void KrajIgre();

private:
    Rigidbody* Telo() const;
    void Pauziraj();
    bool Aktivan(const ObjectRef& o) const { return o && o->activeInHierarchy(); }
    void Zvuk(const Ref<AudioSource>& s, int broj);
    Sequence ZaustaviScenu();
};

}  // namespace purrlo::flappy
