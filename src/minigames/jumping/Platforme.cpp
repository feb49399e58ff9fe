/*
 * Runs the platforms once they are laid. Control arrives as messages sent by name when the cat
 * lands, as visibility callbacks on the sprites, and through per-frame updates for the switch
 * platforms and the finger. Scripts on a child pass the event up to a parent or grandparent, so
 * the depth of the hierarchy matters. A used platform is set inactive, not destroyed. The
 * invisibility callbacks do nothing while Pudla::Mrtav is set, during pause as well as after
 * death.
 */
#include "minigames/jumping/Platforme.h"

#include <cmath>

#include "minigames/jumping/Bazeni.h"
#include "minigames/jumping/Pudla.h"
#include "platform/animation.h"
#include "platform/bodies.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/random.h"

namespace purrlo::jumping {

namespace {
// The body's name doubles as its state: a press picks up the first name but not the second, and
// the cat's table pays 100 for the first and 0 for the second.
constexpr const char* kTeloPomeranje = "PlatformaDetePomeranje";
constexpr const char* kTeloPomeranje2 = "PlatformaDetePomeranje2";
constexpr float kNestajeMin = 1, kNestajeMax = 4;

void Sakrij(GameObject* o) {
    if (o) o->SetActive(false);
}
}  // namespace

// Compares two upright rectangles, so rotation is ignored and touching edges count as visible.
// With an orthographicSize of 5 and a half height of 0.5, an object is in view up to 5.5 units
// above or below the camera. With neither renderer the centre alone decides.
bool UVidokrugu(const GameObject& o, const Camera& cam) {
    Vec2 pola{0, 0};
    Vec2 w{0, 0};
    if (auto* s = o.Get<SpriteRenderer>()) w = s->worldSize();
    else if (auto* r = o.Get<RectRenderer>()) w = r->size;
    {
        Vec3 sc = o.lossyScale();
        pola = {std::fabs(w.x * sc.x) * 0.5f, std::fabs(w.y * sc.y) * 0.5f};
    }
    const Vec3 p = o.position();
    const Vec3 c = cam.gameObject().position();
    const float visina = cam.orthographicSize;
    const float sirina = visina * cam.aspect();
    return std::fabs(p.x - c.x) <= sirina + pola.x && std::fabs(p.y - c.y) <= visina + pola.y;
}

// ---- switch platforms ----

void PrekidacPlatforma::Messages(MessageTable& t) { t.On("PromeniStanje", &PrekidacPlatforma::PromeniStanje); }

void PrekidacPlatforma::PromeniStanje() {
    if (GameObject* p = gameObject().parent()) p->SendMessage("PromeniStanje");
}

// The clamp keeps the index inside the three columns. With the default columns, state 0 sends a
// plain platform to -2 and a Kontra one to 2; state 1 sends both to 0.
float PrekidacPlatforma::Cilj() const {
    const int s = std::clamp(HolderPrekidaciPlatforme::StanjePrekidaci, 0, 2);
    return Pozicije[Kontra ? 2 - s : s];
}

void PrekidacPlatforma::Update() {
    Vec3 p = gameObject().position();
    const float cilj = Cilj();
    const float d = cilj - p.x;
    // Nearer than one step it lands exactly on the column; a full step would overshoot and leave
    // it swinging to and fro.
    p.x = std::fabs(d) < kKorak ? cilj : p.x + (d > 0 ? kKorak : -kKorak);
    gameObject().SetPosition(p);
}

// ---- moving chain ----

void PomeranjePlatforma::Messages(MessageTable& t) {
    t.On("SkocioNaMene", &PomeranjePlatforma::SkocioNaMene);
    t.On("UgasiStrelice", &PomeranjePlatforma::UgasiStrelice);
}

GameObject* PomeranjePlatforma::Telo() const { return gameObject().child(0); }

// Restores what the first landing used up, so a reused platform can be dragged and paid for again;
// OnDisable has already reset PrviPut.
void PomeranjePlatforma::OnEnable() {
    if (GameObject* s = Strelice.get()) s->SetActive(true);
    if (GameObject* t = Telo()) t->name = kTeloPomeranje;
}

void PomeranjePlatforma::UgasiStrelice() { Sakrij(Strelice.get()); }

void PomeranjePlatforma::SkocioNaMene() {
    if (!PrviPut) return;
    PrviPut = false;
    // The name is checked at the press alone, so the rename below would not end a drag already
    // under way.
    if (GameObject* k = Find("KliktanjeNaPlatforme"))
        if (auto* kl = k->Get<KliktanjeNaPlatforme>()) kl->PrekiniDrzanje(&gameObject());
    if (GameObject* t = Telo()) t->name = kTeloPomeranje2;
    if (GameObject* p = gameObject().parent()) p->SendMessage("SkocioNa", index);
}

void PojavljivanjePlatforma::Messages(MessageTable& t) {
    t.On("SkocioNaMene", &PojavljivanjePlatforma::SkocioNaMene);
}

void PojavljivanjePlatforma::SkocioNaMene() {
    if (GameObject* p = gameObject().parent()) p->SendMessage("SkocioNa", index);
}

// ---- disappearing platforms ----

void PlatformaKojaNestaje::Messages(MessageTable& t) {
    t.On("UgasiSeSkocio", &PlatformaKojaNestaje::UgasiSeSkocio);
    t.On("UgasiSe", &PlatformaKojaNestaje::UgasiSe);
    t.On("Nestajem", &PlatformaKojaNestaje::Nestajem);
}

void PlatformaKojaNestaje::UgasiSeSkocio() { UgasiSe(); }

// A landing and the sprite's countdown can both get here; the IsInvoking check keeps the first
// timer instead of adding a second.
void PlatformaKojaNestaje::UgasiSe() {
    if (auto* a = gameObject().Get<Animator>()) a->SetTrigger("UgasiSe");
    // The vanish clip ends by hiding the platform.
    if (!IsInvoking("Nestajem")) Invoke("Nestajem", DuzinaNestajanja, [this] { Nestajem(); });
}

void PlatformaKojaNestaje::Nestajem() {
    // Nestajem can also arrive as a message, and a timer left running could hide the platform
    // after it is back in use.
    CancelInvoke("Nestajem");
    gameObject().SetActive(false);
}

void NestajanjeSprite::Messages(MessageTable& t) {
    t.On("PotvrdiGashenje", &NestajanjeSprite::PotvrdiGashenje);
}

// The countdown starts whether or not the sprite is armed; Nestani looks at UgasiSe when it runs
// out, so PotvrdiGashenje may come later.
void NestajanjeSprite::OnBecameVisible() {
    Invoke("Nestani", random().Range(kNestajeMin, kNestajeMax), [this] { Nestani(); });
}

void NestajanjeSprite::Nestani() {
    if (!UgasiSe) return;
    UgasiSe = false;
    GameObject* p = gameObject().parent();
    GameObject* platforma = p ? p->parent() : nullptr;
    if (platforma) platforma->SendMessage("UgasiSe");
}

void NestajanjeSprite::OnBecameInvisible() {
    if (Pudla::Mrtav || !KameraIznad()) return;
    UgasiSe = false;
    GameObject* p = gameObject().parent();
    Sakrij(p ? p->parent() : nullptr);
}

// ---- recyclers ----

void ObicnaSprite::OnBecameInvisible() {
    if (Pudla::Mrtav || !KameraIznad()) return;
    GameObject* p = gameObject().parent();
    Sakrij(p ? p->parent() : nullptr);
}

void UgasiCaleta::OnBecameInvisible() {
    if (Pudla::Mrtav || !KameraIznad()) return;
    Sakrij(gameObject().parent());
}

void Platt::OnBecameInvisible() {
    if (!Pudla::Mrtav) gameObject().SetActive(false);
}

// ---- dragging ----

void KliktanjeNaPlatforme::Messages(MessageTable&) {}

void KliktanjeNaPlatforme::PrekiniDrzanje(GameObject* platforma) {
    // Landing on one platform must not drop another that the finger holds.
    if (platforma && PrivremeniCale.get() == platforma) {
        Pomeraj = false;
        PrivremeniCale = nullptr;
    }
}

// Press, hold and release are handled in that order, so a press and release within one frame leave
// nothing held.
void KliktanjeNaPlatforme::Update() {
    const Input& in = input();
    Camera* cam = engine().mainCamera();
    if (!cam) return;
    const Vec3 svet = cam->ScreenToWorldPoint({in.mousePosition().x, in.mousePosition().y, 10});
    if (in.GetMouseButtonDown()) {
        // The moving platforms' bodies carry touch colliders for this ray.
        auto hit = Raycast(engine().world(), cam->ScreenPointToRay(in.mousePosition()), 0, cam->cullingMask);
        Privremeni = hit ? hit->object : nullptr;
        GameObject* h = Privremeni.get();
        if (h && h->name == kTeloPomeranje && h->parent()) {
            PrivremeniCale = h->parent();
            Pomeraj = true;
        }
    }
    if (Pomeraj && in.GetMouseButton()) {
        if (GameObject* p = PrivremeniCale.get()) p->SetPosition({svet.x, svet.y, 0});
    }
    if (in.GetMouseButtonUp()) {
        Pomeraj = false;
        PrivremeniCale = nullptr;
    }
}

}  // namespace purrlo::jumping
