#pragma once
// MasterMind's board: the hidden code, the guess being built, scoring each line with
// its black and white pegs, the points of a solved code and the end sequences.
#include <array>
#include <vector>

#include "minigames/mastermind/kod.h"
#include "platform/camera.h"
#include "platform/render.h"
#include "platform/script.h"

namespace purrlo::mastermind {

class Galavana : public ScriptOf<Galavana> {
public:
    Kod kombinacija{};
    Kod boje{};
    std::array<bool, kBrojSlotova> postavljeno{};
    std::array<ObjectRef, kBrojSlotova> Zabrisanje;
    int indekslinija = 0;
    int iznakipoz = 0, samoznak = 0;
    int poeni = 0;
    bool kraj = true;   // the end sequence has not been started yet
    bool Kliknuto = false;

    std::array<ObjectRef, kBrojBoja> dugmiciboje;  // the six colour buttons
    std::array<ObjectRef, kBrojBoja> sabloni;      // one peg template per colour
    std::array<ObjectRef, kBrojLinija> TatkoLinija;
    std::array<Vec3, kBrojSlotova> pozicije{{{-1.72f, 0, 0}, {-0.14f, 0, 0}, {1.43f, 0, 0}, {3.0f, 0, 0}}};
    float tackica1x = -3.24f, tackica1y = -6.6f, razlikamalax = 0.77f, razlikamalay = 0.75f,
          razlikavelikay = 1.98f;
    ObjectRef ParentZaTackice, crnaTackica, belaTackica;
    ObjectRef TatkoZaKombinaciju;
    ObjectRef DugmeOK, DugmePauza, HolderPauza, HUD;
    ObjectRef KrajHolder, KrajHolder2, YouWon, YouLost;
    ObjectRef Tabla;  // plays "AnimacijaZaTablu"
    ObjectRef OznakaReda;  // the glow behind the line being guessed
    // Score and best score, on the won panel and on the lost panel.
    std::array<Ref<TextRenderer>, 2> ScoreText, HighScoreText;
    Ref<TextRenderer> skor;  // the running score on the board
    Ref<Camera> kamera;  // picking camera (a ray without a length limit)

    static void Messages(MessageTable& t);

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;

    void KrajLinije();
    void Won();
    void Lost();

private:
    void Klik(GameObject* o);
    void StaviBoju(int f);
    void Pauziraj();
    bool KrajVidljiv() const;
    void Zvuk(int n) const;
    void TackiceLinije(int n, Odgovor o);
    Sequence WonSekvenca();
    Sequence LostSekvenca();
    bool pauzaBila_ = false;  // the pause overlay was open at the end of the last frame
};

}  // namespace purrlo::mastermind
