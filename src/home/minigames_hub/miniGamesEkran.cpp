/*
 * Runs the mini-games hub while its overlay is enabled: it scrolls the card column under the
 * finger, turns quick taps into actions and keeps some cards locked until a rewarded video ends.
 * Enabling decides the lock state, then each frame feeds one touch step into either the drag or
 * the click handler. The click handler matches the tapped object's name against two tables and a
 * few fixed names. Closing goes through the screen switcher, and CatFlags tells the rest of the
 * pet home that an extra screen is open.
 */
#include "home/minigames_hub/miniGamesEkran.h"

#include "shell/links.h"

#include "game/numbers.h"
#include "game/shared_flags.h"
#include "game/touch.h"
#include "platform/engine.h"
#include "platform/flags.h"
#include "platform/input.h"
#include "platform/services.h"
#include "platform/store.h"
#include "platform/time.h"
#include "shell/links.h"

namespace purrlo {

namespace {

// The button name must equal the card object's name in the scene builder, since taps are matched
// by that string. The scene number is passed to LoadScene and does not follow card order: "1Igra"
// loads scene 6.
struct Igra {
    const char* dugme;
    const char* dogadjaj;
    int scena;
};
constexpr Igra kIgre[] = {
    {"1Igra", "Ulaz Jumping Kitty", 6}, {"2Igra", "Ulaz Flappy Kitty", 2},   {"3Igra", "Ulaz FoodDrop", 3},
    {"4Igra", "Ulaz Cat vs. Dog", 4},   {"5Igra", "Ulaz Cat vs. Spikes", 5}, {"MasterMind", "Ulaz MasterMind", 7},
    {"IksOks", "Ulaz IksOks", 8},
};

// Our other apps, advertised in the bottom row: each opens the other games page and
// reports its event.
constexpr const char* kStranaAplikacija = "MoreGamesLink";
struct DrugaAplikacija {
    const char* dugme;
    const char* dogadjaj;
};
constexpr DrugaAplikacija kAplikacije[] = {
    {"AppPianoPaws", "Reklama Piano Paws"},
    {"AppColorKitty", "Reklama Color Kitty"},
    {"AppPuzzleTails", "Reklama Puzzle Tails"},
};

constexpr Color kSivo{0.5f, 0.5f, 0.5f, 1};
constexpr const char* kLeaderboardKljuc = "leaderborad";

}  // namespace

void miniGamesEkran::Messages(MessageTable& t) { t.On("Unlock", &miniGamesEkran::Unlock); }

void miniGamesEkran::OnEnable() {
    CatFlags::aktivnidodatniekrani = true;
    const bool imaStranu = Linkovi::Get().Podesen(kStranaAplikacija);
    for (auto& r : drugeAplikacije)
        if (GameObject* o = r.get()) o->SetActive(imaStranu);
    kom = Find("Komunikacija");
    if (GameObject* k = kom.get()) k->SendMessage("ProveraInterneta");
    // The request is consumed only with a connection, so without one it stays set for a later
    // opening. The stored key then keeps the login message from being sent again; only its
    // presence is tested here.
    if (HubFlags::ImaNet && CatFlags::zoviLeaderBoard) {
        CatFlags::zoviLeaderBoard = false;
        if (!store().HasKey(kLeaderboardKljuc)) {
            store().SetString(kLeaderboardKljuc, "sadasd");
            Send("GooglePlay", "LogujSenaLeaderBord");
        }
    }
    if (GameObject* k = kom.get()) k->SendMessage("ProveriStrelice");
    // A drag cut short by closing the overlay must not carry on from its old start points.
    PoceoScroll = false;
    rez.clear();
    if (!islock) return;
    AdvertService* ads = engine().services().ads.get();
    // With no video to offer, the player would have no way to lift the lock, so the cards open
    // instead. That clears islock, and later openings then skip this choice.
    if (ads && ads->RewardedVideoAvailable()) Zakljucaj();
    else Unlock();
}

void miniGamesEkran::OnDisable() {
    CatFlags::aktivnidodatniekrani = false;
    CatFlags::paliMiniGamesizLevoMenija = false;
}

// Klik does not look at islock, so disabling the touch boxes is what holds the locked games back.
void miniGamesEkran::Zakljucaj() {
    for (auto& c : UIbox)
        if (TouchCollider* t = c.get()) t->enabled = false;
    for (auto& s : UIsprites)
        if (SpriteRenderer* r = s.get()) r->color = kSivo;
    for (auto& k : katanci)
        if (GameObject* o = k.get()) o->SetActive(true);
    if (GameObject* w = watchvedio.get()) w->SetActive(true);
}

void miniGamesEkran::Unlock() {
    islock = false;
    for (auto& c : UIbox)
        if (TouchCollider* t = c.get()) t->enabled = true;
    for (auto& s : UIsprites)
        if (SpriteRenderer* r = s.get()) r->color = Color::White();
    for (auto& k : katanci)
        if (GameObject* o = k.get()) o->SetActive(false);
    if (GameObject* w = watchvedio.get()) w->SetActive(false);
}

void miniGamesEkran::Zatvori() {
    // The target is worked out before the send, because switching screens can disable this overlay
    // and OnDisable clears the flag.
    Send("KontrolaEkrana", "UpaliEkran", CatFlags::paliMiniGamesizLevoMenija ? 5 : 2);
}

float miniGamesEkran::SvetY(Camera& cam) const {
    Vec2 m = input().mousePosition();
    return cam.ScreenToWorldPoint({m.x, m.y, 10}).y;
}

void miniGamesEkran::Update() {
    const Input& in = input();
    if (in.backPressed()) {
        Zatvori();
        return;
    }
    Camera* cam = HudCamera.get();
    if (!cam) cam = engine().mainCamera();
    if (!cam) return;
    GameObject* kolona = HolderSlider.get();

    const Tap t = touch_.Step(*this, cam);
    if (t.down) {
        rez = t.hit;
        Vreme = time().realtimeSinceStartup();
        PocetnaSlider = kolona ? kolona->localPosition.y : 0;
        PocetnaMis = SvetY(*cam);
        PoceoScroll = true;
    }
    if (in.GetMouseButton() && PoceoScroll && kolona) {
        // The column follows the finger from where both stood at the press. Start 0, press at -1,
        // finger now at 1: 0 - (-1 - 1) = 2, then held within the bounds.
        float cilj = Clamp(PocetnaSlider - (PocetnaMis - SvetY(*cam)), granicaDole, GranicaGore);
        Vec3 p = kolona->localPosition;
        // The step is per frame, so the column trails a fast finger and stops where it is on
        // release.
        kolona->localPosition = Vec3::MoveTowards(p, {p.x, cilj, p.z}, kKorakKolone);
    }
    if (t.up) {
        PoceoScroll = false;
        // A long press or slow drag that ends on a card must not open it.
        const bool brz = time().realtimeSinceStartup() - Vreme < kTap;
        if (!t.clicked.empty() && brz) Klik(t.clicked);
    }
}

void miniGamesEkran::Reklama() {
    if (AdvertService* ads = engine().services().ads.get()) ads->ShowNative();
}

void miniGamesEkran::ZvukKlika() {
    if (GameObject* z = ctrlZvuka.get()) z->SendMessage("PustiZvuk", zvuk::Klik);
}

void miniGamesEkran::Klik(const std::string& ime) {
    for (const Igra& g : kIgre) {
        if (ime != g.dugme) continue;
        Reklama();
        if (GameObject* k = kom.get()) k->SendMessage("FlurryDogadjaj", std::string(g.dogadjaj));
        ZvukKlika();
        if (g.scena == 7) MiniGameFlags::IzMastermind = false;
        LoadScene(g.scena);
        return;
    }
    if (ime == "MiniDuugmmeClose") {
        Reklama();
        ZvukKlika();
        Zatvori();
        return;
    }
    if (ime == "watchvedio") {
        AdvertService* ads = engine().services().ads.get();
        // Asked again here, as the video seen when the hub opened may be gone by now.
        if (!ads || !ads->RewardedVideoAvailable()) {
            engine().log().Once("hub-no-video", "Mini-games hub: no rewarded video to show");
            return;
        }
        // This video only lifts the lock: the hub gives no potion and no notice for it.
        if (GameObject* k = kom.get()) k->SendMessage("VideoZaOtkljucavanje");
        // The video may end after this scene is gone: the handle knows.
        Ref<miniGamesEkran> self(this);
        ads->ShowRewardedVideo([self] {
            if (miniGamesEkran* s = self.get()) s->Unlock();
        });
        return;
    }
    for (const DrugaAplikacija& a : kAplikacije) {
        if (ime != a.dugme) continue;
        Reklama();
        if (GameObject* k = kom.get()) {
            k->SendMessage("FlurryDogadjaj", std::string(a.dogadjaj));
            // One string serves as both the link key checked in OnEnable and the message name.
            k->SendMessage(kStranaAplikacija);
        }
        return;
    }
}

}  // namespace purrlo
