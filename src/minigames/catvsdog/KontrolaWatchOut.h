#pragma once
// Cat vs. Dog's controller (object "Kontrola"): duels of a big and a small runner from
// opposite sides, the jump on a tap of the small one's half, the score a second after
// the tap, the speed and colour steps, and the end of the game.
#include <vector>

#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/render.h"
#include "platform/script.h"

namespace purrlo::catvsdog {

class KontrolaWatchOut : public ScriptOf<KontrolaWatchOut> {
public:
    static constexpr float kStart = 2.55f;        // local x of each pair on its carrier
    static constexpr float kStazaY = -1.5f;       // the carriers' y
    static constexpr float kProveraSkoka = 1;     // the point comes this long after the first tap
    static constexpr int kBojaUKrugu = 8;         // colour steps before the backgrounds swap
    // The runners have passed each other once the left one is this far right of the
    // right one (half the big body and half the small one).
    static constexpr float kMimoilazenje = 0.95f;

    ObjectRef Levo, Desno;
    std::vector<ObjectRef> Delovi;  // 0 big-left, 1 small-left, 2 big-right, 3 small-right
    bool LevoVeliki = false;
    int BrojKlikaLevo = 0, BrojKlikaDesno = 0;
    int broj = 0;
    float Brzina = 0.06f;
    float Mnozi = 50;
    bool Kraj = false;
    bool Pauza = false;
    std::vector<Color> Boje;
    int BojaPoRedu = 0;
    Ref<SpriteRenderer> Belo, Sivo, Belo2, Sivo2;
    ObjectRef PrvaPozadina, DrugaPozadina;
    bool prva = true;
    Ref<TextRenderer> Brojka;
    Ref<TextRenderer> ScoreText, HighscoreText;
    ObjectRef KrajEkran, PauzaEkran, HUD;
    Ref<AudioSource> GameOver, Jump;
    Ref<Camera> HudCamera;      // picks the pause button
    Ref<Camera> GlavnaKamera;   // places the tap on a half of the screen

    static void Messages(MessageTable& t);
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;

    void PAUSE();
    void palimPauzu() { PAUSE(); }
    void PocniOpet();
    void KrajJedne();
    void Poginuo();

    // Runner speed now, units per second.
    float brzinaTrkaca() const { return Brzina * Mnozi; }
    // Sets up a duel with the big character on the left or the right.
    void PodesiStranu(bool levoVeliki);
    void PromeniBoju();
    // The two runners of this duel have passed each other.
    bool Mimoisli() const;

private:
    bool Prikazan(const ObjectRef& o) const { return o && o->activeInHierarchy(); }
    GameObject* Deo(int i) const;
    void Resetuj();
    void Skoci(bool levo);
    void Zvuk(const Ref<AudioSource>& s, int broj);
    Sequence ProveriSkok();
    Sequence SledeciDuel();
    Sequence PrikaziKraj();
    bool meniBio_ = false;  // the pause screen showed at the end of the last frame
};

}  // namespace purrlo::catvsdog
