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
    // The card, its title and close button: the card is the smallest that holds the
    // buttons shown, so no empty part of a card stays on screen.
    ObjectRef karta, naslov, zatvori;
    Sprite visoka, niska, najmanja;
    Vec2 velicinaVisoke{6.8f, 11.8f}, velicinaNiske{6.8f, 6.4f}, velicinaNajmanje{6.0f, 4.6f};
    int najviseZaNisku = 2;     // shown buttons that still fit the short card
    int najviseZaNajmanju = 1;  // and the smallest
    // The title says "Follow us" only where there is a page to follow or like;
    // otherwise it is the overlay's own name.
    int naslovPracenje = 64, naslovOpsti = 29;

    // The hub message of a numbered button ("" for any other name).
    static const char* Poruka(const std::string& dugme);

protected:
    void Nazad() override { UpaliEkran(1); }
    void Otvoren() override;
    void Klik(const std::string& ime) override;

private:
    void Podeli();
    void Prepisi(GameObject* o, int broj);  // points a text of the overlay at an entry
};

}  // namespace purrlo::menus
