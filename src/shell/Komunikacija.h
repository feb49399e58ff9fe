#pragma once
// The hub "Komunikacija": created once in the loader scene and kept across every
// scene load. It is the one place where the game meets the platform side (adverts,
// gameplay-video recording, analytics, leaderboards, links, the microphone request).
// Every scene reaches it by name with by-name messages; the whole list is below.
#include <string>

#include "game/shared_flags.h"
#include "platform/object.h"
#include "platform/script.h"

namespace purrlo {

class prvaScena;

class Komunikacija : public ScriptOf<Komunikacija>, public HubFlags {
public:
    Ref<prvaScena> prvascena;
    ObjectRef micDijalog;
    ObjectRef loader;
    // Full-screen input blocker shown while a full-screen advert is up; a child of
    // the hub so that it survives scene loads with it.
    ObjectRef blokadazbogChartboost;
    bool poceoUcitavanjeScene = false;

    // Chartboost, ImaNet, snimaloSpreman: HubFlags (game/shared_flags.h).

    static void Messages(MessageTable& t);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // A later entry into the loader scene finds this hub alive: it takes the new
    // scene's objects and runs the per-launch set-up again.
    void NovaScenaNula(Ref<prvaScena> prva, ObjectRef mic, ObjectRef loaderObj);

    // Platform side and advert service.
    void ProverioNet(const std::string& odgovor);
    void ProveraInterneta();
    void ChartboostPrikazan(const std::string&);
    void ChartboostSklonjen(const std::string&);
    void SkloniChartboost();
    void UgasiZvukZaVideoReklame(const std::string&);
    void UpaliZvukZaVideoReklame(const std::string&);
    void OdgledaoVideoReklame(const std::string&);
    // The next rewarded video unlocks the mini-games hub's cards: it gives no potion and
    // no notice (the hub's own callback does the unlocking).
    void VideoZaOtkljucavanje();
    void PustiVideoReklame();
    void Reklame(const std::string& prilika);
    void FlurryDogadjaj(const std::string& dogadjaj);
    void PodesiChatHead(const std::string& komanda);
    void ObrisiStareNotif();
    void ProveriStrelice();
    void UcitajGlavnuScenuIzUnity();
    void MikrofonEkran(const std::string& stanje);
    // Leaderboard hooks: the game's best score after the game that just ended.
    void SkorZaFlappy(int skor) { PredajSkor("SkorZaFlappy", skor); }
    void SkorZaFoodDrop(int skor) { PredajSkor("SkorZaFoodDrop", skor); }
    void WatchOutScore(int skor) { PredajSkor("WatchOutScore", skor); }
    void ScorezaCatSpikes(int skor) { PredajSkor("ScorezaCatSpikes", skor); }
    void ScorezaJump(int skor) { PredajSkor("ScorezaJump", skor); }
    void SkorZaMastermind(int skor) { PredajSkor("SkorZaMastermind", skor); }
    // Outside links (addresses in links.h).
    void RateLink() { OtvoriLink("RateLink"); }
    void MoreGamesLink() { OtvoriLink("MoreGamesLink"); }
    void FaceLike() { OtvoriLink("FaceLike"); }
    void FollowUS() { OtvoriLink("FollowUS"); }
    void Share() { OtvoriLink("Share"); }
    void MailUS() { OtvoriLink("MailUS"); }
    void RateUS() { OtvoriLink("RateUS"); }
    void PredajSkor(const std::string& tabla, int skor);
    void OtvoriLink(const std::string& poruka);
    // Readiness event of the gameplay-video recording service.
    void SnimaloSpremno(bool spremno);

    static constexpr float kBlokadaVelicina = 60;  // world units, wider than any view

private:
    void PostaviBlokadu(GameObject& blok);
    bool handlerPostavljen_ = false;
    bool videoZaOtkljucavanje_ = false;
    bool pitaoZaMikrofon_ = false;
};

}  // namespace purrlo
