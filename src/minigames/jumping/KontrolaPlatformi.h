#pragma once
// The platform generator of Jumping Kitty: every 5 units the cat climbs it lays one
// section of platforms about 10 units above it, a pattern drawn from a menu that grows
// with the height, taking every platform from its pool.
#include <array>
#include <string>

#include "minigames/jumping/Bazeni.h"
#include "platform/script.h"

namespace purrlo::jumping {

class Pudla;

// The pools a section takes its platforms from.
enum class Vrsta { Obicne, Lazne, Lazne2, LevoDesno, LevoDesno2, GoreDole, Prekidaci };

// One platform of a hand-made section: pool, x (or column), height above the start, item code.
struct Tacka {
    Vrsta vrsta;
    float x;
    float y;
    int pomoc = 0;
    int kolona = -1;  // >= 0: x is that column's
};

class KontrolaPlatformi : public ScriptOf<KontrolaPlatformi> {
public:
    static constexpr int kNema = -1;  // the kind "none" (built while flying)
    static constexpr float kRazmakPoziva = 0.1f;
    static constexpr int kPocetnihRedova = 24;
    static constexpr int kBezPredmeta = -1;  // item code of a platform that carries nothing

    ObjectRef Tutorijal;
    Ref<HolderObicnePlatforme> Obicne;
    Ref<HolderLaznePlatforme> Lazne;
    Ref<HolderLazne2> Lazne2;
    Ref<HolderLevoDesnoPlatforme> LevoDesno;
    Ref<HolderLevoDesno2Platforme> LevoDesno2;
    Ref<HolderGoreDolePlatforme> GoreDole;
    Ref<HolderPrekidaciPlatforme> Prekidaci;
    Ref<HolderPomeranjePlatforme> Pomeranje;
    Ref<HolderPojavljivanjePlatforme> Pojavljivanje;
    Ref<HolderNestajajuceplatforme> Nestajajuce;
    Ref<HolderNestajuKadSkocis> KadSkocis;
    std::array<float, 6> PozicijeX{};
    std::array<float, 6> Pozicije16_9{-2.342651f, -1.405591f, -0.4685303f, 0.4685303f, 1.405591f, 2.342651f};
    int PomeranjeBrojka = 0, SlovaBrojka = 0, FederSkela = 0;
    Ref<Pudla> PudlicaSkripta;
    float vreme = 0;
    int PrethodnaPlatforma = 0;
    int prethodnaPrethodna = 0;

    void Start() override;
    // The cat passed `pocetna` + 5: one section at `pocetna` + 15.
    void Presao5Metra(float pocetna);

    // The selector's draw of a kind for trigger height P (none of the pending counters).
    int IzvuciVrstu(float P);
    // The sections, each at its start height Q.
    void GenerishiObicne(float Q);
    void GenerishiLazne(float Q);
    void GenerishiPrekidaci(float Q);
    void GenerishiLevoDesno(float Q);
    void GenerishiLevoDesno2(float Q);
    void GenerishiGoreDole(float Q);
    void GenerishiObicneDokLeti(float Q);
    void GenerishiObicnePoslePomeranje(float Q);
    void GenerisiLazneSpec21(float Q);
    void GenerisiLazneSpec22(float Q);
    void ObicneSlovoO(float Q);
    void ObicneSlovoL(float Q);

    // The last section's name (tests and the trace of a run).
    const std::string& poslednja() const { return poslednja_; }

private:
    bool Leti() const;
    bool LetiBezFedera() const;
    bool Ozivljava() const;
    void Pocetak();
    void PodMacku(int levo, int desno, float y);
    void Gradi(int kind, float Q);
    void Postavi(Vrsta v, float x, float y, int pomoc = 0);
    void Oblik(const char* ime, std::initializer_list<Tacka> tacke, float Q);
    float Kolona(int i) const { return PozicijeX[static_cast<size_t>(i)]; }
    float Kolona(int a, int b);  // a column drawn from [a, b)
    void NapraviJedan(float y) { Postavi(Vrsta::Obicne, Kolona(2), y, 0); }
    void Nazovi(const char* ime) { poslednja_ = ime; }
    std::string poslednja_;
};

}  // namespace purrlo::jumping
