/*
 * Runs the song loop and the cat's dance while the music room is open. PokreniCarols starts song
 * 1, the second in the list; from then on PustiPesmu switches songs and leaves a SledecaPesma wait
 * behind, which calls PustiPesmu again, until UgasiCarols or a pause breaks the chain.
 * trenutnaPesma ties the parts together: the row highlight, the dance speed and the restart after
 * a pause read it, and -1 means no song. Ples records the wanted dance, and Update puts a standing
 * cat back to it.
 */
#include "home/music/glavniEkranMuzika.h"

#include "home/glavniEkran.h"
#include "l10n/jezici.h"
#include "platform/engine.h"
#include "platform/store.h"
#include "shell/sound_list.h"

namespace purrlo {

namespace {

constexpr const char* kIgrac = "Pesmica";
constexpr const char* kPrviPut = "prviput";
constexpr Vec3 kStrelicaGore{2, 2, 2}, kStrelicaDole{2, -2, 2};
// Values of the animator's MackaAnimacija: 1 is standing, 100 and 101 (kPles + 1) are the two
// dances.
constexpr int kMirno = 1, kPles = 100;

}  // namespace

void glavniEkranMuzika::PokreniCarols() {
    otvoreno_ = true;
    if (auto* s = StrelicaPadajuci.get()) s->localScale = kStrelicaGore;
    MeniCarolsGore = true;
    // With -1 here, PustiPesmu below can't take song 1 for one already playing and skip starting
    // it.
    trenutnaPesma = -1;
    OsveziNazive();
    PustiPesmu(1, kPrviPut);
    StartSequence("PocetakPlesa", PocetakPlesa());
}

Sequence glavniEkranMuzika::PocetakPlesa() {
    co_await Wait(0.1f);
    randPesme = random().Range(0, 2);
    Ples(kMirno);
    co_await Wait(0.05f);
    Ples(randPesme == 1 ? kPles : kPles + 1);
}

void glavniEkranMuzika::PustiPesmu(int k, const std::string& razlog) {
    if (k < 0 || k >= static_cast<int>(Pesmica.size())) {
        engine().log().Once("pesma-van-liste:" + std::to_string(k), "Nema pesme " + std::to_string(k));
        return;
    }
    // The song already playing is not restarted: for it only the highlight, the dance and the list
    // are brought up to date.
    if (k != trenutnaPesma) {
        if (auto* t = ImePesme.get()) {
            std::string jezik;
            t->text = NazivPesme(k, &jezik);
            PostaviFontZaJezik(*t, Fontovi{}, jezik);
        }
        // The wait for the old song's end goes first, or it would cut the new song short.
        StopSequence("SledecaPesma");
        trenutnaPesma = k;
        AudioSource* pesma = Pesmica[static_cast<size_t>(k)].get();
        for (size_t i = 0; i < Pesmica.size(); ++i) {
            AudioSource* s = Pesmica[i].get();
            if (!s || static_cast<int>(i) == k) continue;
            if (s->isPlaying()) StopSound(*this, kIgrac, *s, static_cast<int>(i));
        }
        if (pesma && pesma->clip) {
            PlaySoundFromStart(*this, kIgrac, *pesma, k);
            StartSequence("SledecaPesma", SledecaPesma(pesma->clip->length()));
        } else {
            // Without its clip the list still moves on, as if a short song had ended.
            engine().log().Once("pesma-bez-zvuka:" + std::to_string(k), "Pesma " + std::to_string(k) + " nema zvuk");
            StartSequence("SledecaPesma", SledecaPesma(0));
        }
    }
    Istakni();
    if (razlog != kPrviPut) {
        // Swaps the two dances at each change. If randPesme is 1 the room opened with 100; with
        // kojaAnimPesme still false the next is 101, then 100 again. For another randPesme the
        // order is 101, 100, 101.
        int dodatak = randPesme == 1 ? (kojaAnimPesme ? 0 : 1) : (kojaAnimPesme ? 1 : 0);
        Ples(kPles + dodatak);
        kojaAnimPesme = !kojaAnimPesme;
    }
    Lista(true);
}

Sequence glavniEkranMuzika::SledecaPesma(float posle) {
    co_await Wait(posle + kPosleKraja);
    // The list wraps: after song 5 of six, 5 + 1 >= 6 gives 0.
    int n = static_cast<int>(Pesmica.size());
    PustiPesmu(trenutnaPesma + 1 >= n ? 0 : trenutnaPesma + 1, "sledeca");
}

void glavniEkranMuzika::UgasiCarols() {
    // Both waits are stopped before the songs, so neither can start a song or a dance after the
    // room is left.
    StopSequence("SledecaPesma");
    StopSequence("PocetakPlesa");
    MeniCarolsGore = true;
    Ples(kMirno);
    UtisajPesme();
    trenutnaPesma = -1;
    otvoreno_ = false;
    if (auto* a = MackaAnim.get()) a->speed = 1;
}

void glavniEkranMuzika::UtisajPesme() {
    for (size_t i = 0; i < Pesmica.size(); ++i)
        if (AudioSource* s = Pesmica[i].get(); s && s->isPlaying()) StopSound(*this, kIgrac, *s, static_cast<int>(i));
}

void glavniEkranMuzika::PadajuciMeni() { Lista(!MeniCarolsGore); }

void glavniEkranMuzika::PodigniListu() { Lista(true); }

void glavniEkranMuzika::Lista(bool gore) {
    MeniCarolsGore = gore;
    if (auto* a = PadajuciAnim.get()) a->SetBool("JesteGore", gore);
    if (auto* s = StrelicaPadajuci.get()) s->localScale = gore ? kStrelicaGore : kStrelicaDole;
}

void glavniEkranMuzika::Ples(int vrednost) {
    ples_ = vrednost;
    // The flag carries 100 or 101 during a dance and 0, not 1, for standing.
    CatFlags::PlesMacke = vrednost >= kPles ? vrednost : 0;
    if (auto* a = MackaAnim.get()) a->SetInteger("MackaAnimacija", vrednost);
}

std::string glavniEkranMuzika::NazivPesme(int k, std::string* prikazaniJezik) {
    const int broj = brojkeZaPesme[static_cast<size_t>(k) % brojkeZaPesme.size()];
    std::string jezik = store().GetString("jezik");
    if (jezik.empty()) jezik = kEngleski;
    ::purrlo::Log* dnevnik = &engine().log();
    for (const std::string& j : {jezik, std::string(kEngleski)}) {
        auto t = TekstUnosa(kGrupaLokalizacija, j, broj, /*oblikuj=*/true, dnevnik);
        if (t && !t->empty() && *t != "-") {
            // The caller picks the font by the language of the title found, which may be English
            // although another one is stored.
            if (prikazaniJezik) *prikazaniJezik = j;
            return *t;
        }
    }
    dnevnik->Once("pesma-bez-naziva", "Nema naziva pesama ni na engleskom");
    if (prikazaniJezik) *prikazaniJezik = kEngleski;
    // The index wraps at five while there are six songs, so song 5 gets title 5 % 5 = 0, the same
    // as song 0.
    return glavniEkran::NaziviKlipova[static_cast<size_t>(k) % 5];
}

void glavniEkranMuzika::OsveziNazive() {
    for (size_t k = 0; k < naziviUListi.size(); ++k)
        if (TextRenderer* t = naziviUListi[k].get()) {
            std::string jezik;
            t->text = NazivPesme(static_cast<int>(k), &jezik);
            PostaviFontZaJezik(*t, Fontovi{}, jezik);
        }
}

void glavniEkranMuzika::Istakni() {
    for (size_t k = 0; k < naziviUListi.size(); ++k) {
        TextRenderer* t = naziviUListi[k].get();
        GameObject* red = t ? t->gameObject().parent() : nullptr;
        if (auto* r = red ? red->Get<RectRenderer>() : nullptr)
            r->color = static_cast<int>(k) == trenutnaPesma ? Color{1, 0.82f, 0.9f, 1} : Color{1, 0.95f, 0.98f, 0.96f};
    }
}

void glavniEkranMuzika::Update() {
    if (!otvoreno_) return;
    Animator* a = MackaAnim.get();
    if (!a) return;
    // The dance keeps the song's beat: each clip is drawn for its own tempo.
    float tempo = trenutnaPesma >= 0 && static_cast<size_t>(trenutnaPesma) < tempoPesama.size()
                      ? tempoPesama[static_cast<size_t>(trenutnaPesma)]
                      : 0;
    int sada = a->GetInteger("MackaAnimacija");
    // The cat's idle wait and the end of a reaction put it back to standing; while the
    // songs play it goes back to its dance instead.
    if (sada == kMirno && ples_ != kMirno) {
        a->SetInteger("MackaAnimacija", ples_);
        sada = ples_;
    }
    // Song 0 at 150 beats with clip 100 drawn for 120 runs at 150 / 120 = 1.25. Standing and
    // reactions run at speed 1.
    if (tempo > 0 && sada == kPles) a->speed = tempo / tempoPlesa100;
    else if (tempo > 0 && sada == kPles + 1) a->speed = tempo / tempoPlesa101;
    else a->speed = 1;
}

void glavniEkranMuzika::OnApplicationPause(bool paused) {
    if (!otvoreno_) return;
    if (paused) {
        StopSequence("SledecaPesma");
        UtisajPesme();
    } else if (trenutnaPesma >= 0) {
        // Back from a pause: the song that was playing starts again.
        int k = trenutnaPesma;
        // Cleared so that PustiPesmu starts the same song anew; kPrviPut keeps the dance as it
        // was.
        trenutnaPesma = -1;
        PustiPesmu(k, kPrviPut);
    }
}

}  // namespace purrlo
