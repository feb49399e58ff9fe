#include "shell/loader_scene.h"

#include "game/layout.h"

#include "l10n/xmlPrvaScena.h"
#include "game/scene_kit.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "shell/AchCounter.h"
#include "shell/FakeLoader.h"
#include "shell/GooglePlay.h"
#include "shell/PustiAnimaciju.h"
#include "shell/Komunikacija.h"
#include "shell/mikrofonEkran.h"
#include "shell/ZvuciSkripta.h"
#include "shell/prvaScena.h"
#include "game/scene_layers.h"

namespace purrlo {

namespace {

constexpr Color kToplaPozadina{1.0f, 0.753f, 0.541f, 1};  // warm peach, the background's rim
constexpr Color kBraon{0.42f, 0.24f, 0.13f, 1};          // cocoa text
constexpr Color kKrem{1.0f, 0.97f, 0.9f, 1};

// The press animation of the loader's buttons: a quick squash that plays forwards
// on press and backwards on release.
constexpr const char* kClickButtonClip = R"(<clip name="click_Button" length="0.15" loop="false">
  <track path="" property="scale">
    <key t="0" v="1 1 1"/> <key t="0.15" v="0.88 0.88 1"/>
  </track>
</clip>)";

// The loader's cat breathes and blinks now and then.
constexpr const char* kMackaClip = R"(<clip name="disanje" length="3.2" loop="true">
  <track path="" property="scale">
    <key t="0" v="1 1 1"/> <key t="1.6" v="1.025 1.03 1"/> <key t="3.2" v="1 1 1"/>
  </track>
  <track path="Kapci" property="active">
    <key t="0" v="0"/> <key t="2.75" v="1"/> <key t="2.9" v="0"/>
  </track>
</clip>)";

// Parsed on the first call, then shared by the Continue and OK buttons.
ClipPtr ClickClip() {
    static ClipPtr clip = ParseClip(kClickButtonClip, "click_Button (loader)");
    return clip;
}

GameObject& SpriteObj(GameObject& parent, const std::string& name, const std::string& art, Vec3 pos,
                      int order, int layer, Vec2 size = {0, 0}) {
    GameObject& o = kit::Child(parent, {name, pos, layer});
    kit::AddSprite(o, {.art = art, .size = size, .fallback = {1.0f, 0.8f, 0.6f, 1}, .order = order});
    return o;
}

TextRenderer& Text(GameObject& parent, const std::string& name, const std::string& text, Vec3 pos,
                   float size, Color color, int order, int layer, float maxWidth = 0, bool bold = false) {
    return kit::AddText(
        kit::Child(parent, {name, pos, layer}),
        {.text = text, .size = size, .color = color, .order = order, .maxWidth = maxWidth, .bold = bold});
}

void Button(GameObject& o, Vec2 size) {
    kit::AddTouchBox(o, size);
    o.Add<Animation>().AddClip(ClickClip());
}

// Finds an object by name, active or not, but accepts it only if it is marked persistent. One of
// the same name that belongs to a single scene gives null, and the caller then makes a persistent
// one.
GameObject* Persistent(Engine& e, const char* name) {
    GameObject* o = e.world().FindIncludingInactive(name);
    return (o && e.world().IsPersistent(o)) ? o : nullptr;
}

// The check keeps a later entry to the scene from asking for the same watch again.
void Watch(Engine& e, const char* name) {
    if (!e.IsWatched(name)) e.WatchMessagesTo(name);
}

}  // namespace

