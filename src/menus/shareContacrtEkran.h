#pragma once
// Share and contact (screen 3): five buttons to the outside pages, each hidden when
// its page is not configured; "Share" without a page copies a share text to the
// clipboard and says so.
#include <vector>

#include "menus/MeniEkran.h"
#include "platform/render.h"

namespace purrlo::menus {

class MeniTekstovi;

class shareContacrtEkran : public MeniEkran<shareContacrtEkran> {
public:
    // The five buttons, top to bottom, and the note that tells what "Share" did.
    std::vector<ObjectRef> dugmici;
    ObjectRef poruka;
    Ref<MeniTekstovi> tekstovi;
    float razmak = 1.2f;  // pitch of the buttons
    // The card, its title and close button: with few pages shown the card is the
    // short one, so no empty half of a card stays on screen.
    ObjectRef karta, naslov, zatvori;
    Sprite visoka, niska;
    Vec2 velicinaVisoke{6.8f, 11.8f}, velicinaNiske{6.8f, 6.4f};
    int najviseZaNisku = 2;  // shown buttons that still fit the short card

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
