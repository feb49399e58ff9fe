#pragma once
// The kitchen: three plates in front of the cat, each showing one random food out of
// seventeen children. The cat does the feeding (drag to the mouth); the plates pick
// what is shown and put a new food on a plate one second after it was eaten.
#include <vector>

#include "platform/object.h"
#include "platform/random.h"
#include "platform/script.h"

namespace purrlo {

// Room status object of the kitchen: the room-open flag and the plates.
class kuhinja : public ScriptOf<kuhinja> {
public:
    std::vector<ObjectRef> slotovi;
    void OnEnable() override;
    void OnDisable() override;
};

namespace hrana {
inline constexpr int kBrojDece = 17;       // foods 0 and 2..16, child 1 is never used
inline constexpr int kPreskocena = 1;
inline constexpr Vec3 kNaTanjiru{0, 0.489f, -0.5f};
// The chili's child index on every plate (its object is named "Hrana<Slot>777").
inline constexpr int kPapricica = 7;
// One uniform draw 0..16 with child 1 turned into 2.
int Izvuci(Random& r);
// The step away from a colliding first draw: 0 -> 2, 16 stays, otherwise + 1.
inline int Sledeca(int r) { return r == 0 ? 2 : r >= 16 ? 16 : r + 1; }
// Shows child `i` of `tanjir` at the food spot; an index with no child is skipped.
bool Prikazi(GameObject& tanjir, int i);
}  // namespace hrana

// Plate picker (`slotHranaRandom`, `slotHranaRandom1`, `slotHranaRandom2` for the
// first, second and third plate): fills its plate each time it is shown. It sits on
// the plate's child 1 (the plate drawing) and works on the plate, its parent.
template <int Tanjir>
class BiracHrane : public ScriptOf<BiracHrane<Tanjir>> {
public:
    int kojaHrana = 0;
    void OnEnable() override;
    void OnDisable() override;
    GameObject& tanjir() const;

private:
    Sequence Popuni();
};

// First draws of the three plates, compared by the first two pickers.
struct PrveHrane {
    static inline int HranaPrva = 0, HranaDruga = 0, HranaTreca = 0;
};

using slotHranaRandom = BiracHrane<0>;
using slotHranaRandom1 = BiracHrane<1>;
using slotHranaRandom2 = BiracHrane<2>;

// Refill controller: enabled by the cat after a portion; draws a food, shows it a
// second later with a sparkle and the refill sound, and disables itself.
class kuhinjaHrana : public ScriptOf<kuhinjaHrana> {
public:
    int kojaHrana = 0;
    ObjectRef efekat;
    static constexpr float kPosle = 1.f;
    void Update() override;
    void Prekini() { radi_ = false; cekanje_ = 0; enabled = false; }

private:
    bool radi_ = false;
    float cekanje_ = 0;
};

// On the hungry cloud: while it shows, the bedroom's lamp buttons step aside.
class ugasiOblakGladnaMacka : public ScriptOf<ugasiOblakGladnaMacka> {
public:
    ObjectRef upaliSvetlo, ugasiSvetlo;
    bool aktivan1 = false, aktivan2 = false;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace purrlo
