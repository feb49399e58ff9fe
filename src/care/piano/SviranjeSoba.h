#pragma once
// The piano room (room 7 of the pet home, on its status object): a keyboard played
// with up to ten fingers. Each key pressed or slid onto plays its note, lights up and
// throws two coloured particles, and the cat at the piano moves for a moment.
#include <array>
#include <string>
#include <vector>

#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/gradient.h"
#include "platform/particles.h"
#include "platform/script.h"

namespace purrlo {

class SviranjeSoba : public ScriptOf<SviranjeSoba> {
public:
    static constexpr int kPrsti = 10;  // finger ids and touch indices the tables hold

    ObjectRef celaMacka;              // the pet home's whole cat, moved behind the piano
    ObjectRef kontrolaMacke;          // the cat controller's object, hidden while playing
    ObjectRef Slushanje;              // the listening object, hidden while playing
    ObjectRef DugmiciGlavni, DugmiciGlavniIznad;  // the main screen's button bars
    ObjectRef HolderPiano;            // the keyboard, scaled to the screen
    std::vector<ObjectRef> NoteAktivne, NoteNeaktivne;  // key n at n - 1: pressed / released image
    std::vector<Ref<AudioSource>> Note;                 // key n at n - 1
    Ref<Animator> KucheAnim;          // the cat at the piano
    Gradient gradientPar;
    Ref<ParticleSystem> parLevo, parDesno;
    Ref<Camera> HudCamera;
    // The cat's glasses and those of the cat at the piano, index for index.
    std::vector<ObjectRef> naocareMacke, naocareZaKlavirom;

    std::array<int, kPrsti> pomNote{};          // finger id -> key held (-1 none)
    std::array<int, kPrsti> pomTouches{};       // touch index -> finger id (-2 none)
    std::array<int, kPrsti> pomZaPrepisivanje{};  // finger ids still down (11), else -3
    int anim = 100;
    std::string rez;

    static constexpr float kPuls = 0.461f;     // the cat moves this long after a note
    // A key that comes up damps its string: the note fades out over this long.
    static constexpr float kPrigusenje = 0.18f;
    // The keyboard never grows taller than on an upright phone: the right column's
    // buttons stand above it on every screen, a wide or a square one alike.
    static constexpr float kVisinaNajvise = 1.f;
    // The top of the keyboard's case above the holder at scale 1, and the least share of
    // its height it keeps when raised over a gesture bar.
    static constexpr float kVrhKucista = 3.6f, kNajmanjaVisina = 0.7f;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void PustiNotu(int nota);
    // The key number of an object name: "Nota" followed by a number of a key, else 0.
    int BrojNote(const std::string& ime) const;
    // The keyboard's scale for a screen: (width / height) / 0.5625 across, 1 on a screen
    // narrower than 9:16 (whose view keeps the 9:16 width); the height grows as much
    // but no taller than kVisinaNajvise.
    static Vec3 Razmera(int sirina, int visina);

private:
    void Prilagodi();  // the keyboard's scale for the current screen
    void Isprazni();
    void Slike();
    void Prigusi();  // the dampers of the keys no finger holds
    std::string Pogodak(Vec2 tacka) const;
    Sequence Puls();
    Sequence Poza();
    int sirina_ = 0, visina_ = 0;
    SafeInsets safe_;
};

}  // namespace purrlo
