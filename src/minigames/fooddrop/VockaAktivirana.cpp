/*
 * Picks a random fall clip whenever a piece is switched on, so KontrolaVocke starts a fall just by
 * activating it.
 */
#include "minigames/fooddrop/VockaAktivirana.h"

#include <array>
#include <string>

#include "platform/animation.h"
#include "platform/random.h"

namespace purrlo::fooddrop {

namespace {
// The names must match the clips given in Bazen; without its clip a piece plays nothing.
const std::array<std::string, VockaAktivirana::kPutanja> kKlipovi{"VockaNaDole0", "VockaNaDole1", "VockaNaDole2",
                                                                   "VockaNaDole3", "VockaNaDole4"};
}  // namespace

void VockaAktivirana::OnEnable() {
    const std::string& klip = kKlipovi[random().Range(0, kPutanja)];
    if (auto* a = gameObject().Get<Animation>(); a && a->Has(klip)) a->Play(klip);
}

}  // namespace purrlo::fooddrop
