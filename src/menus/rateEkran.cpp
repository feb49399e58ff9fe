#include "menus/rateEkran.h"

#include "platform/flags.h"
#include "platform/store.h"
#include "shell/links.h"

namespace purrlo::menus {

namespace {
const bool kFlagRegistered = (Flags::Register("Rate", &rate2Ekran::Rate), true);
}  // namespace

void rateEkran::Otvoren() {
    store().SetString("upaliorejt", "sads");
    CancelInvoke("Zatvori");
    if (GameObject* h = Hvala.get()) h->SetActive(false);
    if (GameObject* p = Pitanje.get()) p->SetActive(true);
    for (auto& l : lica)
        if (GameObject* o = l.get()) o->SetActive(true);
}

bool rateEkran::zahvaljuje() const {
    const GameObject* h = Hvala.get();
    return h && h->activeSelf();
}

void rateEkran::Nazad() {
    if (zahvaljuje()) {
        Sakrij();
        return;
    }
    UpaliEkran(5);
    // The dialog is not one of the switcher's screens: the switch alone would leave
    // it up (and the cat ignoring touches) with no way back.
    Sakrij();
}

void rateEkran::Klik(const std::string& ime) {
    if (zahvaljuje()) return;
    if (ime == "Sad" || ime == "Normal") {
        ZvukKlika();
        Sakrij();
    } else if (ime == "Happy") {
        ZvukKlika();
        // Asking to rate makes sense only where there is a store page to open.
        GameObject* drugi = EkranRate2.get();
        if (!drugi || !Linkovi::Get().Podesen("RateLink")) {
            Zahvali();
            return;
        }
        // This step closes before the second opens: both hold the cat's overlay flag,
        // and the closing one must not clear it under the one that stays.
        Sakrij();
        drugi->SetActive(true);
    }
}

void rateEkran::Zahvali() {
    if (GameObject* p = Pitanje.get()) p->SetActive(false);
    for (auto& l : lica)
        if (GameObject* o = l.get()) o->SetActive(false);
    if (GameObject* h = Hvala.get()) h->SetActive(true);
    CancelInvoke("Zatvori");
    Invoke("Zatvori", trajanjeHvala, [this] { Sakrij(); });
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
