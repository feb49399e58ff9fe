/*
 * Turns touches into piano notes: Update hit-tests the fingers and records the key each one holds
 * in pomNote, and PustiNotu sounds that key and wakes the cat's animator. The other steps read
 * pomNote: Slike picks the key images from it, and Prigusi fades the notes no finger holds.
 * Opening the room hides the main screen's controls, closing it shows them again, and both clear
 * the finger tables. While the room is open the animator runs in short spells, which the sequences
 * Poza and Puls end.
 */
#include "care/piano/SviranjeSoba.h"

#include <algorithm>
#include <cctype>

#include "game/layout.h"
#include "game/shared_flags.h"
#include "game/touch.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/world.h"
#include "shell/sound_list.h"

namespace purrlo {

namespace {
constexpr const char* kIgrac = "SviranjeSoba";
// The three empty marks are negative, while key numbers start at 1 and finger ids at 0, so a mark
// can't be taken for a real entry. Update relies on that sign when it looks for lifted fingers.
constexpr int kBezNote = -1, kBezPrsta = -2, kPodignut = -3, kDole = 11;
}  // namespace

// The ratio s is at least 1, so with kVisinaNajvise at 1 only the width grows: 1536 x 2048 gives
// 0.75 / 0.5625 = 1.33 across and 1 in height. A size of zero or less gives scale 1 and never
// reaches the division.
Vec3 SviranjeSoba::Razmera(int sirina, int visina) {
    if (sirina <= 0 || visina <= 0) return {1, 1, 1};
    // A screen narrower than 9:16 keeps the 9:16 width (its view grows taller instead).
    float s = std::max(static_cast<float>(sirina) / static_cast<float>(visina), 0.5625f) / 0.5625f;
    return {s, std::min(s, kVisinaNajvise), 1};
}

// Callers check HolderPiano first, because the holder is used here without a test. The screen size
// and insets are stored so that Update can tell when the fit is out of date.
void SviranjeSoba::Prilagodi() {
    GameObject* h = HolderPiano.get();
    sirina_ = engine().screen().width;
    visina_ = engine().screen().height;
    safe_ = engine().screen().safe;
    // Across the screen within its safe insets (the keyboard's feet follow the safe
    // bottom edge: FollowScreenEdge on the holder).
    const int unutra = std::max(1, sirina_ - static_cast<int>(safe_.left + safe_.right));
    // Set anew on each call, before the cut below multiplies it, so repeated calls don't shrink
    // the keyboard step by step.
    h->localScale = Razmera(unutra, visina_);
    // Raised over a gesture bar, the keyboard gives up that much of its height, so that
    // its case stays under the right column's lowest buttons.
    if (const Camera* cam = HudCamera.get(); cam && safe_.bottom > 0) {
        const float podignut = layout::SafeWorldRect(*cam).y0 - layout::WorldRect(*cam).y0;
        // At height scale 1 the case top is 3.6: a raise of 0.54 gives 3.06 / 3.6 = 0.85 of the
        // height, and from a raise of 1.08 on the share stays at 0.7.
        const float vrh = kVrhKucista * h->localScale.y;
        h->localScale.y *= std::max(kNajmanjaVisina, (vrh - podignut) / vrh);
    }
    // The keyboard stretches across a wide screen; its close button stays round.
    if (GameObject* z = h->FindChild("CloseSviranjeDuggme"))
        z->localScale = {h->localScale.y / h->localScale.x, 1, 1};
}

void SviranjeSoba::Awake() {
    // Objects the pet home builds after its rooms.
    World& w = engine().world();
    // Only references still empty are looked up, so one that was set beforehand is kept.
    if (!DugmiciGlavni.get()) DugmiciGlavni = w.FindIncludingInactive("DugmiciGlavni");
    if (!DugmiciGlavniIznad.get()) DugmiciGlavniIznad = w.FindIncludingInactive("DugmiciGlavniIznad");
    if (!Slushanje.get()) Slushanje = w.FindIncludingInactive("SlushanjeObjekat");
}

void SviranjeSoba::Start() {
    if (HolderPiano.get()) Prilagodi();
    Isprazni();
}

void SviranjeSoba::Isprazni() {
    pomNote.fill(kBezNote);
    pomTouches.fill(kBezPrsta);
    pomZaPrepisivanje.fill(kPodignut);
}

void SviranjeSoba::OnEnable() {
    CatFlags::klavirSoba = true;
    if (auto* c = celaMacka.get()) c->localPosition = {0, 0, 2};
    for (auto* o : {Slushanje.get(), kontrolaMacke.get(), DugmiciGlavni.get(), DugmiciGlavniIznad.get()})
        if (o) o->SetActive(false);
    // Drawn once per opening; Update writes the same number every frame, so the pose stays the
    // same for the whole visit.
    anim = random().Range(0, 2) == 1 ? 100 : 101;
    if (auto* a = KucheAnim.get()) {
        a->enabled = true;
        a->SetInteger("MackaAnimacija", anim);
    }
    // A pair with no counterpart on the cat, or an empty one, is hidden, so the two lists may
    // differ in length.
    for (size_t i = 0; i < naocareZaKlavirom.size(); ++i)
        if (GameObject* g = naocareZaKlavirom[i].get())
            g->SetActive(i < naocareMacke.size() && naocareMacke[i].get() && naocareMacke[i]->activeSelf());
    Isprazni();
    StartSequence("Poza", Poza());
}

// The wait gives the animator time to take up the pose chosen in OnEnable before it is frozen.
Sequence SviranjeSoba::Poza() {
    co_await Wait(0.1f);
    if (auto* a = KucheAnim.get()) a->enabled = false;  // the cat holds still
}

void SviranjeSoba::OnDisable() {
    CatFlags::klavirSoba = false;
    if (auto* c = celaMacka.get()) c->localPosition = {0, 0, 0};
    if (auto* a = KucheAnim.get()) a->enabled = true;
    for (auto* o : {DugmiciGlavni.get(), DugmiciGlavniIznad.get(), kontrolaMacke.get()})
        if (o) o->SetActive(true);
    // Keys held when the room closed are let go.
    Isprazni();
    // Must follow Isprazni: with no key held in the tables, all key images go back to released.
    Slike();
}

// Accepts "Nota" and one to three digits, which also keeps n far from overflow. With thirteen
// notes "Nota13" gives 13, while "Nota0", "Nota14" and "Nota1Zvuk" give 0.
int SviranjeSoba::BrojNote(const std::string& ime) const {
    if (ime.size() < 5 || ime.compare(0, 4, "Nota") != 0 || ime.size() > 7) return 0;
    int n = 0;
    for (size_t i = 4; i < ime.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(ime[i]))) return 0;
        n = n * 10 + (ime[i] - '0');
    }
    return n >= 1 && n <= static_cast<int>(Note.size()) ? n : 0;
}

