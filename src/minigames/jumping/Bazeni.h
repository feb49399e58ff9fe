#pragma once
// The pools of Jumping Kitty: a parent object whose children are ready-made copies of
// one kind of platform, pick-up or monster, hidden until needed. Placing takes the
// first hidden child; an object that scrolls out of view below the camera hides
// itself and so returns to its pool. Nothing is created or destroyed while playing.
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/script.h"

namespace purrlo::jumping {

class GenerishiPomociIMonstere;

// The first hidden child of `pool` put at `pos` and shown; nullptr when every child is
// in use (logged once per pool: the band simply gets fewer objects).
GameObject* PostaviPrviSlobodan(const Script& pool, Vec3 pos);
// Hidden children of a pool (tests and the benchmark).
int Slobodnih(const GameObject& pool);

// A pool whose placement has nothing of its own beyond taking a free child.
template <class Self>
class BazenOf : public ScriptOf<Self> {
public:
    GameObject* NamestiNaPoziciji(Vec3 pos, int pomoc = 0) {
        GameObject* o = PostaviPrviSlobodan(*this, pos);
        if (o) static_cast<Self*>(this)->Postavljen(*o, pomoc);
        return o;
    }
    void Postavljen(GameObject&, int) {}
};

// Ordinary platforms; each may carry a pick-up or a monster by its item code.
class HolderObicnePlatforme : public BazenOf<HolderObicnePlatforme> {
public:
    Ref<GenerishiPomociIMonstere> PomociIMonsteriHolder;
    void Postavljen(GameObject& o, int pomoc);
};

class HolderLaznePlatforme : public BazenOf<HolderLaznePlatforme> {};

// The animated types: every reuse runs the object's animation a little faster, in
// whichever direction it runs.
void UbrzajAnimaciju(const Script& pool, GameObject& o);
class HolderLazne2 : public BazenOf<HolderLazne2> {
public:
    void Postavljen(GameObject& o, int) { UbrzajAnimaciju(*this, o); }
};
class HolderLevoDesno2Platforme : public BazenOf<HolderLevoDesno2Platforme> {
public:
    void Postavljen(GameObject& o, int) { UbrzajAnimaciju(*this, o); }
};
class HolderLevoDesnoPlatforme : public BazenOf<HolderLevoDesnoPlatforme> {};
class HolderGoreDolePlatforme : public BazenOf<HolderGoreDolePlatforme> {};
class HolderNestajuKadSkocis : public BazenOf<HolderNestajuKadSkocis> {};

// Switch platforms: every landing on one moves all of them one step through the
// shared state 0 -> 1 -> 2 -> 1 -> 0 -> 1 ...
class HolderPrekidaciPlatforme : public BazenOf<HolderPrekidaciPlatforme> {
public:
    bool naGore = true;
    static inline int StanjePrekidaci = 0;  // lives for the app run, across restarts
    static void Messages(MessageTable& t);
    void PromeniStanje();
};

// Disappearing platforms: item code 1 arms the platform to vanish by itself.
class HolderNestajajuceplatforme : public BazenOf<HolderNestajajuceplatforme> {
public:
    void Postavljen(GameObject& o, int pomoc);
};

// A chain of moving (draggable) platforms: landing on one puts the next at the top.
class HolderPomeranjePlatforme : public BazenOf<HolderPomeranjePlatforme> {
public:
    ObjectRef TapMove;              // the drag hint, shown once per installation
    std::vector<ObjectRef> Deca;
    float visina = 0;               // the chain stops growing above this
    float TrenutnaVisina = 0;
    static void Messages(MessageTable& t);
    void Awake() override;
    void Postavljen(GameObject& o, int pomoc);
    void SkocioNa(int i);
};

// A chain of appearing platforms: the one landed on goes, the next one shows.
class HolderPojavljivanjePlatforme : public BazenOf<HolderPojavljivanjePlatforme> {
public:
    std::vector<ObjectRef> Deca;
    int PomDeca = 0;  // next child to place
    static void Messages(MessageTable& t);
    void Awake() override;
    GameObject* NamestiNaPoziciji(Vec3 pos, int pomoc = 0);
    void SkocioNa(int i);
};

// Pick-ups and monsters.
class FederiSve : public BazenOf<FederiSve> {};
class TrampolineSve : public BazenOf<TrampolineSve> {};
class EliseSve : public BazenOf<EliseSve> {};
class RaketeSve : public BazenOf<RaketeSve> {};
class StitoviSve : public BazenOf<StitoviSve> {};
class MagnetiSve : public BazenOf<MagnetiSve> {};
class DupliPoeniSve : public BazenOf<DupliPoeniSve> {};
class MegaSizeSve : public BazenOf<MegaSizeSve> {};
class MonsteriSve : public BazenOf<MonsteriSve> {};

}  // namespace purrlo::jumping
