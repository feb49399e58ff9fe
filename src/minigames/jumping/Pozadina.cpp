/*
 * Keeps the surroundings of the climbing cat in step with it. The camera rises with the cat, and
 * the sky colour and the death line take their height from the camera; scenery that drops out of
 * view below is sent up again through the "IdiGore" message. Bones, the pause screen, the start
 * hint and the revive button work beside that and act on the cat. Pudla::Mrtav ties them together:
 * it is true while the cat is dead and also while the game is paused.
 */
#include "minigames/jumping/Pozadina.h"

#include <cmath>

#include "game/shared_flags.h"
#include "minigames/jumping/Pudla.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/time.h"

namespace purrlo::jumping {

// Without this the first parallax shift would be measured from height 0 instead of from where the
// camera starts.
void Prati::Start() { prethodna_ = gameObject().position().y; }

void Prati::Update() {
    GameObject* k = Kuche.get();
    if (!k) return;
    Vec3 p = gameObject().position();
    const float cilj = k->position().y + kIznad;
    // The camera rises but does not follow a fall; then p.y is unchanged and the layer stands
    // still. When the cat climbs from 10 to 12, the camera goes from 10.5 to 12.5 and the layer is
    // shifted by (10.5 - 12.5) * 0.5 = -1.
    if (p.y < cilj) {
        p.y = cilj;
        gameObject().SetPosition(p);
    }
    if (GameObject* par = Paralax.get()) par->Translate({0, (prethodna_ - p.y) * kParalaks, 0});
    prethodna_ = p.y;
}

Color BojaNeba::Na(float visina) {
    struct Tacka {
        float y;
        Color c;
    };
    static constexpr Tacka kNebo[] = {{0, {0.60f, 0.83f, 0.97f, 1}},   {300, {0.99f, 0.86f, 0.80f, 1}},
                                      {700, {0.78f, 0.66f, 0.92f, 1}}, {1200, {0.20f, 0.22f, 0.45f, 1}},
                                      {2500, {0.08f, 0.09f, 0.22f, 1}}};
    if (visina <= kNebo[0].y) return kNebo[0].c;
    // Takes the first stop at or above the height, so the table must stay sorted by y. Height 500
    // lies between 300 and 700: t is 0.5 and red is halfway from 0.99 to 0.78, 0.885.
    for (size_t i = 1; i < std::size(kNebo); ++i) {
        if (visina > kNebo[i].y) continue;
        const float t = (visina - kNebo[i - 1].y) / (kNebo[i].y - kNebo[i - 1].y);
        const Color a = kNebo[i - 1].c, b = kNebo[i].c;
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
    }
    return kNebo[std::size(kNebo) - 1].c;
}

void BojaNeba::LateUpdate() {
    if (auto* cam = gameObject().Get<Camera>()) cam->background = Na(gameObject().position().y);
}

void PratiKameruEnd::Update() {
    Camera* cam = engine().mainCamera();
    if (!cam) return;
    const float y = cam->gameObject().position().y - kIspod;
    // Standing still while Mrtav keeps the line where NaKrajIgre pushed it, away from the dead
    // cat; after a revive the next update lifts it back into place.
    if (gameObject().position().y < y && !Pudla::Mrtav) gameObject().SetPosition({0, y, 0});
}

void Oblak::Messages(MessageTable& t) { t.On("IdiGore", &Oblak::IdiGore); }

void Oblak::IdiGore() {
    Log("Ide gore");
    gameObject().Translate({0, kSkok, 0});
}

void OblakSprite::OnBecameInvisible() {
    if (Pudla::Mrtav || !KameraIznad()) return;
    if (GameObject* p = gameObject().parent()) p->SendMessage("IdiGore");
}

void PozadinskiDelovi::OnBecameInvisible() {
    // Unlike the clouds, these pieces move up even while the cat is dead or the game is paused.
    if (!KameraIznad()) return;
    Log("nestao");
    if (GameObject* p = gameObject().parent()) p->SendMessage("IdiGore");
}

void SveKoske::Messages(MessageTable& t) { t.On("PovecajBrojKoski", &SveKoske::PovecajBrojKoski); }

void Koska::Messages(MessageTable& t) { t.On("PokupioTeBezMagnet", &Koska::PokupioTeBezMagnet); }

void Koska::Pokupljena() {
    if (GameObject* p = gameObject().parent()) p->SendMessage("PovecajBrojKoski");
    gameObject().SetActive(false);
}

void Koska::PokupioTeBezMagnet() {
    leti_ = false;
    Pokupljena();
}

// Stores where the flight begins but keeps a reference to the target, so Update can aim at the
// cat's present position each frame.
void Koska::PokupioTe(GameObject* cilj) {
    cilj_ = cilj;
    const Vec3 p = gameObject().position();
    pocetak_ = {p.x, p.y};
    t_ = 0;
    leti_ = true;
}

void Koska::Update() {
    if (!leti_) return;
    GameObject* c = cilj_.get();
    if (!c) {
        leti_ = false;
        return;
    }
    t_ += time().deltaTime() * (Pudla::Mrtav ? kBrzinaMrtav : kBrzina);
    if (t_ >= 1) t_ = 0;
    const Vec2 kraj{c->position().x, c->position().y};
    // The control point lies behind the start, half the distance further from the cat, so the bone
    // backs off before it flies in. From x = 2 to a cat at 0 the control is 3: the bone is at 2.25
    // for t = 0.25, back at 2 for 0.5 and at 1.25 for 0.75.
    const Vec2 kontrola{pocetak_.x + (pocetak_.x - kraj.x) * 0.5f, pocetak_.y + (pocetak_.y - kraj.y) * 0.5f};
    const float u = 1 - t_;
    const float x = u * u * pocetak_.x + 2 * t_ * u * kontrola.x + t_ * t_ * kraj.x;
    const float y = u * u * pocetak_.y + 2 * t_ * u * kontrola.y + t_ * t_ * kraj.y;
    gameObject().SetPosition({x, y, 0});
    if (std::fabs(x - kraj.x) < kBlizu && std::fabs(y - kraj.y) < kBlizu) {
        leti_ = false;
        Pokupljena();
    }
}

void PauzaJump::Ucitaj(int scena) {
    // Pauziraj stopped the clock, and the next scene must not begin with time standing still.
    time().SetTimeScale(1);
    poceoUcitavanje = true;
    scena_ = scena;
    frejm_ = time().frameCount();
}

void PauzaJump::Update() {
    // The load waits for the next frame, as the button's own animation would.
    if (poceoUcitavanje && scena_ >= 0 && time().frameCount() > frejm_) {
        // The flag is static and outlives the scene, and the pause left it true.
        Pudla::Mrtav = false;
        LoadScene(scena_);
        scena_ = -1;
        return;
    }
    if (poceoUcitavanje || dodir_.SvezOtvoren(*this)) return;
    if (input().backPressed()) {
        time().SetTimeScale(1);
        if (GameObject* h = HUD.get()) h->SetActive(true);
        gameObject().SetActive(false);
        Send("kobeGlavni", "Odpauziraj");
        return;
    }
    const std::string klik = dodir_.Korak(*this, mini::KameraZa(*this, HudCamera));
    if (klik == "Resume") {
        if (GameObject* h = HUD.get()) h->SetActive(true);
        Send("kobeGlavni", "Odpauziraj");
    } else if (klik == "Restart") {
        Ucitaj(engine().currentScene());
    } else if (klik == "Quit") {
        SwitcherFlags::izIgrica = true;
        Ucitaj(1);
    }
}

}  // namespace purrlo::jumping

