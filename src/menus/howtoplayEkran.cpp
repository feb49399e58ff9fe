/*
 * Answers touches on the how-to-play overlay: a press plays the click sound, a click acts. Closing
 * and the shortcuts ask for a native advert first, and the shortcuts then go on only if the cat
 * flags allow play.
 */
#include "menus/howtoplayEkran.h"

#include "platform/services.h"

namespace purrlo::menus {

void howtoplayEkran::Pritisnut(const std::string& ime) {
    if (ime.find("Duugmme") != std::string::npos || ime == "CetrvtiDeoPlayGames" || ime == "PetiDeoPlayGames" ||
        ime == "PlayPiano")
        ZvukKlika();
}

void howtoplayEkran::Reklama() {
    if (auto* ads = engine().services().ads.get()) ads->ShowNative();
}

bool howtoplayEkran::MozeDaSeIgra() { return CatFlags::DaliHoceDaSeIgra && !CatFlags::DaliSpava; }

void howtoplayEkran::Klik(const std::string& ime) {
    if (ime == "HowToPlayDuugmmeClose") {
        Reklama();
        UpaliEkran(1);
    } else if (ime == "CetrvtiDeoPlayGames") {
        Reklama();
        if (MozeDaSeIgra()) UpaliEkran(4);
    } else if (ime == "PetiDeoPlayGames" || ime == "PlayPiano") {
        Reklama();
        if (!MozeDaSeIgra()) return;
        // The overlay hides itself before "Glavni" is told which screen to open.
        Sakrij();
        Send("Glavni", ime == "PlayPiano" ? "UpaliPianoizHowToPlay" : "UpaliCarolsizHowToPlay");
    }
}

}  // namespace purrlo::menus
