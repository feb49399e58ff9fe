/*
 * Handles the buttons of both advert dialogs; the offer requests the video before it hides, and
 * hiding sets the game clock running again through Zatvoren.
 */
#include "menus/WatchVideoDijalog.h"

namespace purrlo::menus {

void WatchVideoDijalog::Klik(const std::string& ime) {
    if (ime == "WatchDuggme") {
        ZvukKlika();
        Send("Komunikacija", "PustiVideoReklame");
        Sakrij();
    } else if (ime == "WatchVideoCloseDuggme") {
        ZvukKlika();
        Sakrij();
    }
}

void WatchedVideoDijalog::Klik(const std::string& ime) {
    if (ime == "OKDuggme" || ime == "WatchVideoCloseDuggme") {
        ZvukKlika();
        Sakrij();
    }
}

}  // namespace purrlo::menus
