// The dress-up room part and its controller.
#include "care/dressUp.h"

#include <cmath>

#include "game/shared_flags.h"
#include "care/UgasiSe.h"
#include "care/care_delovi.h"
#include "home/KontrolaMacke.h"
#include "home/glavniEkran.h"
#include "game/touch.h"
#include "game/scene_kit.h"
#include "platform/animation.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/resources.h"
#include "platform/scene_parts.h"
#include "platform/store.h"
#include "platform/world.h"
#include "game/scene_layers.h"
#include "game/stored_outfit.h"

namespace purrlo {

namespace {
using M = CatFlags;
using namespace care;
}  // namespace

void dressUp::Messages(MessageTable& t) {
    t.On("PromeniNaocare", &dressUp::PromeniNaocare);
    t.On("PromeniOdelo", &dressUp::PromeniOdelo);
}

void dressUp::Start() {
    BrojTrenutnoOdelo = SacuvanoOdelo(store());
    BrojTrenutneNaocare = store().HasKey("naocare") ? store().GetInt("naocare", -1) : -1;
    // A stored pair that does not exist counts as none: the next press starts the cycle.
    if (BrojTrenutneNaocare < -1 || BrojTrenutneNaocare >= static_cast<int>(Naocare.size())) {
        engine().log().Once("naocare-van-opsega", "naocare " + std::to_string(BrojTrenutneNaocare) + " van opsega, bez naocara");
        BrojTrenutneNaocare = -1;
    }
}

void dressUp::OnEnable() {
    M::DaLiJeUDressUPSoba = true;
    M::DaLiJePromenioJednuKombinaciju = false;
    PoravnajDugmice();
}

void dressUp::PoravnajDugmice() {
    // The two buttons stand in the left column, wherever the main screen put it for
    // this screen's shape (the play room's first button marks it).
    World& w = *gameObject().world();
    GameObject* kolona = w.FindIncludingInactive("PoljubacDugme");
    if (!kolona) return;
    float x = kolona->position().x;
    for (const char* ime : {"NaocareDuggme", "SkinDuggme"})
        if (GameObject* d = w.FindIncludingInactive(ime)) {
            Vec3 p = d->position();
            d->SetPosition({x, p.y, p.z});
        }
    sirina_ = engine().screen().width;
    visina_ = engine().screen().height;
}

void dressUp::OnDisable() { M::DaLiJeUDressUPSoba = false; }

void dressUp::LateUpdate() {
    // After the main screen has laid its bars out again for a new screen shape.
    if (engine().screen().width != sirina_ || engine().screen().height != visina_) PoravnajDugmice();
    // After every script moved its anchor this frame, so no line trails a frame behind.
    for (size_t i = 0; i < Linije.size() && i < Tacke.size(); ++i) {
        auto* l = Linije[i].get();
        auto* t = Tacke[i].get();
        if (l && t && !l->points.empty()) l->points[0] = t->position();
    }
}

void dressUp::Update() {
    Camera* cam = HudCamera.get();
    if (!cam) return;
    const Tap t = touch_.Step(*this, cam);
    if (t.down) {
        rez = t.hit;
        if (Sadrzi(rez, "Duggme")) {
            Zvuk(*this, 1);
            PlayPressAnimation(Find(rez));
        }
    }
    if (t.up) {
        const std::string& ime = t.clicked;
        if (Sadrzi(ime, "Duggme")) {
            if (ime == "NaocareDuggme") {
                Zvuk(*this, 0);
                PromeniNaocare();
            } else if (ime == "SkinDuggme") {
                Zvuk(*this, 0);
                PromeniOdelo();
            }
        }
        rez.clear();
    }
}

void dressUp::Iskra(int i) {
    if (i < static_cast<int>(Efekti.size()))
        if (auto* e = Efekti[i].get()) {
            e->SetActive(false);  // a sparkle still showing starts again
            e->SetActive(true);
        }
}

void dressUp::PromeniNaocare() {
    Iskra(0);
    int n = static_cast<int>(Naocare.size());
    ++BrojTrenutneNaocare;
    if (BrojTrenutneNaocare >= n || BrojTrenutneNaocare < -1) BrojTrenutneNaocare = -1;
    for (int i = 0; i < n; ++i)
        if (auto* o = Naocare[i].get()) o->SetActive(i == BrojTrenutneNaocare);
    store().SetInt("naocare", BrojTrenutneNaocare);
    PosleIzmene();
}

void dressUp::PromeniOdelo() {
    Iskra(1);
    int n = SacuvanoOdelo(store()) + 1;
    // Past the last outfit (or from a stored number that is none of ours) back to 0.
    if (n < 0 || n >= kBrojOdela) n = 0;
    BrojTrenutnoOdelo = n;
    if (xiaolv) xiaolv->color = rangeColor[random().Range(0, static_cast<int>(rangeColor.size()))];
    if (Odelo) Odelo->mainTexture = Resources::LoadTexture("Odela/Textura" + std::to_string(n));
    store().SetInt("odelo", n);
    PosleIzmene();
}

void dressUp::PosleIzmene() {
    M::DaLiJePromenioJednuKombinaciju = true;
    if (auto* m = SkriptaMacka.get()) m->PremiumAnimacije(18);
    StartSequence("Izvestaj", IzvestajTutorijala());
}

Sequence dressUp::IzvestajTutorijala() {
    co_await Wait(2.f);
    if (jednom) {
        jednom = false;
        Send("Glavni", "ProveriTutorijal", 0);
    }
}

void Njihanje::Update() {
    t_ += time().deltaTime();
    GameObject& o = gameObject();
    o.localPosition = {pocetak_.x + amplituda * std::sin(t_ * brzina + faza),
                       pocetak_.y + 0.3f * amplituda * std::sin(2 * (t_ * brzina + faza)), pocetak_.z};
}

}  // namespace purrlo
