#pragma once
// The platforms' own scripts: switch, moving, appearing and disappearing platforms,
// the recyclers on the sprites, and dragging moving platforms with a finger.
#include <array>

#include "minigames/jumping/Vidljivost.h"
#include "platform/camera.h"
#include "platform/script.h"

namespace purrlo::jumping {

// Slides to column Pozicije[s] of the shared switch state s (2 - s when Kontra).
class PrekidacPlatforma : public ScriptOf<PrekidacPlatforma> {
public:
    static constexpr float kKorak = 0.2f;  // units per frame
    std::array<float, 3> Pozicije{-2, 0, 2};
    bool Kontra = false;
    static void Messages(MessageTable& t);
    void Update() override;
    void PromeniStanje();
    float Cilj() const;
};

// One platform of the moving chain: draggable and worth 100 until first landed on.
class PomeranjePlatforma : public ScriptOf<PomeranjePlatforma> {
public:
    int index = 0;
    bool PrviPut = true;
    ObjectRef Strelice;  // the arrows that say "drag me"
    static void Messages(MessageTable& t);
    void OnEnable() override;
    void OnDisable() override { PrviPut = true; }
    void SkocioNaMene();
    void UgasiStrelice();
    GameObject* Telo() const;  // the body child
};

class PojavljivanjePlatforma : public ScriptOf<PojavljivanjePlatforma> {
public:
    int index = 0;
    static void Messages(MessageTable& t);
    void SkocioNaMene();
};

// Fires the vanish animation; its end hides the platform (Nestajem).
class PlatformaKojaNestaje : public ScriptOf<PlatformaKojaNestaje> {
public:
    float DuzinaNestajanja = 0.45f;  // the vanish clip's length
    static void Messages(MessageTable& t);
    void UgasiSeSkocio();
    void UgasiSe();
    void Nestajem();
};

// On a disappearing platform's sprite: armed, it vanishes 1 to 4 s after being seen.
class NestajanjeSprite : public VidljivostOf<NestajanjeSprite> {
public:
    bool UgasiSe = false;
    static void Messages(MessageTable& t);
    void PotvrdiGashenje() { UgasiSe = true; }
    void OnBecameVisible();
    void OnBecameInvisible();
    void Nestani();
};

// Recyclers: out of view below the camera while the jumper lives, the object returns to
// its pool. ObicnaSprite hides its grandparent, UgasiCaleta its parent, Platt itself
// (Platt wherever the camera is).
class ObicnaSprite : public VidljivostOf<ObicnaSprite> {
public:
    void OnBecameInvisible();
};
class UgasiCaleta : public VidljivostOf<UgasiCaleta> {
public:
    void OnBecameInvisible();
};
class Platt : public VidljivostOf<Platt> {
public:
    void OnBecameInvisible();
};

// Drags a moving platform that is pressed until the finger lifts.
class KliktanjeNaPlatforme : public ScriptOf<KliktanjeNaPlatforme> {
public:
    bool Pomeraj = false;
    ObjectRef Privremeni;      // object hit by the press
    ObjectRef PrivremeniCale;  // the platform being dragged
    static void Messages(MessageTable& t);
    void Update() override;
    void PrekiniDrzanje(GameObject* platforma);
};

}  // namespace purrlo::jumping