namespace purrlo::jumping {

void Uputstvo::Start() {
    Invoke("Sakrij", traje, [this] { gameObject().SetActive(false); });
}

void Uputstvo::Update() {
    const Input& in = input();
    const Pudla* p = pudla.get();
    // The landing that begins every climb is not yet the player's climb.
    const bool odskocila = p && p->odskoci > 1;
    if (Pudla::Mrtav || odskocila || in.GetMouseButtonDown() || std::fabs(in.acceleration().x) > kNagib)
        gameObject().SetActive(false);
}

void DugmeOzivi::OnEnable() {
    dodir_.Otvoren(*this);
    if (GameObject* d = gameObject().FindChild("OziviDugme")) d->SetActive(!iskoriscen);
}

void DugmeOzivi::Update() {
    if (iskoriscen) return;
    if (dodir_.Korak(*this, mini::KameraZa(*this, HudCamera)) != "OziviDugme") return;
    GameObject* macka = Find("kobeGlavni");
    Pudla* p = macka ? macka->Get<Pudla>() : nullptr;
    // The chance is spent after this test, so a press while the cat is missing or alive does not
    // use it up.
    if (!p || !Pudla::Mrtav) return;
    iskoriscen = true;
    p->Ozivi();
    if (GameObject* k = kraj.get()) k->SetActive(false);
}

}  // namespace purrlo::jumping
