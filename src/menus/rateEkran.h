#pragma once
// The rating dialog, first step ("RateEkran", shown by the main screen on the fourth
// launch): three faces; the happy one leads to the second step.
#include <vector>

#include "menus/MeniEkran.h"

namespace purrlo::menus {

class rateEkran : public MeniEkran<rateEkran> {
public:
    ObjectRef EkranRate2;
    // Without a store page "Happy" is answered on this card: the question and the
    // faces give way to a thank-you for a moment.
    ObjectRef Pitanje, Hvala;
    std::vector<ObjectRef> lica;
    float trajanjeHvala = 1.6f;  // seconds

protected:
    void Otvoren() override;
    void Nazad() override;
    void Klik(const std::string& ime) override;

private:
    void Zahvali();
    bool zahvaljuje() const;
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
