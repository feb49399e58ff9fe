#pragma once
// The rating dialog, first step ("RateEkran", shown by the main screen on the fourth
// launch): three faces; the happy one leads to the second step.
#include "menus/MeniEkran.h"

namespace purrlo::menus {

class rateEkran : public MeniEkran<rateEkran> {
public:
    ObjectRef EkranRate2;

protected:
    void Otvoren() override { store().SetString("upaliorejt", "sads"); }
    void Nazad() override;
    void Klik(const std::string& ime) override;
};

// The second step ("EkranRate2"): "Yes" opens the store page.
class rate2Ekran : public MeniEkran<rate2Ekran> {
public:
    static inline bool Rate = false;  // the player agreed to rate
    ObjectRef dugmeDa;  // "Yes": hidden when there is no store page to open

protected:
    void Otvoren() override;
    void Nazad() override { Sakrij(); }
    void Klik(const std::string& ime) override;
};

}  // namespace purrlo::menus
