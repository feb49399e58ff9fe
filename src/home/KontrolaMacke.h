#pragma once
// The cat: turns touches on its body into numbered reactions (animation + sound),
// lets the player drag food into its mouth, runs the idle wait that hands the cat
// to the voice listener, and owns the static flags that the pet-home scripts and
// the mini-games use to tell each other what is going on (listed in game/shared_flags.h).
#include <memory>
#include <string>
#include <vector>

#include "game/shared_flags.h"
#include "platform/animation.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/render.h"
#include "platform/script.h"

namespace purrlo {

class Camera;

class KontrolaMacke : public ScriptOf<KontrolaMacke>, public CatFlags {
public:
    // The shared flags (CatFlags, game/shared_flags.h) are reached as KontrolaMacke::<name>.

    // --- Scene references and settings ---
    ObjectRef Muve;
    ObjectRef OblacicGladnaMacka;
    ObjectRef SlushanjeObjekat;
    Ref<Animator> MackaAnim;
    std::vector<float> DuzineAnimacije;
    ObjectRef efekatPapricica;
    std::shared_ptr<Material> MackaMat;
    ObjectRef UstaTacka;
    ObjectRef HolderHranaSve;
    ObjectRef CatRoot;  // the cat's body; animations start the idle wait only while it is shown

    // --- State ---
    bool mozeanimacija = true;
    bool MozeSlushanje = false;
    bool PoceoSwipe = false, PoceoGlavu = false, PoceoStomak = false, PoceoHrana = false;
    bool drziPristisnuto = false;
    bool Spavanje = false;
    Vec3 PozicijaMisPocetna, PozicijaMisKrajnja;
    float Sirina = 720;
    std::string rez;
    int udaranjeBrojac = 0;
    int brojac = 0;
    bool jednomPustiDaNecedaSeIgra = true;
    int pojedenaHrana = 0;
    ObjectRef Hrana1;
    float OtvaranjeHrana = 0;
    Vec3 PocetnaPozHrana;
    bool KaCrveno = false, KaBelo = false;
    bool VratiHranu = false;
    bool necevisedaJede = false;
    bool trakaSaHranom = true;
    bool animacijaDaNeceDaJede = true;
    bool hranaZatutorijal = false;

    // Length used for an animation number with no entry in DuzineAnimacije.
    static constexpr float kPodrazumevanaDuzina = 1.5f;

    static void Messages(MessageTable& t);
    void Start() override;
    void Update() override;

    // Operations.
    void PremiumAnimacije(int n);
    void OmoguciKlik() { mozeanimacija = true; }
    void OnemoguciKlik() { mozeanimacija = false; }
    void PodesiDaLiJePrljava();
    void TrakaSahranom() { trakaSaHranom = false; }
    void PodesiKuhinjuZaTutorijal();
    void UgashenoSnimanje() { Cekaj(1.f); }
    // The manual recording holds the cat in its listening pose: the pending idle wait
    // would otherwise set it back to idle.
    void PrekiniCekanje() { StopSequence("Cekaj"); }

    // Pieces other scripts and tests reach directly.
    void PustiAnimaciju(int a);
    void Cekaj(float d);
    float DuzinaAnimacije(int a) const;
    int animacija() const;  // current "MackaAnimacija"

private:
    // Sound helpers (the pet-home player on "ZvuciSve").
    void PustiZvuk(int s);                 // stops the one-shot sounds, then plays s
    void ZvukPosle(int s, float posle);    // stops now, plays s after `posle` seconds
    void PustiLoop(int s);
    void ZaustaviLoop(int s);
    void ZaustaviZvuk();
    void SetAnim(int a);
    void Slusalac(bool on);
    void SkloniSlusaoca();  // a touch hides the listening object
    bool Tutorijal() const;
    Camera* MainCamera() const;
    bool NaEkranu(Vec2 p) const;  // a HUD camera finds something under the point
    bool naEkranu_ = false;       // the current touch began on the interface

    void Pritisak(Vec2 p);
    void Pustanje(Vec2 p);
    bool JeSwipe(Vec3 start, Vec3 end, bool* horizontalno) const;
    void PustiAnimacijuKadNeceDaSeIgra();
    void Glava();
    void ZavrshiSwipe();
    void KrajMazenja();
    void PocniHrana(GameObject* hrana);
    void HranaPrati();
    void PustiHranu();
    void PojediHranu();
    void PapricicaEfekat();
    Sequence CekajSeq(float d);
    Sequence ObjasnjenjeSeq();
    Sequence StomakProvera();
    Sequence LjutnjaSeq();
    Sequence ZvakanjeSeq();
    Sequence PapricicaSeq();
    Sequence VertikalniSwipeSeq();
    Sequence KrajMazenjaSeq();
};

}  // namespace purrlo
