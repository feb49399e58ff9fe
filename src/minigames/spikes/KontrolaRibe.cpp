/*
 * Runs a round from the first press to the stored score. Update turns presses into the start or a
 * flap, and collisions do the rest: side walls go through Odskok, which scores and sets the next
 * difficulty, while spikes, ceiling and floor go through Krajigre. The sign of brzXosa is the
 * direction of flight, and the bounce, the knock-back and the first push all rely on it. KrajIgre
 * closes the round, and delayed work runs in sequences that look their objects up again after
 * waiting.
 */
#include "minigames/spikes/KontrolaRibe.h"

#include "game/shared_flags.h"
#include "minigames/common/konvencije.h"
#include "minigames/spikes/DestroyEffect.h"
#include "platform/bodies.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/store.h"
#include "platform/time.h"
#include "shell/sound_list.h"

namespace purrlo::spikes {

namespace {
constexpr const char* kRekord = "score";
constexpr const char* kZadnji = "trenutniSkor";
// Numbers of the controller's sounds in the trace.
constexpr int kZvukZid = 0, kZvukTap = 1, kZvukBombona = 2, kZvukKraj = 3;
constexpr float kRazmakMehurica = 0.1f;
constexpr float kGuranjeMehurica = 3;
constexpr float kVelicineMehurica[] = {0.6f, 0.9f, 1.2f};
constexpr float kBombonaXMin = 1.5f, kBombonaXMax = 1.9f, kBombonaYMin = -2.5f, kBombonaYMax = 3.5f;
}  // namespace

// The bounds are inclusive and tested in rising order, so a score of 28 falls through to {6,
// 3.25}. Above 75 only the speed still grows.
Tezina TezinaZa(int s, int petIliSest) {
    if (s <= 1) return {1, 3};
    if (s <= 5) return {2, 3};
    if (s <= 10) return {3, 3};
    if (s <= 15) return {4, 3};
    if (s <= 25) return {petIliSest, 3};
    if (s <= 30) return {6, 3.25f};
    if (s <= 50) return {7, 3.5f};
    if (s <= 75) return {8, 3.75f};
    return {8, 4};
}

// An empty name means the press hit nothing, which counts as the field. "PozadinaQuad" passes
// through its "Quad", while "PauzaDugme" matches neither word and so does not flap.
bool KontrolaRibe::NaPolju(const std::string& ime) {
    if (ime.empty() || ime.find("dole") != std::string::npos) return true;
    return ime.find("Quad") != std::string::npos && ime.find("PauseEkran") == std::string::npos;
}

Rigidbody* KontrolaRibe::Telo() const { return gameObject().Get<Rigidbody>(); }

void KontrolaRibe::Zvuk(const Ref<AudioSource>& s, int broj) {
    if (AudioSource* a = s.get()) PlaySoundFromStart(*this, "KontrolaRibe", *a, broj);
}

void KontrolaRibe::Awake() {
    Physics::SetGravity(engine(), {0, kGravitacija, 0});
    // Index 2 needs three templates. With fewer the reference stays empty and Mehurici ends
    // without making a bubble.
    kojiMehuric = mehurici.size() > 2 ? mehurici[2] : ObjectRef();
}

void KontrolaRibe::Start() {
    // The flag is static and outlives the scene, so without this reset a replay would ignore
    // presses and bounces.
    KrajIgre = false;
    if (TextRenderer* t = ProgressTxt.get()) t->text = std::to_string(progress);
    brzXosa = kPocetnaBrzX;
    brzYosa = kPocetnaBrzY;
    // A kinematic body hangs still while the instructions show; PodesiPrviPut releases it.
    if (Rigidbody* rb = Telo()) rb->SetKinematic(true);
    if (Animator* a = anim.get()) a->SetBool("Idle", true);
    CatFlags::UsaoUMiniIgricu = true;
    Send("brojacAchivement", "PovecajSpikes");
}

void KontrolaRibe::Pauziraj() { mini::Pauziraj(*this, HUD.get(), pauzaGame.get()); }

void KontrolaRibe::OnApplicationPause(bool paused) {
    const bool meni = pauzaGame && pauzaGame->activeInHierarchy();
    if (paused && !KrajIgre && !meni) Pauziraj();
}

void KontrolaRibe::Update() {
    const Input& in = input();
    Camera* cam = mini::KameraZa(*this, HudCamera);
    // 1. A press on the play field flaps, or starts the game.
    if (in.GetMouseButtonDown()) {
        rez = mini::Pogodak(*this, cam);
        if (NaPolju(rez) && !KrajIgre) {
            if (pocniIgru) {
                Skok();
            } else {
                PodesiPrviPut();
                if (GameObject* o = Objashnjenje.get()) o->SetActive(false);
            }
        }
    }
    // 2. The pause button acts on release.
    if (in.GetMouseButtonUp() && !rez.empty()) {
        // The release must land on the object the press hit, so sliding off the pause button
        // cancels it. A press that hit nothing leaves rez empty and skips this block.
        const std::string ime = mini::Pogodak(*this, cam);
        if (ime == rez && !KrajIgre && ime == "PauzaDugme") Pauziraj();
        rez.clear();
    }
    // 3. Back key. While the pause menu shows, the key is the menu's (it resumes).
    if (in.backPressed()) {
        // meniBio_ holds the state from the last LateUpdate. If the menu closes itself on this
        // same key before this code runs, the active check alone would read false and pause the
        // game again.
        const bool meni = meniBio_ || (pauzaGame && pauzaGame->activeInHierarchy());
        if (!mini::ReklamaPrikazana() && !Find("KrajEkran")) {
            if (!meni) Pauziraj();
        } else {
            mini::SkloniReklamu(*this);  // also over the end screen, which leaves on its own
        }
    }
    // 4. Key R, a developer's shortcut to the pet home, never left at a stopped clock.
    if (in.GetKeyDown("r")) {
        time().SetTimeScale(1);
        LoadScene(std::string("glavna"));
    }
}

void KontrolaRibe::PodesiPrviPut() {
    if (GameObject* p = progres.get()) p->SetActive(true);
    pocniIgru = true;
    // The cat sets off to the right with no lift, so the press that starts the game is not a flap
    // and gravity acts at once.
    if (Rigidbody* rb = Telo()) {
        rb->SetKinematic(false);
        rb->SetVelocity({brzXosa, 0, 0});
    }
    if (Animator* a = anim.get()) {
        a->speed = 0.8f;
        // True stands for flight away from the left wall, to the right, as in Odskok.
        a->SetBool("pticaLevo", true);
    }
    // Called without testing emituj, which starts false and turns true only when a bubble is
    // destroyed; behind the test the first trail would not appear.
    Trag();
}

void KontrolaRibe::Skok() {
    Zvuk(TapZvuk, kZvukTap);
    if (Animator* a = anim.get()) a->SetBool("Idle", false);
    if (Rigidbody* rb = Telo()) {
        // Clearing the vertical speed first makes each flap lift the same, however fast the cat
        // was falling.
        rb->SetVelocity({rb->velocity().x, 0, 0});
        rb->AddImpulse({0, brzYosa, 0});
    }
    if (DestroyEffect::emituj) Trag();
}

void KontrolaRibe::Trag() { StartSequence("Trag", Mehurici()); }

// Bubbles appear at 0, 0.1 and 0.2 seconds, growing from 0.6 to 1.2. The template and the tail are
// fetched anew in each pass because either may be gone after a wait.
Sequence KontrolaRibe::Mehurici() {
    for (int i = 0; i < 3; ++i) {
        if (i > 0) co_await Wait(kRazmakMehurica);
        GameObject* sablon = kojiMehuric.get();
        GameObject* r = rep.get();
        if (!sablon || !r) co_return;
        GameObject& m = engine().world().Instantiate(*sablon, r->position());
        m.localEulerAngles = {0, 0, 0};
        const float k = kVelicineMehurica[i];
        m.localScale = {k, k, k};
        m.SetActive(true);
        // The push along the depth axis is the bubble's own drift in this flat world.
        if (auto* rb = m.Get<Rigidbody>()) rb->AddForce({0, 0, kGuranjeMehurica});
    }
}

// Side walls are told by name, deadly things by tag. The knock-back opposes the flight: at brzXosa
// 3 a spike pushes by {-6, 5} and the floor by {-6, 7}. It has no KrajIgre test, so later touches
// still throw the dead cat about, while Krajigre itself acts once.
void KontrolaRibe::OnCollisionEnter(const Collision& c) {
    GameObject* o = c.other;
    if (!o) return;
    Rigidbody* rb = Telo();
    if (!KrajIgre && (o->name == "levo" || o->name == "desno")) Odskok(o->name == "levo");
    if (o->tag == "prepreka") {
        if (rb) rb->AddImpulse({-brzXosa * 2, brzYosa, 0});
        Krajigre();
    } else if (o->tag == "gore") {
        Krajigre();
    } else if (o->tag == "dole") {
        Krajigre();
        if (rb) rb->AddImpulse({-brzXosa * 2, brzYosa * 1.4f, 0});
    }
}

void KontrolaRibe::Odskok(bool levi) {
    Zvuk(ZidZvuk, kZvukZid);
    if (!levi) progress = SaturatingAdd(progress, 1);  // the right wall counts its point before the table
    if (Animator* a = anim.get()) a->SetBool("pticaLevo", levi);
    // Uses the old speed, so it must come before brzXosa is replaced. When the right wall brings
    // the score to 26, the cat leaves at -3 and -3.25 is stored; the left wall then sends it off
    // at 3.25.
    if (Rigidbody* rb = Telo()) rb->SetVelocity({-brzXosa, kOdskokY, 0});
    const int petIliSest = progress >= 16 && progress <= 25 ? random().Range(5, 7) : 5;
    // At a score of 5 the right wall has already made it 6 and gets three spikes, whereas the left
    // wall still looks up 5, gets two, and adds its point below.
    const Tezina t = TezinaZa(progress, petIliSest);
    brzXosa = levi ? t.brzina : -t.brzina;
    if (GameObject* p = Prepreke.get()) p->SendMessage(levi ? "kolikoPreprekaDesno" : "kolikoPreprekaLevo", t.spikes);
    StartSequence("Pomoc", PonudiBombonu(levi));
    if (levi) {
        DodajPoen();
    } else {
        if (TextRenderer* tx = ProgressTxt.get()) tx->text = std::to_string(progress);
        if (progress % 5 == 0)
            if (GameObject* k = glavnaKamera.get()) k->SendMessage("PromeniBojuPozadine", progress);
    }
}

// Left walls and candies share this, so a candy taken at 9 also triggers the colour change at 10.
void KontrolaRibe::DodajPoen() {
    progress = SaturatingAdd(progress, 1);
    if (TextRenderer* t = ProgressTxt.get()) t->text = std::to_string(progress);
    if (progress % 5 == 0)
        if (GameObject* k = glavnaKamera.get()) k->SendMessage("PromeniBojuPozadine", progress);
}

Sequence KontrolaRibe::PonudiBombonu(bool desno) {
    co_await Wait(kPonudaBombone);
    GameObject* sablon = pomoc.get();
    // Checked after the wait, since the round may have ended meanwhile. An uncollected candy
    // blocks a new one, which keeps one candy in the scene.
    if (Find("Pomoc(Clone)") || KrajIgre || !sablon) co_return;
    const float y = random().Range(kBombonaYMin, kBombonaYMax);
    const float x = desno ? random().Range(kBombonaXMin, kBombonaXMax) : random().Range(-kBombonaXMax, -kBombonaXMin);
    GameObject& b = engine().world().Instantiate(*sablon, {x, y, 0});
    b.localEulerAngles = {0, 0, 0};
    b.SetActive(true);
    // Kept for the "+1", which appears after the candy itself is destroyed.
    zadnjaPozNovcica = {x, y, 0};
}

void KontrolaRibe::OnTriggerEnter(GameObject& other) {
    if (other.tag != "pomoc" || !uzmiNovcic) return;
    Zvuk(BombonicaZvuk, kZvukBombona);
    // Stays false until Bombona finishes, about 1.2 seconds later, so the fading candy cannot
    // score twice.
    uzmiNovcic = false;
    if (auto* a = other.Get<Animation>(); a && a->Has("novcicFadeout")) a->Play("novcicFadeout");
    DodajPoen();
    StartSequence("Bombona", Bombona());
}

Sequence KontrolaRibe::Bombona() {
    // Leaves the fade clip time to show before the candy is removed.
    co_await Wait(0.2f);
    World& w = engine().world();
    w.Destroy(Find("Pomoc(Clone)"));
    if (GameObject* sablon = tekstposleSkupljenogNovcica.get()) {
        GameObject& t = w.Instantiate(*sablon, zadnjaPozNovcica);
        t.localEulerAngles = gameObject().eulerAngles();
        t.SetActive(true);
    }
    co_await Wait(1);
    w.Destroy(Find("Tekst(Clone)"));
    uzmiNovcic = true;
}

void KontrolaRibe::Krajigre() {
    // Several deadly contacts can follow one another; this keeps the sound, the saved score and
    // the end screen to one run.
    if (KrajIgre) return;
    Zvuk(GameOverZvuk, kZvukKraj);
    engine().world().Destroy(Find("Pomoc(Clone)"));
    KrajIgre = true;
    if (Animator* a = anim.get()) a->SetBool("smrt", true);
    PodesiPomociIScore();
    if (GameObject* h = HUD.get()) h->SetActive(false);
    if (GameObject* k = KrajEkran.get()) k->SetActive(true);
    CatFlags::PoceoDaIgraMiniIgricu = true;
    StartSequence("SkloniTelo", SkloniTelo());
}

Sequence KontrolaRibe::SkloniTelo() {
    co_await Wait(kIskljuciTelo);
    // Without a collider the body, still under gravity, drops through the floor.
    if (auto* c = gameObject().Get<Collider>()) c->enabled = false;
}

void KontrolaRibe::PodesiPomociIScore() {
    // Read before anything is written. With a best of 12, a 15 is stored as the record and shown
    // as best; a 9 is stored only as the last score and 12 is shown.
    const int best = store().HasKey(kRekord) ? store().GetInt(kRekord) : 0;
    store().SetInt(kZadnji, progress);
    if (TextRenderer* t = Score.get()) t->text = std::to_string(progress);
    const int pokazi = progress > best ? progress : best;
    if (progress > best) store().SetInt(kRekord, progress);
    if (TextRenderer* t = HighScore.get()) t->text = std::to_string(pokazi);
    Send("Komunikacija", "ScorezaCatSpikes", pokazi);
}

}  // namespace purrlo::spikes