std::string SviranjeSoba::Pogodak(Vec2 tacka) const { return HitAt(HudCamera.get(), tacka, kHitRay); }

void SviranjeSoba::Update() {
    if (auto* a = KucheAnim.get()) a->SetInteger("MackaAnimacija", anim);
    if (HolderPiano.get() && (engine().screen().width != sirina_ || engine().screen().height != visina_ ||
                              engine().screen().safe != safe_))
        Prilagodi();

    const auto& dodiri = input().touches();
    for (size_t i = 0; i < dodiri.size(); ++i) {
        const Touch& t = dodiri[i];
        // The tables hold ten fingers: an eleventh, or an id beyond them, plays nothing.
        if (i >= kPrsti || t.fingerId < 0 || t.fingerId >= kPrsti) continue;
        // Held keys are stored by finger id, since a finger's place in the touch list can shift
        // when another one lifts.
        const size_t f = static_cast<size_t>(t.fingerId);
        pomTouches[i] = t.fingerId;
        if (t.phase == TouchPhase::Began) {
            rez = Pogodak(t.position);
            if (int n = BrojNote(rez)) {
                pomNote[f] = n;
                PustiNotu(n);
            } else if (rez == "CloseSviranjeDuggme") {
                Send("Glavni", "UkljuciPrethodnu");
            }
        } else if (t.phase == TouchPhase::Moved) {
            rez = Pogodak(t.position);
            // Moving within one key doesn't strike it again. Sliding from key 3 to key 4 stores 4
            // and leaves 3 to fade, while sliding off the keys keeps the last one held.
            if (int n = BrojNote(rez); n && n != pomNote[f]) {
                pomNote[f] = n;
                PustiNotu(n);
            }
        }
    }
    if (dodiri.empty()) Isprazni();
    Slike();

    for (size_t i = std::min(dodiri.size(), static_cast<size_t>(kPrsti)); i < kPrsti; ++i) pomTouches[i] = kBezPrsta;
    pomZaPrepisivanje.fill(kPodignut);
    // A finger counts as down while it is listed, whatever its phase; the keys of all other ids
    // are released below.
    for (const Touch& t : dodiri)
        if (t.fingerId >= 0 && t.fingerId < kPrsti) pomZaPrepisivanje[static_cast<size_t>(t.fingerId)] = kDole;
    for (size_t f = 0; f < kPrsti; ++f)
        if (pomZaPrepisivanje[f] < 0) pomNote[f] = kBezNote;
    // Runs after the releases, so a note starts to fade in the same frame its finger is found
    // gone.
    Prigusi();
}

