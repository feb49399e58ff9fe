#pragma once
// The mini-games hub (screen 4 of the pet home's switcher): a scrolling column of the
// seven games. A quick tap (under 0.15 s of real time) on a game starts it; a longer
// touch is a drag of the column. Buttons listed in UIbox stay greyed out and
// untouchable until a rewarded video has been watched in this visit of the pet home,
// and only while the advert service can offer one at all: without an advert network
// nothing could lift the lock, so there is none.
#include <string>
#include <vector>

#include "game/touch.h"
#include "platform/camera.h"
#include "platform/render.h"
#include "platform/script.h"

namespace purrlo {

class miniGamesEkran : public ScriptOf<miniGamesEkran> {
public:
    ObjectRef ctrlZvuka;            // the pet home's sound player
    std::string rez;                // hit name of the last press
    TapTracker touch_;
    Ref<Camera> HudCamera;
    double Vreme = 0;               // real time of the last press
    ObjectRef HolderSlider;         // the scrolling column
    float PocetnaMis = 0;           // world y of the touch at the press
    float PocetnaSlider = 0;        // local y of the column at the press
    static inline float GranicaGore = 6.6f;
    float granicaDole = 0.1f;
    bool PoceoScroll = false;
    ObjectRef kom;                  // the hub "Komunikacija"
    std::vector<Ref<TouchCollider>> UIbox;   // the locked game buttons
    std::vector<Ref<SpriteRenderer>> UIsprites;  // their pictures, same order
    bool islock = true;
    // Shown with the lock: the rewarded-video button and a padlock on each locked card.
    ObjectRef watchvedio;
    // Our other apps' icons and their label: shown only where the other games page
    // is configured, which is where they lead.
    std::vector<ObjectRef> drugeAplikacije;
    std::vector<ObjectRef> katanci;

    static constexpr float kTap = 0.15f;        // seconds: shorter is a tap, longer a drag
    static constexpr float kKorakKolone = 0.4f;  // most the column moves in one frame

    static void Messages(MessageTable& t);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Unlock();
    void Zatvori();

private:
    void Zakljucaj();
    void Klik(const std::string& ime);
    void Reklama();
    void ZvukKlika();
    float SvetY(Camera& cam) const;
};

}  // namespace purrlo
