/*
 * Runs a game of duels in which two runners cross the track towards each other and a press on
 * either half of the screen makes that side jump. PodesiStranu sets up a duel, Update moves the
 * runners and reads the input, and the first jump starts a delayed check that gives the point. The
 * KrajJedne message leads to the next duel and Poginuo ends the game. Kraj is the shared end flag:
 * the waiting sequences test it after their wait, so a duel that was lost meanwhile neither scores
 * nor goes on.
 */
#include "minigames/catvsdog/KontrolaWatchOut.h"

#include "game/shared_flags.h"
#include "minigames/common/konvencije.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/store.h"
#include "platform/time.h"
#include "shell/sound_list.h"

namespace purrlo::catvsdog {

namespace {
constexpr const char* kRekord = "HighScoreWatch";
constexpr int kZvukSkok = 0, kZvukKraj = 1;  // numbers in the trace
// A target far beyond the track, so the runners keep an even step and do not stop at a goal.
constexpr float kDaleko = 1000;

// Moves along x by at most korak and lands exactly on the target when it is nearer than that. The
// target's y and z are ignored, so Update can pass zeros without pulling a runner off its height.
Vec3 KaCilju(Vec3 p, Vec3 cilj, float korak) {
    const float dx = cilj.x - p.x;
    if (std::abs(dx) <= korak) return {cilj.x, p.y, p.z};
    return {p.x + (dx > 0 ? korak : -korak), p.y, p.z};
}
}  // namespace

void KontrolaWatchOut::Messages(MessageTable& t) {
    t.On("KrajJedne", &KontrolaWatchOut::KrajJedne);
    t.On("Poginuo", &KontrolaWatchOut::Poginuo);
    t.On("PAUSE", &KontrolaWatchOut::PAUSE);
    t.On("palimPauzu", &KontrolaWatchOut::palimPauzu);
    t.On("PocniOpet", &KontrolaWatchOut::PocniOpet);
}

// Gives null for a part that is not in the list, so callers need a single null test. i must not be
// negative.
GameObject* KontrolaWatchOut::Deo(int i) const {
    return i < static_cast<int>(Delovi.size()) ? Delovi[i].get() : nullptr;
}

void KontrolaWatchOut::Zvuk(const Ref<AudioSource>& s, int n) {
    if (AudioSource* a = s.get()) PlaySoundFromStart(*this, "KontrolaWatchOut", *a, n);
}

void KontrolaWatchOut::Start() {
    PodesiStranu(random().Range(0, 100) < 50);
    CatFlags::UsaoUMiniIgricu = true;
}

void KontrolaWatchOut::Resetuj() {
    if (Kraj) return;
    for (int i = 0; i < 4; ++i)
        if (GameObject* d = Deo(i)) d->localPosition = {i < 2 ? -kStart : kStart, 0, 0};
    for (const ObjectRef* c : {&Levo, &Desno})
        if (GameObject* o = c->get()) o->localPosition = {0, kStazaY, 0};
}

// Parts 0 and 1 are the left side's characters, 2 and 3 the right side's. A big left character
// shows 0 and 3, a small one shows 1 and 2, so the two sides differ in size.
void KontrolaWatchOut::PodesiStranu(bool levoVeliki) {
    LevoVeliki = levoVeliki;
    Resetuj();
    const bool vidljiv[4] = {levoVeliki, !levoVeliki, !levoVeliki, levoVeliki};
    for (int i = 0; i < 4; ++i)
        if (GameObject* d = Deo(i)) d->SetActive(vidljiv[i]);
}

void KontrolaWatchOut::PAUSE() {
    Pauza = true;
    mini::Pauziraj(*this, HUD.get(), PauzaEkran.get());
}

void KontrolaWatchOut::PocniOpet() {
    Resetuj();
    broj = 0;
    if (TextRenderer* t = Brojka.get()) t->text = "0";
    BrojKlikaLevo = BrojKlikaDesno = 0;
    Kraj = false;
}

void KontrolaWatchOut::Update() {
    const Input& in = input();
    // meniBio_ holds whether the pause screen was up at the end of the last frame. Without it, a
    // Back press that closes that screen could open it again in the same frame.
    if (in.backPressed() && !meniBio_ && !Prikazan(PauzaEkran) && !Prikazan(KrajEkran)) {
        if (mini::ReklamaPrikazana()) mini::SkloniReklamu(*this);
        else PAUSE();
    }
    if (in.GetMouseButtonDown() && !Kraj && !Prikazan(PauzaEkran)) {
        // A press on the pause button is used up here and does not count as a jump.
        if (mini::Pogodak(*this, mini::KameraZa(*this, HudCamera)) == "PauzaDugme") {
            PAUSE();
        } else if (Camera* cam = GlavnaKamera ? GlavnaKamera.get() : engine().mainCamera()) {
            const Vec2 p = in.mousePosition();
            Skoci(cam->ScreenToWorldPoint({p.x, p.y, 10}).x < 0);
        }
    }
    // Returning here freezes both runners while the pause screen is up.
    if (Prikazan(PauzaEkran)) return;
    const float s = Brzina * time().deltaTime() * Mnozi;
    GameObject* l = Levo.get();
    GameObject* d = Desno.get();
    if (!Kraj) {
        if (l) l->localPosition = KaCilju(l->localPosition, {kDaleko, 0, 0}, s);
        if (d) d->localPosition = KaCilju(d->localPosition, {-kDaleko, 0, 0}, s);
    } else if (LevoVeliki) {
        if (l) l->localPosition = KaCilju(l->localPosition, {kDaleko, 0, 0}, s);
    } else if (d) {
        d->localPosition = KaCilju(d->localPosition, {-kDaleko, 0, 0}, s);
    }
}

// Set after Update, so the next frame's Update sees the state this frame ended with.
void KontrolaWatchOut::LateUpdate() { meniBio_ = Prikazan(PauzaEkran); }

void KontrolaWatchOut::Skoci(bool levo) {
    int& klikova = levo ? BrojKlikaLevo : BrojKlikaDesno;
    if (klikova != 0) return;  // one jump a side a duel
    Zvuk(Jump, kZvukSkok);
    // The side's shown character: the big one or the small one.
    GameObject* a = levo ? Deo(0) : Deo(3);
    GameObject* b = levo ? Deo(1) : Deo(2);
    // Of the side's two characters the active one gets the jump animation.
    GameObject* lik = a && a->activeSelf() ? a : b;
    const char* klip = levo ? "Skok_2" : "Skok";
    if (auto* an = lik ? lik->Get<Animation>() : nullptr; an && an->Has(klip)) an->Play(klip);
    klikova = SaturatingAdd(klikova, 1);
    // The second side's jump brings the sum to 2 and starts nothing, so a duel gives one point at
    // most.
    if (BrojKlikaLevo + BrojKlikaDesno == 1) StartSequence("ProveriSkok", ProveriSkok());
}

Sequence KontrolaWatchOut::ProveriSkok() {
    co_await Wait(kProveraSkoka);
    if (Kraj) co_return;
    broj = SaturatingAdd(broj, 1);
    if (broj % 5 == 0) PromeniBoju();
    // Points 1 to 9 add 0.003 to the speed and later ones 0.002, so ten points add 0.029 in all.
    Brzina += broj <= 9 ? 0.003f : 0.002f;
    if (TextRenderer* t = Brojka.get()) {
        t->text = std::to_string(broj);
        if (auto* a = t->gameObject().Get<Animation>(); a && a->Has("puls")) a->Play("puls");
    }
}

void KontrolaWatchOut::PromeniBoju() {
    BojaPoRedu = (BojaPoRedu + 1) % kBojaUKrugu;
    if (!Boje.empty()) {
        // A palette shorter than the eight steps wraps round.
        const Color c = Boje[BojaPoRedu % static_cast<int>(Boje.size())];
        for (const Ref<SpriteRenderer>* r : {&Belo, &Sivo, &Belo2, &Sivo2})
            if (SpriteRenderer* s = r->get()) s->color = c;
    }
    // The backgrounds change places only when the colour index comes round to 0. prva is true
    // while the first one is shown.
    if (BojaPoRedu != 0) return;
    if (GameObject* p = PrvaPozadina.get()) p->SetActive(!prva);
    if (GameObject* p = DrugaPozadina.get()) p->SetActive(prva);
    prva = !prva;
}

// Adds the start offsets to the distances run to get places on the track. If both have run m, the
// difference is 2m - 2 * kStart: negative at the start and growing until they are past each other.
// A missing runner counts as passed, so the duel can still end.
bool KontrolaWatchOut::Mimoisli() const {
    const GameObject* l = Levo.get();
    const GameObject* d = Desno.get();
    if (!l || !d) return true;
    return (l->localPosition.x - kStart) - (d->localPosition.x + kStart) > kMimoilazenje;
}

// Only a duel whose runners have passed each other ends: a runner touching the end of
// the track it starts from, or a message left over from the duel before, changes nothing.
void KontrolaWatchOut::KrajJedne() {
    if (!Mimoisli()) return;
    // A repeated message restarts the wait, so two of them in a row lead to one new duel.
    StopSequence("SledeciDuel");
    if (!Kraj) StartSequence("SledeciDuel", SledeciDuel());
}

Sequence KontrolaWatchOut::SledeciDuel() {
    // The pause shrinks with the score: 0.5 s at 4 points, 0.4 at 5, 0.3 at 10 and 0.2 from 20.
    co_await Wait(broj < 5 ? 0.5f : broj < 10 ? 0.4f : broj < 20 ? 0.3f : 0.2f);
    if (Kraj) co_return;
    // Clearing the counters is what lets both sides jump again.
    BrojKlikaLevo = BrojKlikaDesno = 0;
    PodesiStranu(random().Range(0, 100) < 50);
}

void KontrolaWatchOut::Poginuo() {
    if (Kraj) return;  // a second catch in the same duel changes nothing
    Log("Kraj");
    Zvuk(GameOver, kZvukKraj);
    Kraj = true;
    if (TextRenderer* t = ScoreText.get()) t->text = std::to_string(broj);
    int best = broj;
    // A record of 15 stays when the score is 12 and is shown as the best. HasKey makes a first
    // result of 0 get stored too.
    if (store().HasKey(kRekord) && store().GetInt(kRekord) >= broj) best = store().GetInt(kRekord);
    else store().SetInt(kRekord, broj);
    if (TextRenderer* t = HighscoreText.get()) t->text = std::to_string(best);
    // Sends the best result, which may be higher than the one just reached.
    Send("Komunikacija", "WatchOutScore", best);
    StartSequence("PrikaziKraj", PrikaziKraj());
    CatFlags::PoceoDaIgraMiniIgricu = true;
}

Sequence KontrolaWatchOut::PrikaziKraj() {
    co_await Wait(1);
    if (GameObject* h = HUD.get()) h->SetActive(false);
    if (GameObject* k = KrajEkran.get()) k->SetActive(true);
}

void KontrolaWatchOut::OnApplicationPause(bool paused) {
    // Nothing is done on return, so the player comes back to the pause screen and resumes from
    // there.
    if (paused && !Kraj && !Prikazan(PauzaEkran)) {
        Log("pauza");
        PAUSE();
    }
}

}  // namespace purrlo::catvsdog
