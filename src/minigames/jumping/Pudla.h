#pragma once
// The jumper of Jumping Kitty (object "kobeGlavni"): bounces on platforms by itself,
// steered by the tilt; takes springs, trampolines, the propeller, the rocket, shields,
// magnets and double points; stomps or dies on monsters; dies when it falls out of the
// screen, and keeps the best score and the statistics.
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio.h"
#include "platform/bodies.h"
#include "platform/render.h"
#include "platform/script.h"
#include "game/shared_flags.h"
#include "shell/sound_list.h"

namespace purrlo::jumping {

class KontrolaPlatformi;

// Numbers of the jumper's sounds (Zvuci).
namespace zvuk {
inline constexpr int Elisa = 0, Feder = 1, Raketa = 2, Doskok = 3, Trampolina = 4, Smrt = 6, Lazna = 7;
}

// Mrtav (dead or paused) is a shared flag: the common HUD and the platforms read it.
class Pudla : public ScriptOf<Pudla>, public MiniGameFlags {
public:
    // Throws and their lengths, units per second and seconds.
    static constexpr float kOdskok = 13.7f, kFeder = 21, kTrampolina = 30, kElisa = 15, kRaketa = 25, kOzivi = 40;
    static constexpr float kFederTraje = 1.1f, kTrampolinaTraje = 1.5f;
    static constexpr float kKorakVisine = 5;  // the generator is called every 5 units climbed
    static constexpr int kNivoa = 5;
    // A landing: the cat falls onto a platform at least this far below it and this near sideways.
    static constexpr float kPadIspod = 0.2f, kPadBocno = 0.6f;

    Ref<TextRenderer> ScoreText, HighScoreText;
    bool ElisaZvukTraje = false, RaketaZvukTraje = false;
    ObjectRef HoverManja;
    bool Ozivljavanje = false;
    ObjectRef HUD;
    ObjectRef Vucenje;  // "KliktanjeNaPlatforme": a finger dragging a platform does not steer
    Vec3 BrzinaVel{0, 0, 0};
    bool UbioGaMonster = true;
    float PocetnoVreme = 0;
    float DuzinaMega = 5, DuzinaStit = 5, DuzinaMagnet = 5, DuzinaDupli = 5, DuzinaElisa = 5, DuzinaRaketa = 5;
    std::array<float, kNivoa> DuzineMEGE{5, 6, 7, 8, 9}, DuzineSTITOVI{5, 6, 7, 8, 9}, DuzineMAGNETI{5, 6, 7, 8, 9},
        DuzineDUPLI{5, 6, 7, 8, 9}, DuzineELISE{5, 6, 7, 8, 9}, DuzineRAKETE{5, 6, 7, 8, 9};
    float maxVisina = 0;
    ObjectRef PauzaEkran, GameOverEkran;
    ObjectRef ManjaPudla;
    ObjectRef Stit;
    bool PokupljenStit = false;
    ObjectRef MagnetEff;
    bool Magnet = false;
    ObjectRef MagnetColl;
    ObjectRef DupliEff;
    bool Dupli = false;
    bool ElisaUkljucena = false;
    ObjectRef ElisaGame;
    bool RaketaAktivna = false;
    ObjectRef Zmaj1;
    bool FederAktivan = false, OdskocnaAktivna = false;
    Ref<TextRenderer> PoeniText, VisinaText;
    float vreme = 0;
    float Granica = -2.8f;
    float Direction = 0;
    float pommm = 0;
    bool Levo = true;
    float PozicijaPrethodnaPlatforma = -10;
    float PozicijaZaPravljenje = 0;
    Ref<KontrolaPlatformi> Kontrola;
    int BrojkaPudlica = 0;
    SoundList Zvuci;
    ObjectRef NoviRekord;  // shown on the end screen when this game beat the best score
    // The play field is this wide at most: on a wide screen the cat wraps at its edges.
    float NajvecaPolaSirine = 3.15f;
    int odskoci = 0;  // bounces off platforms and monsters this round

    static inline float PoeniBroj = 0;

    static void Messages(MessageTable& t);
    static void RegistrujZastavice();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(GameObject& other) override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    void Pauziraj();
    void Odpauziraj();
    void Ozivi();
    void PoginuoSiSkroz();
    void PovecajPoene(float n) { PoeniBroj += Dupli ? 2 * n : n; }
    // This round's points as a whole number from 0 to the largest int.
    static int Poeni();
    // Any throw that carries the cat: rocket, propeller, spring or trampoline.
    bool Leti() const { return RaketaAktivna || ElisaUkljucena || FederAktivan || OdskocnaAktivna; }

    // Contact handling by the touched collider's name; public for the magnet's trigger.
    void Kontakt(GameObject& other);

private:
    Rigidbody* Telo() const;
    BoxCollider* Kutija() const;
    void Zvuk(int n);
    void ZaustaviZvuk(int n);
    void Brzina(float vy);
    void Odskok();  // the usual bounce off a platform or a stomped monster
    bool PadaNa(const GameObject& x) const;
    // The contact handlers, one per touched collider's name.
    using Kontakti = std::unordered_map<std::string, void (Pudla::*)(GameObject&)>;
    static const Kontakti& TabelaKontakata();
    void NaPlatformu(GameObject& telo, float poeni, const char* poruka);
    // A spring's or trampoline's throw: points, speed, how long it counts as flying.
    struct Bacanje {
        const char* ime;
        float poeni, brzina, traje;
        bool Pudla::*aktivno;
        int zvuk;
    };
    void Baci(GameObject& x, const Bacanje& b);
    void NaLaznu(GameObject& x);
    void NaFeder(GameObject& x);
    void NaOdskocnu(GameObject& x);
    void NaRaketu(GameObject& x);
    void NaElisu(GameObject& x);
    void NaKrajIgre(GameObject& x);
    void NaKosku(GameObject& x);
    void NaMonstera(GameObject& x);
    void NaMegu(GameObject& x);
    void NaStit(GameObject& x);
    void NaMagnet(GameObject& x);
    void NaDupli(GameObject& x);
    void Okreni();
    void OsveziTekstove();
    void VratiUIgru();
    bool VuceSePlatforma() const;
    void SacuvajVrednosti();
    void PokreniStit();
    void PokreniMagnet();
    void PokreniDupli();
    Sequence Treptanje(ObjectRef o, float cekaj);
    // Where the cat stood when the physics step began: contacts are found at those
    // positions, and reported after the step has moved the cat on.
    Vec3 pozicijaKontakta_{0, 0, 0};
    Sequence ElisaTok();
    Sequence RaketaTok();
};

// On the magnet's wide trigger (a child of the cat): passes bones on to the jumper.
class MagnetKoske : public ScriptOf<MagnetKoske> {
public:
    Ref<Pudla> pudla;
    void OnTriggerEnter(GameObject& other) override;
};

}  // namespace purrlo::jumping
