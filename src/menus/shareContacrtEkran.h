#pragma once
// Share and contact (screen 3): five buttons to the outside pages, each hidden when
// its page is not configured; "Share" without a page copies a share text to the
// clipboard and says so.
#include <vector>

#include "menus/MeniEkran.h"

namespace purrlo::menus {

class MeniTekstovi;

class shareContacrtEkran : public MeniEkran<shareContacrtEkran> {
public:
    // The five buttons, top to bottom, and the note that tells what "Share" did.
    std::vector<ObjectRef> dugmici;
    ObjectRef poruka;
    Ref<MeniTekstovi> tekstovi;
    float vrhDugmica = 2.2f, razmak = 1.1f;  // local y of the first shown button, pitch

    // The hub message of a numbered button ("" for any other name).
    static const char* Poruka(const std::string& dugme);

protected:
    void Nazad() override { UpaliEkran(1); }
    void Otvoren() override;
    void Klik(const std::string& ime) override;

private:
    void Podeli();
};

}  // namespace purrlo::menus
