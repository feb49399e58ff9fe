#pragma once
// The loader: a progress bar that fills in about five seconds and then opens the
// pet home, an optional Continue button the advert service may ask for, and the
// press animation of the loader's buttons.
#include <string>

#include "game/touch.h"
#include "platform/camera.h"
#include "platform/object.h"
#include "platform/script.h"

namespace purrlo {

class Komunikacija;

class FakeLoader : public ScriptOf<FakeLoader> {
public:
    Ref<Camera> HudCamera;
    std::string rez2dKamera;
    std::string pom;
    ObjectRef buttonObject;
    ObjectRef loaderObject;
    ObjectRef loaderBar;
    ObjectRef sapica;  // the paw riding the front of the fill
    Ref<Komunikacija> komunikacija;
    ObjectRef mikrofonEkran;

    static constexpr int kKoraka = 100;
    static constexpr float kPunaSirina = 13;
    static constexpr float kKorak = 0.05f;
    static constexpr float kPauzaNaKraju = 0.4f;
    // The paw's centre sits this far behind the fill's front (bar units).
    static constexpr float kSapicaIza = 0.55f;

    static void Messages(MessageTable& t);
    void Start() override;
    void Update() override;

    // Called by the advert service once it knows its network.
    void AdsChecked(const std::string& network);

private:
    Sequence Napredak();
    void Klik(const std::string& ime);
    TapTracker touch_;
};

}  // namespace purrlo
