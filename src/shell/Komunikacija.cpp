#include "shell/Komunikacija.h"

#include <vector>

#include "game/mic_consent.h"
#include "game/scene_kit.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/capture.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/services.h"
#include "shell/links.h"
#include "shell/podesavanja.h"
#include "shell/prvaScena.h"

namespace purrlo {

void Komunikacija::Messages(MessageTable& t) {
    t.On("ProverioNet", &Komunikacija::ProverioNet);
    t.On("ProveraInterneta", &Komunikacija::ProveraInterneta);
    t.On("ChartboostPrikazan", &Komunikacija::ChartboostPrikazan);
    t.On("ChartboostSklonjen", &Komunikacija::ChartboostSklonjen);
    t.On("VideoZaOtkljucavanje", &Komunikacija::VideoZaOtkljucavanje);
    t.On("SkloniChartboost", &Komunikacija::SkloniChartboost);
    t.On("UgasiZvukZaVideoReklame", &Komunikacija::UgasiZvukZaVideoReklame);
    t.On("UpaliZvukZaVideoReklame", &Komunikacija::UpaliZvukZaVideoReklame);
    t.On("OdgledaoVideoReklame", &Komunikacija::OdgledaoVideoReklame);
    t.On("PustiVideoReklame", &Komunikacija::PustiVideoReklame);
    t.On("Reklame", &Komunikacija::Reklame);
    t.On("FlurryDogadjaj", &Komunikacija::FlurryDogadjaj);
    t.On("SkorZaFlappy", &Komunikacija::SkorZaFlappy);
    t.On("SkorZaFoodDrop", &Komunikacija::SkorZaFoodDrop);
    t.On("WatchOutScore", &Komunikacija::WatchOutScore);
    t.On("ScorezaCatSpikes", &Komunikacija::ScorezaCatSpikes);
    t.On("ScorezaJump", &Komunikacija::ScorezaJump);
    t.On("SkorZaMastermind", &Komunikacija::SkorZaMastermind);
    t.On("RateLink", &Komunikacija::RateLink);
    t.On("MoreGamesLink", &Komunikacija::MoreGamesLink);
    t.On("FaceLike", &Komunikacija::FaceLike);
    t.On("FollowUS", &Komunikacija::FollowUS);
    t.On("Share", &Komunikacija::Share);
    t.On("MailUS", &Komunikacija::MailUS);
    t.On("RateUS", &Komunikacija::RateUS);
    t.On("PodesiChatHead", &Komunikacija::PodesiChatHead);
    t.On("ObrisiStareNotif", &Komunikacija::ObrisiStareNotif);
    t.On("ProveriStrelice", &Komunikacija::ProveriStrelice);
    t.On("UcitajGlavnuScenuIzUnity", &Komunikacija::UcitajGlavnuScenuIzUnity);
    t.On("MikrofonEkran", &Komunikacija::MikrofonEkran);
}

void Komunikacija::Awake() {
    engine().world().DontDestroyOnLoad(&gameObject());
    Linkovi::Get();  // the shipped links file is read once, at start
    if (auto* p = prvascena.get()) p->PodesiNaPocetku();
}

namespace {
// The hub's message for each advert event.
const char* PorukaReklame(AdvertEvent ev) {
    switch (ev) {
    case AdvertEvent::Shown: return "ChartboostPrikazan";
    case AdvertEvent::SoundOff: return "UgasiZvukZaVideoReklame";
    case AdvertEvent::Watched: return "OdgledaoVideoReklame";
    case AdvertEvent::SoundOn: return "UpaliZvukZaVideoReklame";
    case AdvertEvent::Closed: return "ChartboostSklonjen";
    }
    return "";
}
}  // namespace

void Komunikacija::Start() {
    engine().screenNeverSleeps = true;
    PrimeniJacine(store());  // the player's music and effects volumes
    if (!handlerPostavljen_) {
        handlerPostavljen_ = true;
        if (auto* video = engine().services().video.get()) {
            // The service may outlive this hub; the handler checks that it is still here.
            video->onReady = [self = Ref<Komunikacija>(this)](bool spremno) {
                if (auto* k = self.get()) k->SnimaloSpremno(spremno);
            };
        } else {
            Log("Komunikacija: no gameplay-video recording service on this build");
        }
        if (auto* ads = engine().services().ads.get()) {
            ads->onEvent = [self = Ref<Komunikacija>(this)](AdvertEvent ev) {
                if (auto* k = self.get()) k->gameObject().SendMessage(PorukaReklame(ev));
            };
        }
    }
    PodesiChatHead(store().GetInt("KeepOnScreen", 2) == 1 ? "UpaliHead" : "UgasiHead");
}

void Komunikacija::LateUpdate() {
    // The window build's platform side asks for the microphone once the loader has
    // started (its start-up hides the dialog): "nema" until the player has agreed.
    if (!pitaoZaMikrofon_ && Microphone::Instance().asksPermissionAtStart) {
        pitaoZaMikrofon_ = true;
        if (!poceoUcitavanjeScene) MikrofonEkran(mikrofon::Dozvoljen(store()) ? "ima" : "nema");
    }
    // A platform that asked the player itself (the browser's prompt) and was refused:
    // the same as the dialog's "Not now", so the cat is deaf and says why.
    if (Microphone::Instance().refused() && mikrofon::Dozvoljen(store())) mikrofon::Odbij(store());
    GameObject* blok = blokadazbogChartboost.get();
    if (blok && blok->activeSelf()) PostaviBlokadu(*blok);
}

void Komunikacija::PostaviBlokadu(GameObject& blok) {
    // The blocker must take the touches every camera of the current scene picks and
    // cover what they draw: one pane right in front of each camera, on a layer that
    // camera sees. Only the top camera's pane is tinted, so the dimming is not doubled.
    const std::vector<Camera*> kamere = engine().cameras();
    Camera* gornja = nullptr;
    for (Camera* c : kamere)
        if (!gornja || c->depth >= gornja->depth) gornja = c;
    for (size_t i = 0; i < kamere.size() || i < static_cast<size_t>(blok.childCount()); ++i) {
        if (i >= static_cast<size_t>(blok.childCount())) {
            GameObject& pane = blok.AddChild("BlokadaKamere" + std::to_string(i));
            pane.Add<RectRenderer>().size = {kBlokadaVelicina, kBlokadaVelicina};
            kit::AddTouchBox(pane, {kBlokadaVelicina, kBlokadaVelicina});
        }
        GameObject* pane = blok.child(static_cast<int>(i));
        Camera* cam = i < kamere.size() ? kamere[i] : nullptr;
        if (!cam || cam->cullingMask == 0) {
            pane->SetActive(false);
            continue;
        }
        pane->SetActive(true);
        int layer = 0;
        while (!((cam->cullingMask >> layer) & 1u)) ++layer;
        pane->layer = layer;
        const Vec3 p = cam->gameObject().position();
        pane->SetPosition({p.x, p.y, p.z + cam->nearClip + 0.5f});
        auto* r = pane->Get<RectRenderer>();
        r->color = cam == gornja ? Color{0, 0, 0, 0.35f} : Color::Clear();
        r->sortingOrder = 32000;
    }
}

void Komunikacija::NovaScenaNula(Ref<prvaScena> prva, ObjectRef mic, ObjectRef loaderObj) {
    prvascena = prva;
    micDijalog = mic;
    loader = loaderObj;
    if (auto* p = prvascena.get()) p->PodesiNaPocetku();
}

void Komunikacija::ProverioNet(const std::string& odgovor) { ImaNet = (odgovor == "ima"); }

void Komunikacija::ProveraInterneta() {
    if (auto* h = engine().services().hooks.get()) h->CheckInternet();
    else engine().log().Once("hub-no-hooks", "Komunikacija: no platform hooks on this build");
}

void Komunikacija::ChartboostPrikazan(const std::string&) {
    Chartboost = true;
    if (auto* b = blokadazbogChartboost.get()) {
        b->SetActive(true);
        PostaviBlokadu(*b);  // in place before the next frame's touches are picked
    }
}

void Komunikacija::ChartboostSklonjen(const std::string&) {
    Chartboost = false;
    if (auto* b = blokadazbogChartboost.get()) b->SetActive(false);
}

void Komunikacija::SkloniChartboost() {
    // Dismissing a full-screen advert belongs to the advert service itself.
}

void Komunikacija::UgasiZvukZaVideoReklame(const std::string&) { Mixer::Instance().masterVolume = 0; }
void Komunikacija::UpaliZvukZaVideoReklame(const std::string&) { Mixer::Instance().masterVolume = 1; }

void Komunikacija::VideoZaOtkljucavanje() { videoZaOtkljucavanje_ = true; }

void Komunikacija::OdgledaoVideoReklame(const std::string&) {
    if (videoZaOtkljucavanje_) {
        videoZaOtkljucavanje_ = false;
        Log("Komunikacija: video za otkljucavanje igara, bez napitka");
        return;
    }
    store().IncrementInt("kolicinaPotoins");
    // The switcher lives only in the pet home; during a mini-game the potion is
    // still counted, there is just nobody to show the notice.
    Send("KontrolaEkrana", "UpaliOdgledaoVideo");
}

void Komunikacija::PustiVideoReklame() {
    auto* ads = engine().services().ads.get();
    if (!ads) {
        engine().log().Once("hub-no-ads", "Komunikacija: no advert service on this build");
        return;
    }
    // The advert service reports a watched video through "OdgledaoVideoReklame"
    // itself, so the potion is counted there and nowhere else.
    ads->ShowRewardedVideo([] {});
}

void Komunikacija::Reklame(const std::string& prilika) {
    engine().log().Once("hub-reklame " + prilika,
                        "Komunikacija: advert occasion \"" + prilika + "\" has no interstitial on this build");
}

void Komunikacija::FlurryDogadjaj(const std::string& dogadjaj) {
    if (auto* h = engine().services().hooks.get()) h->AnalyticsEvent(dogadjaj);
}

void Komunikacija::PredajSkor(const std::string& tabla, int skor) {
    if (auto* h = engine().services().hooks.get()) h->SubmitScore(tabla, skor);
}

void Komunikacija::OtvoriLink(const std::string& poruka) {
    const LinkEntry* link = FindLink(poruka);
    if (!link) return;
    const std::string& url = Linkovi::Get().Adresa(poruka);
    if (url.empty()) {
        Log("Komunikacija: " + poruka + " (" + std::string(link->what) +
            ") is not configured on this build; nothing opened");
        return;
    }
    if (auto* h = engine().services().hooks.get()) h->OpenLink(std::string(link->what), url);
}

void Komunikacija::PodesiChatHead(const std::string& komanda) {
    if (komanda != "UpaliHead" && komanda != "UgasiHead") {
        engine().log().Once("hub-head " + komanda, "Komunikacija: unknown floating-head command \"" + komanda + "\"");
        return;
    }
    if (auto* h = engine().services().hooks.get()) h->SetFloatingHead(komanda == "UpaliHead");
}

void Komunikacija::ObrisiStareNotif() {
    if (auto* h = engine().services().hooks.get()) h->CancelNotification();
}

void Komunikacija::ProveriStrelice() {}

void Komunikacija::UcitajGlavnuScenuIzUnity() {
    if (!poceoUcitavanjeScene) MikrofonEkran("nema");
}

void Komunikacija::MikrofonEkran(const std::string& stanje) {
    poceoUcitavanjeScene = true;
    if (!mikrofon::DijalogPrikazan(store())) {
        if (stanje == "nema") {
            GameObject* d = micDijalog.get();
            if (!d) {
                // The loader scene is already gone: the dialog's one chance is kept
                // for the next launch instead of being spent on nothing.
                engine().log().Once("hub-mic-late", "Komunikacija: microphone request after the loader; asked next launch");
                return;
            }
            // Its chance is spent by an answer (mikrofonEkran), not by being shown: a
            // game closed while it waits asks again at the next launch.
            d->SetActive(true);
            return;
        }
        mikrofon::ZapamtiDijalog(store());
    }
    if (auto* l = loader.get()) l->SetActive(true);
}

void Komunikacija::SnimaloSpremno(bool spremno) {
    snimaloSpreman = spremno;
    if (spremno) Send("Glavni", "OsveziStanjeSnimalo");
}

}  // namespace purrlo
