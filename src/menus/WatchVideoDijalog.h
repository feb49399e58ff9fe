#pragma once
// The two video-advert dialogs. While either is shown the game clock stands still
// (time scale 0); it runs again when the dialog goes.
#include "menus/MeniEkran.h"

namespace purrlo::menus {

// Offers a rewarded video for a free potion. The potion comes only when the advert
// service reports the video watched to the end (the hub's "OdgledaoVideoReklame").
class WatchVideoDijalog : public MeniEkran<WatchVideoDijalog> {
protected:
    void Otvoren() override { time().SetTimeScale(0); }
    void Zatvoren() override { time().SetTimeScale(1); }
    void Nazad() override { Sakrij(); }
    void Klik(const std::string& ime) override;
};

// Tells the player the video was watched and the potion is theirs.
class WatchedVideoDijalog : public MeniEkran<WatchedVideoDijalog> {
protected:
    void Otvoren() override {
        time().SetTimeScale(0);
        // The bedroom's potion count would still show the number before the video.
        Send("SpavanjeRoom", "PodesiBrojPotiona");
    }
    void Zatvoren() override { time().SetTimeScale(1); }
    void Nazad() override { Sakrij(); }
    void Klik(const std::string& ime) override;
};

}  // namespace purrlo::menus
