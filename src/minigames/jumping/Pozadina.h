#pragma once
// Around the jumper: the camera that only rises, the death line under it, the clouds
// and background pieces that jump back above when they scroll away, the bone pick-up
// and the pause screen.
#include "minigames/common/konvencije.h"
#include "minigames/jumping/Vidljivost.h"
#include "platform/script.h"

namespace purrlo::jumping {

class Pudla;

// On the camera: keeps the cat in view from above it, moving the parallax layer half as far.
class Prati : public ScriptOf<Prati> {
public:
    static constexpr float kIznad = 0.5f, kParalaks = 0.5f;
    ObjectRef Kuche;    // the cat
    ObjectRef Paralax;  // a background layer
    void Start() override;
    void Update() override;

private:
    float prethodna_ = 0;
};

// On the camera: the sky darkens from morning blue through sunset to night as it climbs.
class BojaNeba : public ScriptOf<BojaNeba> {
public:
    void LateUpdate() override;
    static Color Na(float visina);
};

// On "KrajIgre": follows 6 units below the camera, never down.
class PratiKameruEnd : public ScriptOf<PratiKameruEnd> {
public:
    static constexpr float kIspod = 6;
    void Update() override;
};

class Oblak : public ScriptOf<Oblak> {
public:
    static constexpr float kSkok = 100;
    static void Messages(MessageTable& t);
    void IdiGore();
};

class OblakSprite : public VidljivostOf<OblakSprite> {
public:
    void OnBecameInvisible();
};

class PozadinskiDelovi : public VidljivostOf<PozadinskiDelovi> {
public:
    void OnBecameInvisible();
};

// The bones' parent: its count is not kept (it only clears it when it starts).
class SveKoske : public ScriptOf<SveKoske> {
public:
    static inline int BrojKoske = 0;
    static void Messages(MessageTable& t);
    void Start() override { BrojKoske = 0; }
    void PovecajBrojKoski() {}
};

// A bone: taken at once when touched, or flown along a curve to the cat by the magnet.
class Koska : public ScriptOf<Koska> {
public:
    static constexpr float kBrzina = 1.3f, kBrzinaMrtav = 3.7f, kBlizu = 0.15f;
    static void Messages(MessageTable& t);
    void PokupioTeBezMagnet();
    void PokupioTe(GameObject* cilj);
    void Update() override;
    bool leti() const { return leti_; }

private:
    void Pokupljena();
    ObjectRef cilj_;
    Vec2 pocetak_;
    float t_ = 0;
    bool leti_ = false;
};

// Jumping Kitty's own pause screen: Resume, Restart, Quit and the Back key.
class PauzaJump : public ScriptOf<PauzaJump> {
public:
    ObjectRef HUD;
    Ref<Camera> HudCamera;
    bool poceoUcitavanje = false;
    void OnEnable() override { dodir_.Otvoren(*this); }
    void Update() override;

private:
    void Ucitaj(int scena);
    mini::Dodir dodir_;
    int scena_ = -1;
    long frejm_ = -1;
};

}  // namespace purrlo::jumping

namespace purrlo::jumping {

// The start hint: shown when the climb begins; gone once the player steers (a press,
// a tilt, the keys), once the cat bounces on from the platform it starts on, when the
// climb pauses or ends, and after a few seconds at the latest.
class Uputstvo : public ScriptOf<Uputstvo> {
public:
    float traje = 4.5f;
    static constexpr float kNagib = 0.2f;  // a tilt past this is the player steering
    Ref<Pudla> pudla;  // the jumper, whose bounces it counts
    void Start() override;
    void Update() override;
};

// The end screen's second chance: revives the cat once per round.
class DugmeOzivi : public ScriptOf<DugmeOzivi> {
public:
    Ref<Camera> HudCamera;
    ObjectRef kraj;        // the end screen, hidden by the revive
    bool iskoriscen = false;
    void OnEnable() override;
    void Update() override;

private:
    mini::Dodir dodir_;
};

}  // namespace purrlo::jumping
