// Scene 1, the pet home ("glavna"): cameras, the cat, the need displays, the rooms, the
// three button bars, the clouds, the overlays and the sound player. Rooms, overlays and
// the needs model are parts other subsystems build (see src/home/README.md); the
// stand-ins of home/stand_in_scene.cpp fill the gaps. One function per section.
#include "home/glavna_scene.h"

#include <map>
#include <string>
#include <vector>

#include "game/layout.h"
#include "game/scene_kit.h"
#include "game/shared_flags.h"
#include "home/AmbijentKuce.h"
#include "home/KontrolaMacke.h"
#include "home/Muve.h"
#include "home/cat_rig.h"
#include "home/glavniEkran.h"
#include "game/helpers/ZvezdiceEfekti.h"
#include "home/kontrolaEkrana.h"
#include "l10n/xmlParser.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/scene_parts.h"
#include "shell/ZvuciSve.h"

namespace purrlo {

namespace {

constexpr int kUI = kLayerUI;
constexpr float kHudPolaVisine = 6.4f;
constexpr float kDoleY = -5.65f;  // the bottom bar
constexpr float kGoreY = 5.75f;   // the need displays

GameObject* Deo(const std::string& ime, Engine& e) {
    return ScenePartRegistry::Has(ime) ? ScenePartRegistry::Build(ime, e) : nullptr;
}

// What the sections share while the scene is built.
struct Glavna {
    Engine& e;
    World& w;
    glavniEkran& ge;
    kontrolaEkrana& ke;
    KontrolaMacke& km;
    GameObject* hud = nullptr;  // root of the HUD's bars, columns and clouds (made before the rooms)
};

// A perspective view of the cat and the rooms, and the orthographic HUD above it.
Camera& NapraviKamere(World& w) {
    GameObject& kamera = kit::Root(w, {"Main Camera", kGlavnaKamera, kLayerDefault});
    kamera.tag = "MainCamera";
    auto& cam = kamera.Add<Camera>();
    cam.orthographic = false;
    cam.fieldOfView = kGlavnaKameraFov;
    cam.cullingMask = LayerBit(kLayerDefault);
    cam.background = {0.96f, 0.88f, 0.78f, 1};
    kamera.Add<FitCameraWidth>();  // a tall phone sees the 9:16 width, and more wall and floor
    GameObject& hudObj = kit::Root(w, {"HudCamera", {0, 0, -10}, kUI});
    auto& hud = hudObj.Add<Camera>();
    hud.orthographic = true;
    hud.orthographicSize = kHudPolaVisine;
    hud.cullingMask = LayerBit(kUI);
    hud.depth = 1;
    hud.clearBackground = false;
    hudObj.Add<FitCameraWidth>();
    return hud;
}

// The sound player: entry n is sounds/home/NN.
ZvuciSve& NapraviZvuke(World& w) {
    GameObject& zvuci = kit::Root(w, {"ZvuciSve"});
    auto& zs = zvuci.Add<ZvuciSve>();
    auto izvor = [&](const std::string& ime, const std::string& zvuk) -> AudioSource& {
        auto& src = zvuci.AddChild(ime).Add<AudioSource>();
        src.clip = Resources::LoadSound(zvuk);
        return src;
    };
    for (int n = 0; n < zvuk::kBroj; ++n) {
        char put[32];
        std::snprintf(put, sizeof put, "sounds/home/%02d", n);
        AudioSource& src = izvor("Zvuk" + std::to_string(n), put);
        src.loop = ZvukJeLoop(n);
        zs.Zvuci.push_back(&src);
    }
    zs.gugugaga = &izvor("gugugaga", "sounds/home/gugugaga");
    return zs;
}

// The quiet bed of sound under the house, in the music group.
void NapraviAmbijent(World& w) {
    GameObject& bed = kit::Root(w, {"Ambijent"});
    auto& src = bed.Add<AudioSource>();
    src.clip = Resources::LoadSound("sounds/home/ambient");
    bed.Add<AmbijentKuce>().izvor = &src;
}

// Flies and stink lines around a dirty cat.
GameObject& NapraviMuve(GameObject& macka) {
    GameObject& m = kit::Child(macka, {"Muve", {0, 1.4f, -0.3f}});
    auto& mv = m.Add<Muve>();
    mv.muve = &kit::AddParticles(m, kit::Flies());
    mv.stroka = std::make_shared<Material>();
    mv.stroka->name = "stroka";
    mv.stroka->color = {0.45f, 0.6f, 0.25f, 1};
    mv.stroka->SetColor("_TintColor", {0.45f, 0.6f, 0.25f, 0.4f});
    static const Vec3 kSmrad[] = {{-1.05f, 0.0f, 0}, {1.05f, 0.3f, 0}, {0.05f, 1.8f, 0}};
    for (int i = 0; i < 3; ++i) {
        GameObject& s = kit::Child(m, {"Smrad" + std::to_string(i), kSmrad[i]});
        if (auto sprite = Resources::LoadSprite("art/home/stink_line")) {
            auto& r = s.Add<SpriteRenderer>();
            r.sprite = sprite;
            r.size = {0.35f, 0.7f};
            r.material = mv.stroka;
            r.sortingOrder = 899;
        } else {
            auto& l = s.Add<LineRenderer>();
            l.points = {{0, 0, 0}, {0.1f, 0.2f, 0}, {-0.05f, 0.4f, 0}, {0.08f, 0.6f, 0}};
            l.width = 0.05f;
            l.color = {0.45f, 0.6f, 0.25f, 0.4f};
            l.sortingOrder = 899;
        }
    }
    m.SetActive(false);
    return m;
}

// The cat with its effects, its hungry cloud and the voice listener's object.
KontrolaMacke& NapraviMacku(Engine& e, glavniEkran& ge) {
    World& w = e.world();
    GameObject& mackaObj = kit::Root(w, {"KontrolaMacke"});
    CatRig rig = BuildCat(e, mackaObj);
    auto& km = mackaObj.Add<KontrolaMacke>();
    km.MackaAnim = rig.animator;
    km.DuzineAnimacije = rig.clipLengths;
    km.MackaMat = rig.catMaterial;
    km.UstaTacka = rig.mouthPoint;
    km.CatRoot = rig.root;
    ge.SkriptaMacka = &km;
    ge.MackaAnim = rig.animator;
    ge.MackaCela = rig.root;
    ge.Odelo = rig.outfitMaterial;
    for (auto* n : rig.glasses) ge.naocare.push_back(n);

    km.Muve = &NapraviMuve(mackaObj);
    GameObject& ljuto = kit::Child(mackaObj, {"efekatPapricica", {0, 1.7f, -0.6f}});
    kit::AddParticles(ljuto, kit::Heat());
    ljuto.SetActive(false);
    km.efekatPapricica = &ljuto;

    // The hungry thought cloud (the same object for the cat and the main screen).
    GameObject& oblak = kit::Root(w, {"OblacicGladnaMacka", {1.7f, 3.2f, 0}, kUI});
    kit::AddSprite(oblak, {.art = "art/home/cloud", .size = {2.4f, 1.7f}, .fallback = {1, 1, 1, 0.95f}, .order = 40});
    GameObject& riba = kit::Child(oblak, {"Riba", {0, 0.05f, -0.1f}});
    kit::AddSprite(riba,
                   {.art = "art/home/food_fish", .size = {1.0f, 0.6f}, .fallback = {0.4f, 0.6f, 0.9f, 1}, .order = 41});
    oblak.SetActive(false);
    km.OblacicGladnaMacka = &oblak;
    ge.OblacicGladnaMacka = &oblak;

    // The voice listener's object (shown while the cat is idle).
    GameObject* slusa = Deo("home/listener", e);
    if (!slusa) {
        slusa = &kit::Root(w, {"SlushanjeObjekat", {2.6f, -3.9f, 0}, kUI});
        kit::AddSprite(*slusa, {.art = "art/home/listening", .size = {0.7f, 0.7f},
                                .fallback = {0.55f, 0.8f, 1, 0.85f}, .order = 30});
        slusa->SetActive(false);
    }
    km.SlushanjeObjekat = slusa;
    ge.SlushanjeObjekat = slusa;
    Deo("home/saving_notice", e);  // tells the player when progress cannot be saved
    return km;
}

// The needs model and its five displays ("Dugmici", a part of the care rooms); the
// main screen lays out the displays' "Potreba_*" children.
GameObject& NapraviPotrebe(Glavna& g) {
    GameObject* d = Deo("home/needs", g.e);
    if (!d) {
        d = &kit::Root(g.w, {"Dugmici", {}, kUI});
        g.e.log().Once("glavna-bez-potreba", "glavna: no needs model registered, the needs stay still");
    }
    for (auto& c : d->children())
        if (c->name.rfind("Potreba_", 0) == 0) {
            c->localPosition.y = kGoreY;
            c->Add<FollowScreenEdge>().kamera = g.ge.HudCamera.get();
            g.ge.TrakePotreba.push_back(c.get());
        }
    return *d;
}

// The darkness while the lights are out, the sleep marks, the kiss, the gifts and the
// potion's sparkles: drawn in front of the rooms and the cat.
void NapraviEfekte(Glavna& g) {
    GameObject& tama = kit::Root(g.w, {"Zatamnjenje", {0, 1.25f, -2.f}});
    kit::AddRect(tama, {.size = {30, 20}, .color = {0.04f, 0.05f, 0.18f, 0.62f}, .order = 1000});
    tama.SetActive(false);
    g.ge.Zatamnjenje = &tama;

    // Above the head, left of the right column's settings button.
    GameObject& zz = kit::Root(g.w, {"SpavanjeGame", {0.3f, 2.5f, -0.6f}});
    for (int i = 0; i < 3; ++i) {
        const float v = 0.3f + 0.1f * static_cast<float>(i);
        GameObject& z = kit::Child(zz, {"Z" + std::to_string(i), {0.3f * i, 0.35f * i, 0}});
        kit::AddSprite(z, {.art = "art/home/sleep_z", .size = {v, v}, .fallback = {0.85f, 0.9f, 1, 1}, .order = 1001});
    }
    zz.SetActive(false);
    g.ge.SpavanjeGame = &zz;

    GameObject& poljubac = kit::Root(g.w, {"Poljubac", {0.6f, 2.3f, -0.8f}});
    kit::AddSprite(poljubac, {.art = "art/home/kiss", .size = {0.8f, 0.7f}, .fallback = {1, 0.4f, 0.55f, 1}, .order = 950});
    poljubac.SetActive(false);
    g.ge.Poljubac = &poljubac;
    for (int i = 0; i < 3; ++i) {
        const float f = static_cast<float>(i);
        GameObject& poklon = kit::Root(g.w, {"Poklon" + std::to_string(i), {-1.0f + f, -0.1f, -0.8f}});
        kit::AddSprite(poklon, {.art = "art/home/gift" + std::to_string(i + 1), .size = {0.8f, 0.8f},
                                .fallback = {0.5f + 0.2f * f, 0.8f - 0.2f * f, 0.9f, 1}, .order = 950});
        poklon.SetActive(false);
        g.ge.Pokloni.push_back(&poklon);
    }

    GameObject& zv = kit::Root(g.w, {"zvezdicePotion", {0, 1.4f, -0.8f}});
    kit::ParticleDef iskre = kit::Sparkles();
    iskre.lifetime = 1.2f;
    iskre.speed = 1.2f;
    iskre.size = 0.18f;
    iskre.box = {1.4f, 2.0f};
    iskre.endColor = {0.7f, 0.6f, 1, 0};
    iskre.maxParticles = 100;  // ZvezdiceEfekti lowers it as the sparkles fade
    iskre.order = 960;
    kit::AddParticles(zv, iskre);
    zv.Add<ZvezdiceEfekti>();
    zv.SetActive(false);
    g.ge.zvezdicePotion = &zv;
}

// Rooms 0-7 (5 is "no room"): a registered part's "Pozadina", "Kontrole", "Stanje", or
// the stand-in.
void NapraviSobe(Glavna& g) {
    for (int n = 0; n < soba::kBroj; ++n) {
        DeloviSobe d;
        if (n != soba::Nijedna) {
            if (GameObject* deo = Deo("home/room/" + std::to_string(n), g.e)) {
                d = {deo->FindChild("Pozadina"), deo->FindChild("Kontrole"), deo->FindChild("Stanje")};
                if (!d.pozadina && !d.kontrole && !d.stanje) d.pozadina = deo;
            } else {
                d = NapraviZamenuSobe(g.e, n, *g.hud);
            }
        }
        g.ge.SobePozadine.push_back(d.pozadina);
        g.ge.SobeDugmiciEkrani.push_back(d.kontrole);
        g.ge.AktivnaStanja.push_back(d.stanje);
        for (GameObject* o : {d.pozadina, d.kontrole, d.stanje})
            if (o) o->SetActive(false);
    }
    // Objects a room part may bring along, found by name.
    if (auto* h = g.w.FindIncludingInactive("HolderHranaSve")) g.km.HolderHranaSve = h;
    if (auto* d = g.w.FindIncludingInactive("DressUpEkran")) g.ge.DressUpEkran = d;
}

// The bands behind the bottom bar and the need displays, and the five room buttons
// with their "on" halos.
void NapraviDonjuTraku(Glavna& g) {
    // The bar and its halos under two holders, which a room may hide whole (the piano).
    GameObject& dugmici = kit::Child(*g.hud, {"DugmiciGlavni"});
    GameObject& iznad = kit::Child(*g.hud, {"DugmiciGlavniIznad"});
    kit::AddRect(kit::Child(dugmici, {"DonjaTraka", {0, kDoleY, 1}}),
                 {.size = {40, 1.5f}, .color = {0.55f, 0.36f, 0.26f, 0.92f}, .order = 1});
    GameObject& gornja = kit::Child(*g.hud, {"GornjaTraka", {0, kGoreY, 1}});
    kit::AddRect(gornja, {.size = {40, 1.3f}, .color = {1, 0.97f, 0.9f, 0.88f}, .order = 1});
    // The bars stay at the screen's top and bottom edges on a tall phone.
    for (GameObject* o : {&dugmici, &iznad, &gornja}) o->Add<FollowScreenEdge>().top = o == &gornja;
    static const char* kDole[] = {"DugmeSobaIgra", "DugmeDressUp", "DugmeKuhinja", "DugmeKupatilo",
                                  "DugmeSpavacaSoba"};
    for (const char* ime : kDole) {
        GameObject& d = kit::Button(dugmici, {.name = ime, .position = {0, kDoleY, 0}, .size = 1.15f});
        g.ge.DugmiciDole.push_back(&d);
        GameObject& iz = kit::Child(iznad, {std::string(ime) + "Iznad", {0, kDoleY, -0.2f}});
        kit::AddSprite(iz, {.art = std::string("art/home/buttons/") + ime + "_on", .size = {1.3f, 1.3f},
                            .fallback = {1, 0.9f, 0.4f, 0.55f}, .order = 12});
        g.ge.DugmiciDoleIznad.push_back(&iz);
    }
}

// Right column: 0 settings, 1 mini-games, 2 record a gameplay video, 3 music room,
// 4 recorded videos (beside 2), 5 piano room.
void NapraviDesnuKolonu(Glavna& g) {
    struct D {
        const char* ime;
        float y;
    };
    // The recorded-videos button ends the column, under the voice recording's button.
    static const D kDesno[] = {{"DugmeSettings", 4.3f}, {"MoreGamesDugme", 3.0f}, {"DugmmeSnimanje", 0.4f},
                               {"PlayMusicDugme", 1.7f}, {"DugmmePlay", glavniEkran::kDugmeVideaY},   {"DugmeKlavirSoba", glavniEkran::kDugmeKlavirY}};
    for (const D& d : kDesno) {
        GameObject& o = kit::Button(*g.hud, {.name = d.ime, .position = {0, d.y, 0}});
        g.ge.DugmiciDesno.push_back(&o);
    }
    // The lens dot of the record button: black at rest, red and blinking while a video records.
    GameObject& tacka = kit::Child(*g.ge.DugmiciDesno[2].get(), {"IkonicaKamera", {-0.07f, -0.01f, -0.05f}});
    kit::AddSprite(tacka, {.art = "art/home/rec_dot", .size = {0.16f, 0.16f}, .fallback = Color::White(), .order = 11,
                           .corner = 0.5f, .tint = Color::Black()});
    g.ge.ikonicaKamera = &tacka;
}

// Left column: the room controls the rooms made (entries 0-7), entry 10 the tour's skip
// button; the lamp's two icons; the play room's gift box.
void NapraviLevuKolonu(Glavna& g) {
    static const char* kLevo[] = {"PoljubacDugme", "PoklonDugme",   "IgraDugme",       "KlupkoDugme",
                                  "DugmeSpavanje", "DugmePotion",   "DugmeBackCarols", "DugmeBackSviranje"};
    for (const char* ime : kLevo) g.ge.DugmiciLevo.push_back(g.w.FindIncludingInactive(ime));
    g.ge.DugmiciLevo.resize(10);
    GameObject& skip = kit::Button(*g.hud, {.name = "DugmmeSkip", .position = {0, -4.3f, 0}, .size = 1.0f});
    skip.SetActive(false);
    g.ge.DugmiciLevo.push_back(&skip);
    g.ge.dugmeSkipTutorijal = &skip;

    if (auto* lampa = g.w.FindIncludingInactive("DugmeSpavanje")) {
        for (int k = 0; k < 2; ++k) {
            GameObject& ik = kit::Child(*lampa, {k == 0 ? "SijalicaOn" : "SijalicaOff", {0, 0, -0.1f}});
            kit::AddSprite(ik, {.art = k == 0 ? "art/home/lamp_on" : "art/home/lamp_off", .size = {0.9f, 0.9f},
                                .fallback = k == 0 ? Color{1, 0.92f, 0.45f, 1} : Color{0.35f, 0.35f, 0.5f, 1},
                                .order = 11});
            g.ge.SijalicaOnOFF.push_back(&ik);
        }
        g.ge.SijalicaOnOFF[1]->SetActive(false);
    }
    GameObject& kutija = kit::Child(*g.hud, {"PoklonceCol", {0, -3.6f, 0}});
    kit::AddSprite(kutija, {.art = "art/home/gift_box", .size = {1.6f, 1.6f}, .fallback = {0.9f, 0.3f, 0.4f, 1},
                            .order = 30});
    kit::AddTouchBox(kutija, {1.6f, 1.6f});
    kutija.SetActive(false);
    g.ge.poklonKutija = &kutija;
}

// Clouds: 0-3 the tour's, 10/11 the mini-games hint, 14 the piano hint; hands: 12 at
// the gift box, 13 at the lamp, 20/21 the bottom bar's pointers.
void NapraviOblake(Glavna& g) {
    g.ge.SobeTutorijali.resize(15);
    auto oblak = [&](int i, Vec3 pos, const std::string& tekst) {
        GameObject& o = kit::Child(*g.hud, {"Oblak" + std::to_string(i), pos});
        kit::AddSprite(o, {.art = "art/home/cloud", .size = {3.4f, 1.8f}, .fallback = {1, 1, 1, 0.95f}, .order = 40});
        GameObject& t = kit::Child(o, {"Tekst", {0, -0.06f, -0.1f}});
        // The cloud drawing narrows toward its edges: the text keeps to its inner box,
        // wrapping to up to three lines before it gets any smaller.
        kit::AddText(t, {.text = tekst, .size = 0.27f, .color = {0.2f, 0.15f, 0.3f, 1}, .order = 41, .maxWidth = 2.2f,
                         .maxLines = 3});
        o.SetActive(false);
        g.ge.SobeTutorijali[i] = &o;
    };
    auto ruka = [&](int i, Vec3 pos, float ugao) {
        GameObject& o = kit::Child(*g.hud, {"Ruka" + std::to_string(i), pos});
        o.localEulerAngles = {0, 0, ugao};
        kit::AddSprite(o, {.art = "art/home/hand", .size = {0.9f, 0.9f}, .fallback = {1, 0.85f, 0.7f, 1}, .order = 45});
        o.SetActive(false);
        return &o;
    };
    // The tour's clouds float over the cat's head, clear of its face and the room's title.
    oblak(0, {0, 3.45f, -1}, "Let's go to the kitchen!");
    oblak(1, {0, 3.45f, -1}, "Drag the food to my mouth!");
    oblak(2, {0, 3.45f, -1}, "Now to the bathroom!");
    oblak(3, {0, 3.45f, -1}, "Wash me, please!");
    oblak(10, {0, 2.6f, -1}, "Let's play a mini-game!");
    oblak(11, {0, 1.0f, -1}, "Try them all!");
    g.ge.SobeTutorijali[12] = ruka(12, {0.9f, -3.2f, -1}, 30);
    g.ge.SobeTutorijali[13] = ruka(13, {-1.6f, 4.3f, -1}, 0);
    oblak(14, {0, 3.45f, -1}, "Play the piano with me!");
    g.ge.rukaPokazivac = {ruka(20, {0, -4.6f, -1}, 0), ruka(21, {0.7f, -4.6f, -1}, 0)};
    g.ge.rukaPokazivac[0]->name = "RukaPokazivac0";
    g.ge.rukaPokazivac[1]->name = "RukaPokazivac1";
}

// A part by name, or the stand-in for screen `n`; hidden until the switcher shows it.
GameObject* Ekran(Glavna& g, const std::string& deo, int n, GameObject& ekrani) {
    GameObject* o = Deo(deo, g.e);
    if (!o) o = NapraviZamenuEkrana(g.e, n, ekrani);
    if (o) o->SetActive(false);
    return o;
}

// The switcher's overlays (entry n-1 is screen n), the two dialogs and the overlay
// that shows when the tour ends.
void NapraviEkrane(Glavna& g) {
    GameObject& ekrani = kit::Root(g.w, {"Ekrani", {}, kUI});
    for (int n = 1; n <= 9; ++n) g.ke.ekrani.push_back(Ekran(g, "home/overlay/" + std::to_string(n), n, ekrani));
    g.ke.odgledaoVideo = Ekran(g, "home/dialog/odgledaoVideo", ekran::OdgledaoVideo, ekrani);
    g.ge.RateEkran = Ekran(g, "home/dialog/rate", ekran::Ocena, ekrani);
    if (GameObject* ponuda = Deo("home/dialog/gledajVideo", g.e)) {  // no stand-in: no adverts, no offer
        ponuda->SetActive(false);
        g.ge.PonudaVidea = ponuda;
    }

    // One big button that hides itself.
    GameObject& tt = kit::Child(ekrani, {"TryThesePosleTutorijala", {0, 0.5f, -3}});
    kit::AddSprite(tt, {.art = "art/home/try_these", .size = {6.2f, 4.2f}, .fallback = {1, 0.97f, 0.88f, 0.97f},
                        .order = 200});
    kit::AddTouchBox(tt, {6.2f, 4.2f});
    kit::AddText(kit::Child(tt, {"Naslov", {0, 0.9f, -0.1f}}),
                 {.text = "Try these!", .size = 0.5f, .color = {0.35f, 0.2f, 0.1f, 1}, .order = 201});
    kit::AddText(kit::Child(tt, {"Opis", {0, -0.4f, -0.1f}}),
                 {.text = "Stroke my belly, feed me, wash me, put me to bed and play mini-games!", .size = 0.3f,
                  .color = {0.3f, 0.25f, 0.2f, 1}, .order = 201, .maxWidth = 5.4f, .maxLines = 3,
                  .entry = tekst::KrajTure});
    // What closes it, in sight: a tap on the OK (as anywhere on the card) closes it.
    GameObject& ok = kit::Child(tt, {"OK", {0, -1.45f, -0.1f}});
    kit::AddSprite(ok, {.art = "art/common/button", .size = {2.2f, 0.8f}, .fallback = {0.96f, 0.55f, 0.22f, 1}, .order = 201});
    kit::AddText(kit::Child(ok, {"Tekst", {0, 0.02f, -0.05f}}),
                 {.text = "OK", .size = 0.4f, .color = {1, 0.97f, 0.9f, 1}, .order = 202, .maxWidth = 1.9f,
                  .entry = tekst::Ok});
    tt.SetActive(false);
    g.ge.tryTheseEkran = &tt;
}

// The night screen shown while the cat is left asleep.
void NapraviSplash(Glavna& g) {
    GameObject& s = kit::Root(g.w, {"splash", {0, 0, -5}, kUI});
    kit::AddRect(s, {.size = {40, 14}, .color = {0.08f, 0.08f, 0.2f, 1}, .order = 500});
    if (auto sp = Resources::LoadSprite("art/home/splash")) {
        const float h = 2 * kHudPolaVisine;
        kit::AddSprite(kit::Child(s, {"SplashSlika", {0, 0, -0.1f}}),
                       {.art = "art/home/splash", .size = {sp->heightPx > 0 ? h * sp->widthPx / sp->heightPx : h, h},
                        .order = 501});
    }
    s.SetActive(false);
    g.ge.splash = &s;
}

// Puts the language loader's slots on the scene's text objects; slots with no text
// object in this scene get a hidden one named "Tekst<k>" under `ostali`.
void PoveziTekstove(World& w, xmlParser& xp, GameObject& ostali) {
    // Slot -> the object whose text shows it (an object name, then an optional child).
    static const std::map<int, std::pair<const char*, const char*>> kMesta = {
        {0, {"NaslovSobe3", nullptr}},  {1, {"NaslovSobe4", nullptr}},   {2, {"NaslovSobe1", nullptr}},
        {3, {"NaslovSobe0", nullptr}},  {4, {"NaslovSobe2", nullptr}},   {5, {"NaslovSobe7", nullptr}},
        {62, {"NaslovSobe6", nullptr}}, {13, {"Oblak0", "Tekst"}},       {28, {"Oblak1", "Tekst"}},
        {14, {"Oblak2", "Tekst"}},      {16, {"Oblak3", "Tekst"}},       {25, {"Oblak10", "Tekst"}},
        {26, {"Oblak11", "Tekst"}},     {27, {"Oblak14", "Tekst"}},      {15, {"TryThesePosleTutorijala", "Naslov"}},
    };
    for (size_t k = 0; k < xp.Tekstovi.size(); ++k) {
        TextRenderer* tr = nullptr;
        auto it = kMesta.find(static_cast<int>(k));
        if (it != kMesta.end()) {
            if (GameObject* o = w.FindIncludingInactive(it->second.first)) {
                GameObject* c = it->second.second ? o->FindChild(it->second.second) : o;
                if (c) tr = c->Get<TextRenderer>();
            }
        }
        if (!tr) {
            GameObject& o = kit::Child(ostali, {"Tekst" + std::to_string(k), {}, kUI});
            tr = &o.Add<TextRenderer>();
        }
        xp.Tekstovi[k] = tr;
    }
}

// The language loader and its text slots.
void NapraviTekstove(Glavna& g) {
    GameObject& xo = kit::Root(g.w, {"xml", {}, kUI});
    GameObject& ostali = kit::Child(xo, {"Tekstovi"});
    auto& xp = xo.Add<xmlParser>();
    xp.Tekstovi.resize(xp.brojkeZaTekstove.size());
    PoveziTekstove(g.w, xp, ostali);
    ostali.SetActive(false);
}

}  // namespace

void BuildGlavna(Engine& e) {
    World& w = e.world();
    Camera& hud = NapraviKamere(w);
    NapraviZvuke(w);
    NapraviAmbijent(w);
    auto& ke = kit::Root(w, {"KontrolaEkrana", {}, kUI}).Add<kontrolaEkrana>();
    auto& ge = kit::Root(w, {"Glavni", {}, kUI}).Add<glavniEkran>();
    ge.HudCamera = &hud;
    KontrolaMacke& km = NapraviMacku(e, ge);
    Glavna g{e, w, ge, ke, km};
    NapraviPotrebe(g);
    NapraviEfekte(g);
    g.hud = &kit::Root(w, {"HUD", {}, kUI});
    NapraviSobe(g);
    NapraviDonjuTraku(g);
    NapraviDesnuKolonu(g);
    NapraviLevuKolonu(g);
    NapraviOblake(g);
    NapraviEkrane(g);
    NapraviSplash(g);
    NapraviTekstove(g);
}

namespace {
const bool kRegistered = [] {
    SceneRegistry::Register(1, "glavna", &BuildGlavna);
    return true;
}();
}  // namespace

}  // namespace purrlo
