#pragma once
// The music room's part of the main screen (on "Glavni", beside glavniEkran): six
// songs played one after another while the cat dances, and the drop-down song list.
// The main screen reaches it through glavniEkran::dodaci (pokreniCarols, ugasiCarols,
// pustiPesmu, padajuciMeni, podigniListu).
#include <array>
#include <string>
#include <vector>

#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/render.h"
#include "platform/script.h"

namespace purrlo {

class glavniEkranMuzika : public ScriptOf<glavniEkranMuzika> {
public:
    bool MeniCarolsGore = true;          // the song list is up (closed)
    Ref<Animator> PadajuciAnim;          // bool "JesteGore"
    ObjectRef StrelicaPadajuci;          // the list's arrow: (2, 2, 2) up, (2, -2, 2) down
    int trenutnaPesma = -1;              // the song playing, 0-5
    std::vector<Ref<AudioSource>> Pesmica;
    Ref<TextRenderer> ImePesme;
    std::vector<Ref<TextRenderer>> naziviUListi;  // the song names in the list, song k at k
    static constexpr std::array<int, 6> brojkeZaPesme{51, 52, 53, 54, 55, 60};
    int randPesme = 0;
    bool kojaAnimPesme = false;
    Ref<Animator> MackaAnim;
    // Beats a minute of each song and of each dance clip at speed 1: the dance follows the song.
    std::vector<float> tempoPesama;
    float tempoPlesa100 = 120, tempoPlesa101 = 100;

    static constexpr float kPosleKraja = 0.5f;  // pause between two songs

    void PokreniCarols();
    void PustiPesmu(int k, const std::string& razlog);
    void UgasiCarols();
    void PadajuciMeni();  // toggle the list
    void PodigniListu();  // the list goes up

    // Stops every song player (the room was left, or the app paused).
    void UtisajPesme();
    // The title of song k in the stored language: its file, else English, else a
    // title of our own; never empty.
    std::string NazivPesme(int k, std::string* prikazaniJezik = nullptr);

    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void Lista(bool gore);
    void Ples(int vrednost);
    void OsveziNazive();
    void Istakni();  // the playing song's row stands out
    Sequence SledecaPesma(float posle);
    Sequence PocetakPlesa();
    bool otvoreno_ = false;
    int ples_ = 1;  // the dance value set last (100, 101), 1 when not dancing
};

}  // namespace purrlo
