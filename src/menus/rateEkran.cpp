#include "menus/rateEkran.h"

#include "platform/flags.h"
#include "platform/store.h"
#include "shell/links.h"

namespace purrlo::menus {

namespace {
const bool kFlagRegistered = (Flags::Register("Rate", &rate2Ekran::Rate), true);
}  // namespace

void rateEkran::Nazad() {
    UpaliEkran(5);
    // The dialog is not one of the switcher's screens: the switch alone would leave
    // it up (and the cat ignoring touches) with no way back.
    Sakrij();
}

void rateEkran::Klik(const std::string& ime) {
    if (ime == "Sad" || ime == "Normal") {
        ZvukKlika();
        Sakrij();
    } else if (ime == "Happy") {
        ZvukKlika();
        // Asking to rate makes sense only where there is a store page to open.
        if (auto* drugi = EkranRate2.get(); drugi && Linkovi::Get().Podesen("RateLink")) drugi->SetActive(true);
        Sakrij();
    }
}

void rate2Ekran::Otvoren() {
    if (GameObject* da = dugmeDa.get()) da->SetActive(Linkovi::Get().Podesen("RateLink"));
}

void rate2Ekran::Klik(const std::string& ime) {
    if (ime == "No") {
        ZvukKlika();
        Sakrij();
    } else if (ime == "Yes") {
        ZvukKlika();
        Rate = true;
        Send("Komunikacija", "RateLink");
        Sakrij();
    }
}

}  // namespace purrlo::menus
