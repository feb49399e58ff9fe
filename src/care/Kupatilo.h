#pragma once
// The bathroom: scrub the cat with the sponge (foam builds where it rubs), rinse it
// with the hand shower (water drops wash the foam away), and the wash is credited
// twice: once for the scrub, once for a rinse that leaves no foam.
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/script.h"

namespace purrlo {

class KontrolaMacke;

// Tags the shower water collides with: the foam on the cat and the floor.
inline constexpr const char* kPenaTag = "penatag";
inline constexpr const char* kPodTag = "vodaPod";

class Kupatilo : public ScriptOf<Kupatilo> {
public:
    // Scene references.
    ObjectRef Tus, vodaTus, Sundjer, pena, mehurici, celaMacka, Slavina;
    Ref<KontrolaMacke> SkriptaMacka;
    std::vector<ObjectRef> deloviTutorijala;
    // Rest poses, taken at start.
    Vec3 pocPozTus, pocRotTus, pocPozSundjer, pocRotSundjer;
    // State.
    std::string rez;
    bool poceoTus = false, poceoSundjer = false, animacijaJednom = true;
    int brojacPena = 0;
    bool koristioSundjer = false, vecKoristioSundjer = false, praviPenu = false;
    bool pustioSlavinu = false;  // the tap's water runs while the finger stays down

    // Above this many foam objects on the cat no more is made.
    static constexpr int kNajvisePene = 120;
    static constexpr float kDubina = 7.823821f;
    static constexpr float kDuzinaZraka = 50;

    static void Messages(MessageTable&) {}
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    int brojPene() const;

private:
    void Pritisak(Vec2 p);
    void Pustanje();
    void PodigniSundjer();
    void PustiSundjer();
    void PodigniTus();
    void PustiTus();
    void Prati(GameObject& o, Vec2 ekran);
    void NapraviPenu(GameObject& sundjer, int deljivo1, int deljivo2);
    void AnimacijaKupanja();
    void Hint(bool sundjer, bool pusti);
    void Hintovi(bool h0, bool h1, bool h2);
    void Muve(const char* poruka);
    void Mackina(int n);
    Sequence KupanjeSeq();
    Sequence KrajTutorijalaSeq();
    std::vector<GameObject*> pene_;
};

// On each foam object: a water drop that hits it washes it away.
class proveraKolizijePena : public ScriptOf<proveraKolizijePena> {
public:
    void OnParticleCollision(GameObject& other) override;
};

// On the floor under the cat: drops that land there splash.
class proveraKolzije : public ScriptOf<proveraKolzije> {
public:
    ObjectRef splash;
    Vec3 pozDole;
    void OnParticleCollision(GameObject& other) override;
};

// A bubbles object (or a splash) removes itself `vreme` seconds after it is made.
class ugasiMehurice : public ScriptOf<ugasiMehurice> {
public:
    float vreme = 1.5f;
    void OnEnable() override;
};

// Kept for the bubbles template; the tint of the bubbles does not change.
class menjanjeBojeMehurica : public ScriptOf<menjanjeBojeMehurica> {};

// Keeps a held prop's drawing flat on the screen: the prop's pose is turned in three
// dimensions, its 2-D drawing only leans (see the bathroom part).
void PoravnajSliku(GameObject& rekvizit, float nagib);

}  // namespace purrlo
