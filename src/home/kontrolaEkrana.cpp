/*
 * Switches overlays on request by hiding the whole list and then showing one entry.
 */
#include "home/kontrolaEkrana.h"

#include "home/KontrolaMacke.h"
#include "platform/flags.h"

namespace purrlo {

namespace {
}  // namespace

void kontrolaEkrana::Messages(MessageTable& t) {
    t.On("UpaliEkran", &kontrolaEkrana::UpaliEkran);
    t.On("UpaliOdgledaoVideo", &kontrolaEkrana::UpaliOdgledaoVideo);
}

void kontrolaEkrana::UpaliEkran(int n) {
    for (auto& e : ekrani)
        if (auto* o = e.get()) o->SetActive(false);
    // This must follow the hiding loop: the hub's OnDisable clears the flag set here, which makes
    // its close button ask for screen 5 instead of 2.
    if (izIgrica) {
        // Back from a mini-game: the mini-games hub, whatever was asked for.
        KontrolaMacke::paliMiniGamesizLevoMenija = true;
        n = 4;
    }
    trenutni_ = n;
    // Numbers start at 1, so 4 shows ekrani[3]. An out-of-range number is logged and leaves every
    // overlay hidden.
    if (n >= 1 && n <= static_cast<int>(ekrani.size())) {
        if (auto* o = ekrani[n - 1].get()) o->SetActive(true);
    } else {
        Log("UpaliEkran: nema ekrana " + std::to_string(n));
    }
    izIgrica = false;
}

void kontrolaEkrana::UpaliOdgledaoVideo() {
    if (auto* o = odgledaoVideo.get()) o->SetActive(true);
}

}  // namespace purrlo
