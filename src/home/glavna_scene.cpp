// Scene 1, the pet home ("glavna"): cameras, the cat, the rooms, the three button
// bars, the need displays, the clouds, the overlays and the sound player. Rooms and
// overlays that other parts of the game build are asked for by name first (see
// src/home/README.md); the plain stand-ins below fill the gaps.
#include <string>
#include <vector>

#include "care/KontrolaEnergija.h"
#include "home/AmbijentKuce.h"
#include "home/KontrolaMacke.h"
#include "home/Muve.h"
#include "home/ProstaSoba.h"
#include "home/cat_rig.h"
#include "home/glavniEkran.h"
#include "home/helpers/ZvezdiceEfekti.h"
#include "home/glavna_scene.h"
#include "home/kontrolaEkrana.h"
#include "l10n/xmlParser.h"
#include "game/scene_kit.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/scene_parts.h"
#include "shell/ZvuciSve.h"
#include "game/scene_layers.h"

namespace purrlo {

namespace {

constexpr int kUI = kLayerUI;
constexpr float kHudPolaVisine = 6.4f;


GameObject* Deo(const std::string& ime, Engine& e) {
    return ScenePartRegistry::Has(ime) ? ScenePartRegistry::Build(ime, e) : nullptr;
}

}  // namespace

void BuildGlavna(Engine& e) {
    World& w = e.world();

    // --- cameras: a perspective view of the cat and the rooms, an orthographic HUD
    GameObject& kamera = kit::Root(w, {"Main Camera", kGlavnaKamera, kLayerDefault});
    kamera.tag = "MainCamera";
    auto& cam = kamera.Add<Camera>();
    cam.orthographic = false;
    cam.fieldOfView = kGlavnaKameraFov;
    cam.cullingMask = LayerBit(kLayerDefault);
    cam.background = {0.96f, 0.88f, 0.78f, 1};
    GameObject& hudObj = kit::Root(w, {"HudCamera", {0, 0, -10}, kUI});
    auto& hud = hudObj.Add<Camera>();
    hud.orthographic = true;
    hud.orthographicSize = kHudPolaVisine;
    hud.cullingMask = LayerBit(kUI);
    hud.depth = 1;
    hud.clearBackground = false;

    // --- sound player
    GameObject& zvuci = kit::Root(w, {"ZvuciSve", {}, kLayerDefault});
    auto& zs = zvuci.Add<ZvuciSve>();
    for (int n = 0; n < kBrojZvukova; ++n) {
        GameObject& z = zvuci.AddChild("Zvuk" + std::to_string(n));
        auto& src = z.Add<AudioSource>();
        char ime[32];
        std::snprintf(ime, sizeof ime, "sounds/home/%02d", n);
        src.clip = Resources::LoadSound(ime);
        src.loop = ZvukJeLoop(n);
        zs.Zvuci.push_back(&src);
    }
    {
        GameObject& z = zvuci.AddChild("gugugaga");
        auto& src = z.Add<AudioSource>();
        src.clip = Resources::LoadSound("sounds/home/gugugaga");
        zs.gugugaga = &src;
    }
    {
        GameObject& bed = kit::Root(w, {"Ambijent", {}, kLayerDefault});
        auto& src = bed.Add<AudioSource>();
        src.clip = Resources::LoadSound("sounds/home/ambient");
        bed.Add<AmbijentKuce>().izvor = &src;
    }

    // --- switcher, main screen, needs model, cat (scripts first, wired below)
    GameObject& ekraniObj = kit::Root(w, {"KontrolaEkrana", {}, kUI});
    auto& ke = ekraniObj.Add<kontrolaEkrana>();
    GameObject& glavniObj = kit::Root(w, {"Glavni", {}, kUI});
    auto& ge = glavniObj.Add<glavniEkran>();
    ge.HudCamera = &hud;

    GameObject& mackaObj = kit::Root(w, {"KontrolaMacke", {}, kLayerDefault});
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

    // Flies and stink lines around a dirty cat.
    {
        GameObject& m = kit::Child(mackaObj, {"Muve", {0, 1.4f, -0.3f}, kLayerDefault});
        auto& mv = m.Add<Muve>();
        auto& p = kit::AddParticles(m, kit::Flies());
        mv.muve = &p;
        mv.stroka = std::make_shared<Material>();
        mv.stroka->name = "stroka";
        mv.stroka->color = {0.45f, 0.6f, 0.25f, 1};
        mv.stroka->SetColor("_TintColor", {0.45f, 0.6f, 0.25f, 0.4f});
        static const Vec3 kSmrad[] = {{-1.05f, 0.0f, 0}, {1.05f, 0.3f, 0}, {0.05f, 1.8f, 0}};
        for (int i = 0; i < 3; ++i) {
            GameObject& s = kit::Child(m, {"Smrad" + std::to_string(i), kSmrad[i], kLayerDefault});
            auto& r = s.Add<SpriteRenderer>();
            r.sprite = Resources::LoadSprite("art/home/stink_line");
            r.size = {0.35f, 0.7f};
            r.material = mv.stroka;
            r.sortingOrder = 899;
            if (!r.sprite) {
                s.RemoveComponent(&r);
                auto& l = s.Add<LineRenderer>();
                l.points = {{0, 0, 0}, {0.1f, 0.2f, 0}, {-0.05f, 0.4f, 0}, {0.08f, 0.6f, 0}};
                l.width = 0.05f;
                l.color = {0.45f, 0.6f, 0.25f, 0.4f};
                l.sortingOrder = 899;
            }
        }
        m.SetActive(false);
        km.Muve = &m;
    }
    // Chili heat around the mouth.
    {
        GameObject& pe = kit::Child(mackaObj, {"efekatPapricica", {0, 1.7f, -0.6f}, kLayerDefault});
        kit::AddParticles(pe, kit::Heat());
        pe.SetActive(false);
        km.efekatPapricica = &pe;
    }
    // The hungry thought cloud (the same object for the cat and the main screen).
    {
        GameObject& o = kit::Root(w, {"OblacicGladnaMacka", {1.7f, 3.2f, 0}, kUI});
        kit::AddSprite(o, {.art = "art/home/cloud", .size = {2.4f, 1.7f}, .fallback = {1, 1, 1, 0.95f}, .order = 40});
        GameObject& ikona = kit::Child(o, {"Riba", {0, 0.05f, -0.1f}, kUI});
        kit::AddSprite(ikona, {.art = "art/home/food_fish", .size = {1.0f, 0.6f}, .fallback = {0.4f, 0.6f, 0.9f, 1}, .order = 41});
        o.SetActive(false);
        km.OblacicGladnaMacka = &o;
        ge.OblacicGladnaMacka = &o;
    }
    // The voice listener's object (shown while the cat is idle).
    if (GameObject* sl = Deo("home/listener", e)) {
        km.SlushanjeObjekat = sl;
    } else {
        GameObject& o = kit::Root(w, {"SlushanjeObjekat", {2.6f, -3.9f, 0}, kUI});
        kit::AddSprite(o, {.art = "art/home/listening", .size = {0.7f, 0.7f}, .fallback = {0.55f, 0.8f, 1, 0.85f}, .order = 30});
        o.SetActive(false);
        km.SlushanjeObjekat = &o;
    }

    // --- the needs model and its displays along the top
    GameObject& dugmici = kit::Root(w, {"Dugmici", {}, kUI});
    auto& ken = dugmici.Add<KontrolaEnergija>();
    {
        static const char* kIkone[] = {"sleep", "play", "dress", "food", "clean"};
        for (int i = 0; i < KontrolaEnergija::kBroj; ++i) {
            GameObject& p = kit::Child(dugmici, {std::string("Potreba_") + kIkone[i], {0, 5.75f, 0}, kUI});
            for (int k = 0; k < 2; ++k) {
                GameObject& ik = kit::Child(p, {k == 0 ? "Zadovoljna" : "Potrebna", {-0.42f, 0.05f, 0}, kUI});
                kit::AddSprite(ik, {.art = std::string("art/home/needs/") + kIkone[i] + (k == 0 ? "_ok" : "_low"), .size = {0.55f, 0.55f}, .fallback = k == 0 ? Color{0.45f, 0.8f, 0.45f, 1} : Color{0.95f, 0.45f, 0.35f, 1}, .order = 20});
                ken.prikazi[i].ikonice[k] = &ik;
            }
            GameObject& okvir = kit::Child(p, {"Okvir", {0.22f, 0.12f, 0}, kUI});
            kit::AddSprite(okvir, {.art = "art/home/needs/bar_frame", .size = {0.78f, 0.24f}, .fallback = {0.3f, 0.25f, 0.25f, 1}, .order = 20});
            GameObject& traka = kit::Child(p, {"Traka", {0.22f, 0.12f, -0.05f}, kUI});
            auto mat = std::make_shared<Material>();
            mat->name = std::string("Traka_") + kIkone[i];
            mat->SetFloat("_Cutoff", 1);
            if (auto s = Resources::LoadSprite("art/home/needs/bar_fill")) {
                auto& r = traka.Add<SpriteRenderer>();
                r.sprite = s;
                r.size = {0.72f, 0.18f};
                r.material = mat;
                r.sortingOrder = 21;
            }
            ken.prikazi[i].traka = mat;
            GameObject& t = kit::Child(p, {"Procenat", {0.22f, -0.2f, 0}, kUI});
            ken.prikazi[i].tekst = &kit::AddText(t, {.text = "0%", .size = 0.26f, .color = {0.25f, 0.18f, 0.15f, 1}, .order = 22});
            ge.TrakePotreba.push_back(&p);
        }
    }

    // --- the darkness while the lights are out, drawn over the rooms and the cat
    {
        GameObject& z = kit::Root(w, {"Zatamnjenje", {0, 1.25f, -2.f}, kLayerDefault});
        auto& r = z.Add<RectRenderer>();
        r.size = {30, 20};
        r.color = {0.04f, 0.05f, 0.18f, 0.62f};
        r.sortingOrder = 1000;
        z.SetActive(false);
        ge.Zatamnjenje = &z;
    }
    // Sleep marks over the sleeping cat.
    {
        GameObject& zz = kit::Root(w, {"SpavanjeGame", {0.8f, 2.9f, -0.6f}, kLayerDefault});
        for (int i = 0; i < 3; ++i) {
            GameObject& z = kit::Child(zz, {"Z" + std::to_string(i), {0.3f * i, 0.35f * i, 0}, kLayerDefault});
            kit::AddSprite(z, {.art = "art/home/sleep_z", .size = {0.3f + 0.1f * i, 0.3f + 0.1f * i}, .fallback = {0.85f, 0.9f, 1, 1}, .order = 1001});
        }
        zz.SetActive(false);
        ge.SpavanjeGame = &zz;
    }
    // The kiss and the gifts, in front of the cat.
    {
        GameObject& p = kit::Root(w, {"Poljubac", {0.6f, 2.3f, -0.8f}, kLayerDefault});
        kit::AddSprite(p, {.art = "art/home/kiss", .size = {0.8f, 0.7f}, .fallback = {1, 0.4f, 0.55f, 1}, .order = 950});
        p.SetActive(false);
        ge.Poljubac = &p;
        for (int i = 0; i < 3; ++i) {
            GameObject& gift = kit::Root(w, {"Poklon" + std::to_string(i), {-1.0f + 1.0f * i, -0.1f, -0.8f}, kLayerDefault});
            kit::AddSprite(gift, {.art = "art/home/gift" + std::to_string(i + 1), .size = {0.8f, 0.8f}, .fallback = {0.5f + 0.2f * i, 0.8f - 0.2f * i, 0.9f, 1}, .order = 950});
            gift.SetActive(false);
            ge.Pokloni.push_back(&gift);
        }
        GameObject& zv = kit::Root(w, {"zvezdicePotion", {0, 1.4f, -0.8f}, kLayerDefault});
        kit::ParticleDef iskre = kit::Sparkles();
        iskre.lifetime = 1.2f;
        iskre.speed = 1.2f;
        iskre.size = 0.18f;
        iskre.box = {1.4f, 2.0f};
        iskre.endColor = {0.7f, 0.6f, 1, 0};
        iskre.maxParticles = 100;  // ZvezdiceEfekti lowers it as the sparkles fade
        iskre.order = 960;
        kit::AddParticles(zv, iskre);
        zv.Add<ZvezdiceEfekti>();  // fades the sparkles out and hides them
        zv.SetActive(false);
        ge.zvezdicePotion = &zv;
    }

    // --- rooms
    GameObject& hudRoot = kit::Root(w, {"HUD", {}, kUI});
    for (int soba = 0; soba <= 7; ++soba) {
        GameObject* pozadina = nullptr;
        GameObject* kontrole = nullptr;
        GameObject* stanje = nullptr;
        if (soba != 5) {
            if (GameObject* deo = Deo("home/room/" + std::to_string(soba), e)) {
                pozadina = deo->FindChild("Pozadina");
                kontrole = deo->FindChild("Kontrole");
                stanje = deo->FindChild("Stanje");
                if (!pozadina && !kontrole && !stanje) pozadina = deo;
            } else {
                ProstaSobaDelovi d = NapraviProstuSobu(e, soba, hudRoot, ge);
                pozadina = d.pozadina;
                kontrole = d.kontrole;
                stanje = d.stanje;
            }
        }
        ge.SobePozadine.push_back(pozadina);
        ge.SobeDugmiciEkrani.push_back(kontrole);
        ge.AktivnaStanja.push_back(stanje);
        for (GameObject* o : {pozadina, kontrole, stanje})
            if (o) o->SetActive(false);
    }
    // Objects a room part may bring along, found by name.
    if (auto* h = w.FindIncludingInactive("HolderHranaSve")) km.HolderHranaSve = h;
    if (auto* d = w.FindIncludingInactive("DressUpEkran")) ge.DressUpEkran = d;

    // --- bottom bar, columns
    static const char* kDole[] = {"DugmeSobaIgra", "DugmeDressUp", "DugmeKuhinja", "DugmeKupatilo", "DugmeSpavacaSoba"};
    constexpr float kDoleY = -5.65f;
    // The bar and its highlights under two holders, which a room may hide whole (the piano).
    GameObject& dugmiciGlavni = kit::Child(hudRoot, {"DugmiciGlavni", {}, kUI});
    GameObject& dugmiciGlavniIznad = kit::Child(hudRoot, {"DugmiciGlavniIznad", {}, kUI});
    {
        GameObject& traka = kit::Child(dugmiciGlavni, {"DonjaTraka", {0, kDoleY, 1}, kUI});
        auto& r = traka.Add<RectRenderer>();
        r.size = {40, 1.5f};
        r.color = {0.55f, 0.36f, 0.26f, 0.92f};
        r.sortingOrder = 1;
        GameObject& gore = kit::Child(hudRoot, {"GornjaTraka", {0, 5.75f, 1}, kUI});
        auto& r2 = gore.Add<RectRenderer>();
        r2.size = {40, 1.3f};
        r2.color = {1, 0.97f, 0.9f, 0.88f};
        r2.sortingOrder = 1;
    }
    for (int i = 0; i < 5; ++i) {
        GameObject& d = kit::Button(dugmiciGlavni, {.name = kDole[i], .position = {0, kDoleY, 0}, .size = 1.15f});
        ge.DugmiciDole.push_back(&d);
        GameObject& iz = kit::Child(dugmiciGlavniIznad, {std::string(kDole[i]) + "Iznad", {0, kDoleY, -0.2f}, kUI});
        kit::AddSprite(iz, {.art = std::string("art/home/buttons/") + kDole[i] + "_on", .size = {1.3f, 1.3f}, .fallback = {1, 0.9f, 0.4f, 0.55f}, .order = 12});
        ge.DugmiciDoleIznad.push_back(&iz);
    }
    // Right column: 0 settings, 1 mini-games, 2 record a gameplay video, 3 music room,
    // 4 recorded videos (beside 2), 5 piano room.
    {
        struct D { const char* ime; float y; };
        static const D kDesno[] = {{"DugmeSettings", 4.3f}, {"MoreGamesDugme", 3.0f}, {"DugmmeSnimanje", 0.4f},
                                   {"PlayMusicDugme", 1.7f}, {"DugmmePlay", 0.4f}, {"DugmeKlavirSoba", -0.9f}};
        for (auto& d : kDesno) {
            GameObject& o = kit::Button(hudRoot, {.name = d.ime, .position = {0, d.y, 0}, .size = 1.05f});
            ge.DugmiciDesno.push_back(&o);
            if (std::string(d.ime) == "DugmmeSnimanje") {
                // The lens dot: black at rest, red and blinking while a video records.
                GameObject& tacka = kit::Child(o, {"IkonicaKamera", {-0.07f, -0.01f, -0.05f}, kUI});
                kit::AddSprite(tacka, {.art = "art/home/rec_dot", .size = {0.16f, 0.16f}, .fallback = Color::White(),
                                       .order = 11, .corner = 0.5f, .tint = Color::Black()});
                ge.ikonicaKamera = &tacka;
            }
        }
    }
    // Left column: the room controls the plain rooms made (entries 0-7), entry 10 the
    // tour's skip button.
    {
        static const char* kLevo[] = {"PoljubacDugme", "PoklonDugme", "IgraDugme", "KlupkoDugme", "DugmeSpavanje",
                                      "DugmePotion", "DugmeBackCarols", "DugmeBackSviranje"};
        for (auto* ime : kLevo) ge.DugmiciLevo.push_back(w.FindIncludingInactive(ime));
        ge.DugmiciLevo.resize(10);
        GameObject& skip = kit::Button(hudRoot, {.name = "DugmmeSkip", .position = {0, -4.3f, 0}, .size = 1.0f});
        skip.SetActive(false);
        ge.DugmiciLevo.push_back(&skip);
        ge.dugmeSkipTutorijal = &skip;
    }
    // Lamp icons (children of the lamp button), gift box (its collider is the box).
    if (auto* lampa = w.FindIncludingInactive("DugmeSpavanje")) {
        for (int k = 0; k < 2; ++k) {
            GameObject& ik = kit::Child(*lampa, {k == 0 ? "SijalicaOn" : "SijalicaOff", {0, 0, -0.1f}, kUI});
            kit::AddSprite(ik, {.art = k == 0 ? "art/home/lamp_on" : "art/home/lamp_off", .size = {0.9f, 0.9f}, .fallback = k == 0 ? Color{1, 0.92f, 0.45f, 1} : Color{0.35f, 0.35f, 0.5f, 1}, .order = 11});
            ge.SijalicaOnOFF.push_back(&ik);
        }
        ge.SijalicaOnOFF[1]->SetActive(false);
    }
    {
        GameObject& kutija = kit::Child(hudRoot, {"PoklonceCol", {0, -3.6f, 0}, kUI});
        kit::AddSprite(kutija, {.art = "art/home/gift_box", .size = {1.6f, 1.6f}, .fallback = {0.9f, 0.3f, 0.4f, 1}, .order = 30});
        kit::AddTouchBox(kutija, {1.6f, 1.6f});
        kutija.SetActive(false);
        ge.poklonKutija = &kutija;
    }

    // --- clouds: 0-3 the tour's, 10/11 the mini-games hint, 12 a hand at the gift box,
    // 13 a hand at the lamp, 14 the piano hint
    {
        ge.SobeTutorijali.resize(15);
        auto oblak = [&](int i, Vec3 pos, const std::string& tekst) {
            GameObject& o = kit::Child(hudRoot, {"Oblak" + std::to_string(i), pos, kUI});
            kit::AddSprite(o, {.art = "art/home/cloud", .size = {3.2f, 1.6f}, .fallback = {1, 1, 1, 0.95f}, .order = 40});
            GameObject& t = kit::Child(o, {"Tekst", {0, 0, -0.1f}, kUI});
            auto& tr = kit::AddText(t, {.text = tekst, .size = 0.28f, .color = {0.2f, 0.15f, 0.3f, 1}, .order = 41});
            tr.maxWidth = 2.3f;  // the cloud drawing narrows toward its edges
            o.SetActive(false);
            ge.SobeTutorijali[i] = &o;
            return &tr;
        };
        auto ruka = [&](int i, Vec3 pos, float ugao) {
            GameObject& o = kit::Child(hudRoot, {"Ruka" + std::to_string(i), pos, kUI});
            o.localEulerAngles = {0, 0, ugao};
            kit::AddSprite(o, {.art = "art/home/hand", .size = {0.9f, 0.9f}, .fallback = {1, 0.85f, 0.7f, 1}, .order = 45});
            o.SetActive(false);
            return &o;
        };
        oblak(0, {0, 2.2f, -1}, "Let's go to the kitchen!");
        oblak(1, {0, 2.2f, -1}, "Drag the food to my mouth!");
        oblak(2, {0, 2.2f, -1}, "Now to the bathroom!");
        oblak(3, {0, 2.2f, -1}, "Wash me, please!");
        oblak(10, {0, 2.6f, -1}, "Let's play a mini-game!");
        oblak(11, {0, 1.0f, -1}, "Try them all!");
        ge.SobeTutorijali[12] = ruka(12, {0.9f, -3.2f, -1}, 30);
        ge.SobeTutorijali[13] = ruka(13, {-1.6f, 4.3f, -1}, 0);
        oblak(14, {0, 2.2f, -1}, "Play the piano with me!");
        ge.rukaPokazivac = {ruka(20, {0, -4.6f, -1}, 0), ruka(21, {0.7f, -4.6f, -1}, 0)};
        ge.rukaPokazivac[0]->name = "RukaPokazivac0";
        ge.rukaPokazivac[1]->name = "RukaPokazivac1";
    }

    // --- overlays of the switcher (entry n-1 is screen n)
    {
        GameObject& ekrani = kit::Root(w, {"Ekrani", {}, kUI});
        for (int n = 1; n <= 9; ++n) {
            GameObject* o = Deo("home/overlay/" + std::to_string(n), e);
            if (!o) o = NapraviPrivremeniEkran(e, n, ekrani);
            if (o) o->SetActive(false);
            ke.ekrani.push_back(o);
        }
        GameObject* video = Deo("home/dialog/odgledaoVideo", e);
        if (!video) video = NapraviPrivremeniEkran(e, kEkranOdgledaoVideo, ekrani);
        video->SetActive(false);
        ke.odgledaoVideo = video;
        GameObject* rate = Deo("home/dialog/rate", e);
        if (!rate) rate = NapraviPrivremeniEkran(e, kEkranRate, ekrani);
        rate->SetActive(false);
        ge.RateEkran = rate;
        // The overlay shown when the tour ends: one big button that hides it.
        GameObject& tt = kit::Child(ekrani, {"TryThesePosleTutorijala", {0, 0.5f, -3}, kUI});
        kit::AddSprite(tt, {.art = "art/home/try_these", .size = {6.2f, 4.2f}, .fallback = {1, 0.97f, 0.88f, 0.97f}, .order = 200});
        kit::AddTouchBox(tt, {6.2f, 4.2f});
        GameObject& ttt = kit::Child(tt, {"Naslov", {0, 0.9f, -0.1f}, kUI});
        kit::AddText(ttt, {.text = "Try these!", .size = 0.5f, .color = {0.35f, 0.2f, 0.1f, 1}, .order = 201});
        GameObject& ttx = kit::Child(tt, {"Opis", {0, -0.4f, -0.1f}, kUI});
        auto& opis = kit::AddText(ttx, {.text = "Stroke my belly, feed me, wash me,\nput me to bed and play mini-games!", .size = 0.28f, .color = {0.3f, 0.25f, 0.2f, 1}, .order = 201});
        opis.maxWidth = 5.8f;
        tt.SetActive(false);
        ge.tryTheseEkran = &tt;
    }
    {
        GameObject& s = kit::Root(w, {"splash", {0, 0, -5}, kUI});
        auto& r = s.Add<RectRenderer>();
        r.size = {40, 14};
        r.color = {0.08f, 0.08f, 0.2f, 1};
        r.sortingOrder = 500;
        if (auto sp = Resources::LoadSprite("art/home/splash")) {
            GameObject& slika = kit::Child(s, {"SplashSlika", {0, 0, -0.1f}, kUI});
            auto& sr = slika.Add<SpriteRenderer>();
            sr.sprite = sp;
            float h = 2 * kHudPolaVisine;
            sr.size = {sp->heightPx > 0 ? h * sp->widthPx / sp->heightPx : h, h};
            sr.sortingOrder = 501;
        }
        s.SetActive(false);
        ge.splash = &s;
    }

    // --- the texts of the language files
    {
        GameObject& xo = kit::Root(w, {"xml", {}, kUI});
        GameObject& ostali = kit::Child(xo, {"Tekstovi", {0, 0, 0}, kUI});
        auto& xp = xo.Add<xmlParser>();
        xp.Tekstovi.resize(xp.brojkeZaTekstove.size());
        PoveziTekstove(w, xp, ostali);
        ostali.SetActive(false);
    }
}

namespace {
const bool kRegistered = [] {
    SceneRegistry::Register(1, "glavna", &BuildGlavna);
    return true;
}();
}  // namespace

}  // namespace purrlo