void SviranjeSoba::Prigusi() {
    // A share of full volume: a frame of 1/60 s takes off about 0.09, so a note is silent after 11
    // frames.
    const float korak = time().deltaTime() / kPrigusenje;
    for (size_t k = 0; k < Note.size(); ++k) {
        AudioSource* s = Note[k].get();
        if (!s || !s->isPlaying()) continue;
        const int n = static_cast<int>(k) + 1;
        if (std::find(pomNote.begin(), pomNote.end(), n) != pomNote.end()) continue;
        s->volume = std::max(0.f, s->volume - korak);
        if (s->volume <= 0) {
            s->Stop();
            s->volume = 1;
        }
    }
}

void SviranjeSoba::Slike() {
    for (size_t k = 0; k < NoteAktivne.size() && k < NoteNeaktivne.size(); ++k) {
        const int n = static_cast<int>(k) + 1;
        // Searching all fingers keeps a key down until the last of several fingers on it has left.
        bool dole = std::find(pomNote.begin(), pomNote.end(), n) != pomNote.end();
        if (auto* a = NoteAktivne[k].get()) a->SetActive(dole);
        if (auto* b = NoteNeaktivne[k].get()) b->SetActive(!dole);
    }
}

void SviranjeSoba::PustiNotu(int nota) {
    if (nota < 1 || nota > static_cast<int>(Note.size())) return;
    if (auto* s = Note[static_cast<size_t>(nota - 1)].get()) {
        s->Stop();
        s->volume = 1;  // a string still being damped is struck afresh
        PlaySoundFromStart(*this, kIgrac, *s, nota);
    }
    if (auto* a = KucheAnim.get()) a->enabled = true;
    // Ends the earlier note's timer, which would otherwise freeze the cat too soon: with a second
    // note after 0.3 s, the cat moves until 0.761 s.
    StopSequence("Puls");
    StartSequence("Puls", Puls());
    for (ParticleSystem* p : {parLevo.get(), parDesno.get()}) {
        if (!p) continue;
        p->startColor = gradientPar.Evaluate(random().Range(0.f, 1.f));
        p->Emit(1);
    }
}

Sequence SviranjeSoba::Puls() {
    co_await Wait(kPuls);
    if (auto* a = KucheAnim.get()) a->enabled = false;
}

}  // namespace purrlo