void BuildLoader(Engine& e) {
    World& w = e.world();
    Watch(e, scene0::kHub);
    Watch(e, scene0::kBrojac);
    Watch(e, scene0::kGooglePlay);

    // Cameras. The HUD camera clears and draws the loader; the main camera draws
    // the microphone dialog (and the advert blocker) over it.
    GameObject& hudObj = kit::Root(w, {"HudCamera", {0, 0, -10}});
    auto& hud = hudObj.Add<Camera>();
    hud.depth = 0;
    hud.cullingMask = LayerBit(kLayerUI);
    hud.background = kToplaPozadina;
    GameObject& mainObj = w.Create("Main Camera");
    mainObj.tag = "MainCamera";
    mainObj.localPosition = {0, 0, -10};
    auto& mainCam = mainObj.Add<Camera>();
    mainCam.depth = 1;
    mainCam.clearBackground = false;
    mainCam.cullingMask = ~LayerBit(kLayerUI);
    // A tall phone sees the 9:16 width of both, and more above and below.
    hudObj.Add<FitCameraWidth>();
    mainObj.Add<FitCameraWidth>();

    // The hub and its neighbours are made once; a later entry finds them alive.
    GameObject* hubObj = Persistent(e, scene0::kHub);
    const bool noviHub = hubObj == nullptr;
    if (noviHub) {
        hubObj = &w.Create(scene0::kHub);
        auto& hubScript = hubObj->Add<Komunikacija>();
        GameObject& blok = hubObj->AddChild(scene0::kBlokada);
        blok.SetActive(false);  // its panes are made for the cameras of the scene it shows in
        hubScript.blokadazbogChartboost = &blok;
    }
    if (!Persistent(e, scene0::kBrojac)) {
        GameObject& b = w.Create(scene0::kBrojac);
        b.Add<AchCounter>();
        w.DontDestroyOnLoad(&b);
    }
    if (!Persistent(e, scene0::kZvuci)) {
        // The player that outlives scene loads (it marks itself persistent): sound 0 is
        // the click, for any scene that wants it.
        GameObject& z = w.Create(scene0::kZvuci);
        auto& zs = z.Add<ZvuciSkripta>();
        auto& klik = z.AddChild("Zvuk0").Add<AudioSource>();
        klik.clip = Resources::LoadSound("sounds/home/00");
        zs.Zvuci.push_back(&klik);
    }
    if (!Persistent(e, scene0::kGooglePlay)) {
        GameObject& g = w.Create(scene0::kGooglePlay);
        g.Add<GooglePlay>();
        w.DontDestroyOnLoad(&g);
    }

    GameObject& prvaObj = w.Create("prvaScena");
    auto& prva = prvaObj.Add<prvaScena>();

    // The loader: background, title, the cat's face, the bar, the Continue button.
    GameObject& loader = w.Create(scene0::kLoader);
    loader.layer = kLayerUI;
    auto& fake = loader.Add<FakeLoader>();
    fake.HudCamera = &hud;
    fake.komunikacija = hubObj->Get<Komunikacija>();

    SpriteObj(loader, "Pozadina", "art/loader/background", {0, 0, 5}, -10, kLayerUI, {14, 14})
        .Add<CoverScreen>()
        .size = {14, 14};
    Text(loader, "Naslov", "Purrlo", {0, 4.1f, 0}, 1.5f, kBraon, 5, kLayerUI, 0, true);
    {
        GameObject& lice = SpriteObj(loader, "MackaLice", "art/loader/cat_face", {0, 0.35f, 0}, 2, kLayerUI);
        SpriteObj(lice, "Kapci", "art/loader/cat_face_blink", {0, 0, -0.01f}, 3, kLayerUI).SetActive(false);
        lice.Add<Animation>().AddClip(ParseClip(kMackaClip, "disanje (loader)"));
        lice.Add<PustiAnimaciju>().klip = "disanje";
    }

    // The bar counts in units of its group: 13 when full; the group scales it to
    // the screen.
    GameObject& grupa = loader.AddChild(scene0::kLoaderGrupa);
    grupa.layer = kLayerUI;
    grupa.localPosition = {0, -3.3f, 0};
    grupa.localScale = {0.42f, 0.42f, 1};
    {
        GameObject& staza = grupa.AddChild("Staza");
        staza.layer = kLayerUI;
        auto& r = staza.Add<RectRenderer>();
        r.size = {13, 1.1f};
        r.color = kKrem;
        r.sortingOrder = 3;
        GameObject& bar = grupa.AddChild(scene0::kLoaderBar);
        bar.layer = kLayerUI;
        bar.localPosition = {-6.5f, 0, 0};
        bar.localScale = {0, 1, 1};
        GameObject& fill = bar.AddChild("Punjenje");
        fill.layer = kLayerUI;
        fill.localPosition = {0.5f, 0, 0};
        auto& f = fill.Add<RectRenderer>();
        f.size = {1, 1.1f};
        f.color = {1.0f, 0.55f, 0.22f, 1};
        f.sortingOrder = 4;
        SpriteObj(grupa, "Okvir", "art/loader/bar_frame", {0, 0, 0}, 6, kLayerUI, {13.8f, 1.9f});
        // Rides the front of the fill (FakeLoader moves it as the bar grows).
        fake.sapica = &SpriteObj(grupa, "Sapica", "art/common/paw", {-6.5f + FakeLoader::kSapicaIza, 1.05f, -0.01f}, 7,
                                 kLayerUI, {1.7f, 1.7f});
        fake.loaderBar = &bar;
    }
    fake.loaderObject = &grupa;

    GameObject& cont =
        SpriteObj(loader, scene0::kContinue, "art/common/button", {0, -3.3f, -0.1f}, 8, kLayerUI, {3.6f, 1.2f});
    Button(cont, {3.6f, 1.2f});
    auto& tc = Text(cont, "TextContinue", "Continue", {0, 0.02f, -0.01f}, 0.5f, kKrem, 9, kLayerUI, 3.2f, true);
    cont.SetActive(false);
    fake.buttonObject = &cont;

    // The microphone dialog, shown at most once, over the loader.
    GameObject& mic = w.Create(scene0::kMikrofon);
    mic.layer = kLayerDefault;
    auto& micScript = mic.Add<mikrofonEkran>();
    micScript.loader = &loader;
    {
        // The dialog is drawn for a 9:16 screen and scaled down to fit any other: a box
        // round the panel (its centre 0.55 up, 6.2 x 6.6) centred on the dialog.
        FitToScreen& fit = mic.Add<FitToScreen>();
        fit.size = {6.2f, 2 * (0.55f + 3.3f)};
        fit.margin = 0.15f;
        GameObject& dim = kit::Child(mic, {"Zatamnjenje", {0, 0, 1}});
        auto& r = dim.Add<RectRenderer>();
        r.size = {layout::kBlockerSize, layout::kBlockerSize};
        r.color = {0.25f, 0.12f, 0.05f, 0.55f};
        r.sortingOrder = 100;
        // Read at phone size: the card holds the microphone, two lines of large text
        // and the two answers side by side, with no empty band between them.
        SpriteObj(mic, "Panel", "art/loader/mic_dialog", {0, 0.55f, 0.5f}, 101, kLayerDefault, {6.2f, 6.6f});
        TextRenderer& tekst = Text(mic, "TextMic", "I repeat what you say! Please allow the microphone.",
                                   {0, -0.35f, 0.4f}, 0.48f, kBraon, 102, kLayerDefault, 5.3f);
        tekst.maxLines = 3;
        struct Odgovor {
            const char* ime;
            const char* tekst;
            const char* natpis;
            float x;
            Color boja;
        };
        const Odgovor odgovori[] = {
            {scene0::kNijeSada, "TextNijeSada", "Not now", -1.38f, {0.86f, 0.8f, 0.74f, 1}},
            {scene0::kOK, "TextOK", "OK", 1.38f, Color::White()},
        };
        for (const Odgovor& o : odgovori) {
            GameObject& b = kit::Child(mic, {o.ime, {o.x, -1.75f, 0.3f}, kLayerDefault});
            kit::AddSprite(b, {.art = "art/common/button", .size = {2.55f, 1.05f}, .fallback = {1.0f, 0.8f, 0.6f, 1},
                               .order = 103, .tint = o.boja});
            Button(b, {2.55f, 1.05f});
            Text(b, o.tekst, o.natpis, {0, 0.02f, -0.01f}, 0.5f, kKrem, 104, kLayerDefault, 2.2f, true);
        }
    }
    fake.mikrofonEkran = &mic;

    // The loader scene's texts in the stored language.
    GameObject& jezik = w.Create("Jezik");
    auto& xml = jezik.Add<xmlPrvaScena>();
    xml.TextMic = mic.FindChild("TextMic")->Get<TextRenderer>();
    xml.TextNijeSada = mic.FindChild(scene0::kNijeSada)->FindChild("TextNijeSada")->Get<TextRenderer>();
    xml.TextOK = mic.FindChild(scene0::kOK)->FindChild("TextOK")->Get<TextRenderer>();
    xml.TextContinue = &tc;

    auto* hubScript = hubObj->Get<Komunikacija>();
    if (noviHub) {
        hubScript->prvascena = &prva;
        hubScript->micDijalog = &mic;
        hubScript->loader = &loader;
    } else {
        hubScript->NovaScenaNula(&prva, &mic, &loader);
    }
}

namespace {
// The lambda runs while static objects are initialised, which registers the builder without a call
// from elsewhere.
const bool kRegistered = [] {
    SceneRegistry::Register(0, "loader", &BuildLoader);
    return true;
}();
}  // namespace

}  // namespace purrlo
