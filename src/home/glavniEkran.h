#pragma once
// The controller of the pet home (object "Glavni"): which room is shown, the three
// button bars and their layout on screens of any shape, the lamp, the gift box, the
// kiss and toys, the potion, the hint clouds, the rating dialog and the Back key.
// The first-run tour, the music room with the gameplay-video buttons and the short
// microphone recording hook in through glavniEkran::dodaci (see src/home/README.md).
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/shared_flags.h"
#include "game/touch.h"
#include "platform/animation.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/render.h"
#include "platform/script.h"

namespace purrlo {

class KontrolaMacke;
class glavniEkran;

// What the later features plug into the main screen. Every entry may stay empty:
// the main screen then does what it can itself and logs that the feature is missing.
struct GlavniDodaci {
    // First-run tour: one step for a room (called only while "tutorijal" is missing).
    std::function<void(glavniEkran&, int)> proveriTutorijal;
    // Music room: open / stop the songs, play song 0..5, toggle / raise the song list.
    std::function<void(glavniEkran&)> pokreniCarols;
    std::function<void(glavniEkran&)> ugasiCarols;
    std::function<void(glavniEkran&, int)> pustiPesmu;
    std::function<void(glavniEkran&)> padajuciMeni;
    std::function<void(glavniEkran&)> podigniListu;
    // Microphone recording: the record and stop buttons' names, start/stop, the
    // every-frame time-out check and whether a recording runs.
    std::string dugmeSnimaj, dugmeStop;
    std::function<void(glavniEkran&)> record;
    std::function<void(glavniEkran&)> recordOver;
    std::function<void(glavniEkran&)> proveriVreme;
    std::function<bool(const glavniEkran&)> snima;
};

class glavniEkran : public ScriptOf<glavniEkran>, public MainScreenFlags {
public:
    static inline GlavniDodaci dodaci;
    // MainScreenFlags: DaLiSnimaKamkorde (a gameplay video is being recorded; survives
    // the scene reload) and nazadObradjen (the frame whose Back key closed a screen here:
    // the same press must not also reach the needs model's quit rule).
    // Titles of a recorded gameplay video (English), one picked at random.
    static constexpr const char* NaziviKlipova[5] = {
        "This is one cute little kitty cat! #virtual pet #kitty_cat #talking_cat",
        "Purrlo - awesome talking game! #virtual pet #kitty_cat #talking_cat ",
        "I LOVE this cute kitty cat! She's got some awesome moves! #virtual pet #kitty_cat #talking_cat ",
        "Playing with this cute kitty is awesome! #virtual pet #kitty_cat #talking_cat",
        "Purrlo - a virtual pet for the whole family! #virtual pet #kitty_cat #talking_cat "};

    // Rooms.
    int trenutnaSoba = 0;
    int prethodnaSoba = 0;
    std::vector<ObjectRef> SobePozadine, SobeDugmiciEkrani, AktivnaStanja;
    // Bars.
    std::vector<ObjectRef> DugmiciDole, DugmiciDoleIznad, DugmiciLevo, DugmiciDesno;
    // The need displays along the top, laid out in the same five slots as the bottom bar.
    std::vector<ObjectRef> TrakePotreba;

