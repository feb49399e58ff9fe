#pragma once
// The single-player controller: the player is X, the bot O at one of four
// difficulties; results per difficulty, promotion after five wins, advert pacing.
#include <array>

#include "minigames/common/konvencije.h"
#include "minigames/tictactoe/TablaObjekti.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/script.h"

namespace purrlo::tictactoe {

class Manager : public ScriptOf<Manager> {
public:
    static constexpr float kCekanjeBota = 0.5f, kCekanjeRezultata = 2;
    static constexpr int kPobedaZaSledecu = 5;

    int Tezina = kEasy;             // not stored: every visit starts on Easy
    bool mozeDaIgra = true;
    bool Igrac1 = true;
    bool BotPobedio = false;
    int brojPobedaNaTezini = 0;
    int brojIgara = 0;
    int brojPoteza = 0;
    Stanje stanje = PraznaTabla();  // the board
    Statistika statistika;          // brojPobedaX ... brojNeresenoExpert

    TablaObjekti tabla;
    std::array<ObjectRef, 4> Tezine;  // Easy first
    ObjectRef Obelezi;
    ObjectRef Multiplayer, GornjiSingle, GornjiMulti;
    Ref<AudioSource> zvukPotez, zvukPobedioSi, zvukIzgubioSi, DugmeZvuk, ZvukEasy, ZvukMedium, ZvukHard;
    Ref<Camera> kamera;  // picking camera; the main camera when unset

    static void Messages(MessageTable& t);

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void Unesi(int polje, int igrac);
    void BotIgra();
    bool ProveriKrajIgre(int vrednost) { return tabla.ProveriKrajIgre(stanje, vrednost); }
    void Resetuj(int tez);
    void UcitajStatistiku();

    // A bot turn or a result sequence is under way.
    bool Ceka() const { return cekaBota_ || cekaKraj_; }

private:
    void Klik(const std::string& ime);
    void IzaberiTezinu(int tez);
    void DvaIgraca();
    void PromeniPolja();
    void PostaviOznaku(int tez);
    void Zvuk(const Ref<AudioSource>& s, int broj);
    Sequence BotovPotez();
    Sequence SacekajIResetuj(float t, int rez);
    void ZapocniRezultat(int rez);
    void ZavrsiRezultat();

    mini::Dodir dodir_;
    bool cekaBota_ = false, cekaKraj_ = false;
};

}  // namespace purrlo::tictactoe
