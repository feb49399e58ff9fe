#pragma once
// The needs model: the cat's five needs (sleep, play, dress, food, cleanliness), each
// a level 0..100 that runs down with real time, also while the game is closed. It
// shows them (label, fill bar, icon pair), stores them, catches them up for the time
// away, and publishes the need flags the cat, the main screen and the rooms read.
#include <array>
#include <memory>
#include <string>

#include "game/shared_flags.h"
#include "platform/object.h"
#include "platform/render.h"
#include "platform/script.h"

namespace purrlo {

// Seconds between steps of each need. The falling periods match the catch-up rates
// applied for time away (sleep -1 per 5 min, play -1 per 4 min, dress -1 per 10 min,
// food -1 per 2 min, cleanliness -1 per 5 min; sleep +10 per 5 min asleep), so a need
// runs down at the same pace with the game open or closed. The raising periods are
// short so that caring shows at once: 1 makes a window step act in every frame.
// An edge-gated step needs a period of 2 or more (at 1 every frame is a step instant
// and the gate never re-arms).
struct PeriodiPotreba {
    float StepenSmanjivanjaEnergije = 300;            // sleep -1 (awake)
    float StepenPovecanjaEnergije = 300;              // sleep +10 (asleep)
    float StepenSmanjivanjaEnergijeSobaIgra = 240;    // play -1 (not stroked)
    float StepenPovecanjaEnergijeSobaIgra = 2;        // play +1 (stroked)
    float StepenSmanjivanjaEnergijeSobaDress = 600;   // dress -1 (outside the room)
    float StepenPovecanjaEnergijeSobaDress = 1;       // dress +1 per frame after a change
    float StepenSmanjivanjaEnergijeKuhinja = 120;     // food -1 (outside the kitchen)
    float StepenPovecanjaEnergijeKuhinja = 1;         // portion credit every frame
    float StepenSmanjivanjaEnergijeKupatilo = 300;    // cleanliness -1 (outside the bathroom)
    float StepenPovecanjaEnergijeKupatilo = 1;        // wash credit +1 per frame
};

// One need's display: label, fill-bar material and icon pair (0 content, 1 in need).
struct PrikazPotrebe {
    Ref<TextRenderer> tekst;
    std::shared_ptr<Material> traka;
    std::array<ObjectRef, 2> ikonice;
};

class KontrolaEnergija : public ScriptOf<KontrolaEnergija>, public NeedsFlags {
public:
    // The tutorial is running (shared with the first-run seeding of the shell).

    enum Potreba { Spavanje = 0, Igra, Dress, Kuhinja, Kupatilo, kBroj };
    static const char* const kKljuceviEnergije[kBroj];
    static const char* const kKljuceviVremena[kBroj];

    // Levels (constructor defaults; overwritten from the store at scene start).
    float energijaSpavacaSoba = 20;
    float energijaSobaIgra = 25;
    int energijaSobaDress = 25;
    float energijaKuhinja = 35;
    int energijaKupatilo = 67;

    PeriodiPotreba periodi;
    std::array<PrikazPotrebe, kBroj> prikazi;

    float timerSpavacaSoba = 0;
    bool jednom = false, jednom1 = true, jednom2 = true, jednom3 = false, jednom4 = false, jednom5 = false,
         jednom6 = false;
    bool jednomPosaljiporuku = true;
    bool porukaTraziDaKupa = true;
    int staraEnergija = 0, pomKupatilo = 0;
    bool popioPotion = false;
    bool onResume = false, onapppause = false, blokadaPriUlasku = false;

    static void Messages(MessageTable& t);
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Messages.
    void PodesiEnergijePrviPut();
    void PopioPotionSpavacaSoba() { popioPotion = true; }
    void IzracnajEnergijuKupatila();

    // Catch-ups for time away, one need each.
    void PodesiKadPalisIgricuSpavacaSoba();
    void PodesiKadPalisIgriSobaIgra();
    void PodesiKadPalisIgricuDressSoba();
    void PodesiKadPalisIgricuKuhinja();
    void PodesiKadPalisIgricuKupatilo();
    // Icon pairs.
    void PodesiIkonicuSpavacaSoba();
    void PodesiIkonicuSobaZaIgru();
    void PodesiIkonicuDressUpSoba();
    void PodesiIkonicuKuhinja();
    void PodesiIkonicuKupatilo();

    // A frame is a step instant for period p when the timer, rounded half to even,
    // is a whole multiple of p. A period of 0 or less never steps.
    static bool TrenutakKoraka(float timer, float period);
    // "_Cutoff" of a fill bar for a level.
    static float Odsecak(float level);
    // Saves what leaving the game must keep: "OstavljenDaSpava" and the five stamps.
    void SacuvajOdlazak();
    // Clears the reminder left before and leaves the one the needs call for.
    void PovuciPodsetnik();  // the player is back: the reminder left on leaving is cancelled
    void OstaviPodsetnik();

private:
    void UcitajNivoe();
    int UcitajNivo(int potreba);
    void PrikaziTekst(int potreba, float level);
    void PrikaziTekstDecimalno(int potreba, float level);
    void PrikaziTraku(int potreba, float level);
    void Ikonice(int potreba, bool zadovoljna);
    void Sacuvaj(int potreba, float level);
    void SveCatchUp();
    int MinutiOdsustva(const char* kljucVremena);
    void UpisiVreme();
    bool IvicniKorak(float period, bool& kapija);
    void KorakIgra();
    void KorakSpavanje();
    void KorakSpavanjeOpadanje();
    void KorakDress();
    void KorakKuhinja();
    void KorakKupatilo();
    void LancPrioriteta();
    void DugmeNazad();
    Sequence OtvoriKapije();

    bool izMiniIgre_ = false;
    bool podsetnikOstavljen_ = false;  // since the last resume
};

}  // namespace purrlo