    Ref<KontrolaMacke> SkriptaMacka;
    Ref<Animator> MackaAnim;
    ObjectRef MackaCela;
    Ref<Camera> HudCamera;
    std::string rez;
    TapTracker touch_;
    bool Svetlo = false;                         // the lights are out
    Color Tamna{0.22f, 0.24f, 0.42f, 1};         // ambient while the lights are out
    Color ambijent = Color::White();             // the ambient light now
    ObjectRef Zatamnjenje;                       // draws the ambient over the rooms and the cat
    std::vector<ObjectRef> SijalicaOnOFF;
    ObjectRef SpavanjeGame;
    bool vracaSeSaSpavanja = false;
    ObjectRef splash;
    ObjectRef OblacicGladnaMacka;
    ObjectRef SlushanjeObjekat;  // the listening cat's ear, placed beside the left column
    std::vector<ObjectRef> SobeTutorijali;
    std::vector<ObjectRef> rukaPokazivac;
    ObjectRef dugmeSkipTutorijal;
    ObjectRef poklonKutija;
    std::vector<ObjectRef> Pokloni;
    ObjectRef Poljubac;
    ObjectRef zvezdicePotion;
    ObjectRef RateEkran;
    // The offer of a rewarded video for a potion, shown when the potion button finds
    // none left (only where an advert service has a video to show).
    ObjectRef PonudaVidea;
    ObjectRef tryTheseEkran;
    ObjectRef DressUpEkran;
    std::vector<ObjectRef> naocare;
    std::shared_ptr<Material> Odelo;
    ObjectRef ikonicaKamera;
    bool kamcorde = false;
    bool aktivantutorijal = false;
    // Heights of the recorded-videos button: last in the right column, a row under the
    // microphone button, and in the piano room, whose keyboard covers the floor, one row
    // under the back button in the left column.
    static constexpr float kDugmeVideaY = -3.5f, kDugmeVideaKlavirY = 3.0f;
    // Heights of the piano-room button: in the column, and on the music room's floor,
    // where the dancing cat's tail and flung-out arms never reach.
    static constexpr float kDugmeKlavirY = -0.9f, kDugmeKlavirMuzikaY = -3.6f;
    // The hungry cat's cloud: its place by the head, and the least distance from its
    // centre to the right column's (half the cloud and half a button, and a gap).
    static constexpr float kOblakX = 1.7f, kOblakOdKolone = 1.85f;
    // The listening ear: its place beside the head's left ear, and the least distance
    // from its centre to the left column's (half the ear, half a button and a finger's gap).
    static constexpr float kUhoX = -1.9f, kUhoOdKolone = 1.15f;

    static void Messages(MessageTable& t);
    void Awake() override;
    void Start() override;
    void Update() override;

    // Operations.
    void UkljuciSobu(int n);
    void PodesiDugmice();
    void KrajTutorijala();
    void ProveriTutorijal(int soba);
    void EnergijaSpavacaSobaNaPocetku(int e);
    void UpaliSvetlo();
    void HoceDaIgraMiniIgrice();
    void OblaciczaKlavir();
    void UpaliCarolsizHowToPlay();
    void UpaliPianoizHowToPlay();
    void UkljuciPrethodnu();
    void OsveziStanjeSnimalo();
    void PoslePaljenjaSvetla();
    void PrekiniPaPustiAnim(int n);
    void Dugme(const std::string& ime);  // the button table, for a completed click
    void Lampa();

    bool Tutorijal() const;  // the first-run tour is not over
    const std::string& kliknuto() const { return poslednjiKlik_; }

private:
    // The button table: what a completed click on each named button does.
    using Akcija = void (*)(glavniEkran&, const std::string&);
    static const std::unordered_map<std::string, Akcija>& Dugmad();
    void OdloziAkoVoljna(const std::string& ime);
    void UdjiUSobuSaHintom(int n, const char* kljuc);
    void PopijNapitak();
    void PokaziKutiju();
    void OtvoriKutiju();
    void Reakcija(int n);
    void Zvuk(int s);
    void ZaustaviZvuk();
    void Loop(int s, bool pusti);
    void Ambijent(Color c);
    void Lampica(int koja);
    void SakrijOblake();
    void Prikazi(const std::vector<ObjectRef>& lista, int i, bool on);
    void SakrijSve(const std::vector<ObjectRef>& lista);
    void ProbudiMacku();
    void PromeniSobu(int n);
    void Reklama();
    void PustiCarols();
    void UgasiCarols();
    bool Voljna() const;
    void SnimanjeKamerom();
    void PostaviDugmiceSobe();
    std::string NazivKlipa();  // the title a stopped gameplay video gets
    Sequence SakrijSplash();
    Sequence SpavanjeEfekat();
    Sequence Odlozeno(std::string ime);
    Sequence PoljubacSeq();
    Sequence PoklonHint();
    Sequence OblaciSeq();
    Sequence GladnaOblak(float posle);
    Sequence PrekiniSeq(int n);
    Sequence TreptanjeKamere();

    int sirina_ = 0, visina_ = 0;
    SafeInsets safe_;
    float kolonaLevo_ = 0, kolonaDesno_ = 0;  // x of the left and right columns, once laid out
    bool kolone_ = false;
    bool sviIstaknuti_ = false;  // the tour just ended: every room button highlighted
    std::string poslednjiKlik_;
};

}  // namespace purrlo
