#pragma once
// The pet home's saving notice ("NapomenaCuvanja"): a small plate under the room's
// title that tells the player, in the chosen language, when progress cannot be saved
// (the disk is full, the game's folder is read-only, or saving fails otherwise), when
// the saved progress was damaged and the game started anew, and when saving works
// again. Each kind is said once a run; a failure is said once it has lasted a moment
// (a file the store reaches again at once is not worth a word).
#include "platform/object.h"
#include "platform/script.h"
#include "platform/store.h"

namespace purrlo {

class NapomenaCuvanja : public ScriptOf<NapomenaCuvanja> {
public:
    enum Vrsta { NemaMesta, SamoCitanje, NeCuva, Ostecen, OpetCuva, kVrsta };
    static constexpr const char* kIme = "NapomenaCuvanja";  // the plate; its texts are "Tekst<vrsta>"
    float trajanje = 5;      // seconds a notice shows
    float strpljenje = 2;    // seconds a failure lasts before it is said

    GameObject* ploca = nullptr;  // shown with one of its texts
    GameObject* tekstovi[kVrsta] = {};

    // What to say now (-1: nothing), given the store's state, how long saving has been
    // failing, and the kinds said so far (a bit per kind).
    static int Sta(const SaveHealth& h, float traje, float strpljenje, int receno);

    void Update() override;

private:
    void Pokazi(int vrsta);
    float traje_ = 0;   // how long saving has been failing
    float ostalo_ = 0;  // how long the shown notice stays
};

}  // namespace purrlo
