#pragma once
// Cat vs. Spikes' controller, on the cat itself: taps kick it up, the walls bounce it
// back and grow spikes, candies are extra points, a spike, the ceiling or the floor
// ends the game.
#include <string>
#include <vector>

#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/bodies.h"
#include "platform/camera.h"
#include "platform/render.h"
#include "platform/script.h"

namespace purrlo::spikes {

// Spikes on the wall ahead and the horizontal speed from the next bounce, for score s.
struct Tezina {
    int spikes;
    float brzina;
};
// `petIliSest` (a draw of 5 or 6) is the count of the 16-25 band.
Tezina TezinaZa(int s, int petIliSest);

class KontrolaRibe : public ScriptOf<KontrolaRibe> {
public:
    static constexpr float kGravitacija = -12;
    static constexpr float kPocetnaBrzX = 3, kPocetnaBrzY = 5;
    static constexpr float kOdskokY = 2;         // the small lift of every bounce
    static constexpr float kPonudaBombone = 0.3f;
    static constexpr float kIskljuciTelo = 1.5f;  // the dead cat falls out after this

    Ref<AudioSource> ZidZvuk, TapZvuk, BombonicaZvuk, GameOverZvuk;
    ObjectRef Prepreke;
    ObjectRef progres;
    std::vector<ObjectRef> mehurici;
    ObjectRef rep;
    ObjectRef glavnaKamera;
    float brzXosa = kPocetnaBrzX;
    float brzYosa = kPocetnaBrzY;
    bool pocniIgru = false;
    static inline bool KrajIgre = false;
    Ref<Animator> anim;
    Ref<TextRenderer> ProgressTxt;
    int progress = 0;
    ObjectRef pomoc;
    std::string rez;
    ObjectRef kojiMehuric;
    ObjectRef tekstposleSkupljenogNovcica;
    Vec3 zadnjaPozNovcica;
    bool uzmiNovcic = true;
    ObjectRef pauzaGame, Objashnjenje, KrajEkran;
    Ref<TextRenderer> Score, HighScore;
    ObjectRef HUD;
    Ref<Camera> HudCamera;  // picks the buttons; the main camera when unset

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override { meniBio_ = pauzaGame && pauzaGame->activeInHierarchy(); }
    void OnCollisionEnter(const Collision& c) override;
    void OnTriggerEnter(GameObject& other) override;
    // Leaving the app (or hiding its window) pauses a game under way, as in the other games.
    void OnApplicationPause(bool paused) override;

    void PodesiPrviPut();
    void Skok();
    void Krajigre();

    // Whether a press on `ime` is a tap on the play field.
    static bool NaPolju(const std::string& ime);

private:
    Rigidbody* Telo() const;
    void Zvuk(const Ref<AudioSource>& s, int broj);
    void Odskok(bool levi);
    void DodajPoen();
    void PodesiPomociIScore();
    void Trag();
    void Pauziraj();
    Sequence Mehurici();
    Sequence PonudiBombonu(bool desno);
    Sequence Bombona();
    Sequence SkloniTelo();
    bool meniBio_ = false;  // the pause menu showed at the end of the last frame
};

}  // namespace purrlo::spikes
