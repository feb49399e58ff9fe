#pragma once
// Two players on one device: X and O in turn, with the turn marker; the player who
// did not make the last move of a game starts the next.
#include "minigames/common/konvencije.h"
#include "minigames/tictactoe/TablaObjekti.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/script.h"

namespace purrlo::tictactoe {

class Manager2P : public ScriptOf<Manager2P> {
public:
    static constexpr float kCekanjeRezultata = 2;

    bool Igrac1 = false;    // X's turn
    bool PrviIgrac = false;
    int brojPoteza = 0;
    Stanje stanje = PraznaTabla();
    Skor skor;              // brojPobedaX, brojPobedaO, brojNereseno (two players)

    TablaObjekti tabla;
    ObjectRef TurnZnakX, TurnZnakY;
    ObjectRef Singleplayer, SingleGornji, GornjiMulti;
    Ref<AudioSource> zvukPotez, DugmeZvuk;
    Ref<Camera> kamera;

    static void Messages(MessageTable& t);

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void Unesi(int polje, int igrac);
    void Resetuj(int tez);  // tez is not used
    void UcitajStatistiku();
    bool CekaRezultat() const { return cekaKraj_; }

private:
    void Klik(const std::string& ime);
    void JedanIgrac();
    void PromeniPolja();
    void PokaziPotez();  // the turn marker of the player to move
    Sequence SacekajIResetuj(float t, int rez);
    void ZavrsiRezultat();
    void Zvuk(const Ref<AudioSource>& s, int broj);

    mini::Dodir dodir_;
    bool cekaKraj_ = false;
};

}  // namespace purrlo::tictactoe
