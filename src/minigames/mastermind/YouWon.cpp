/*
 * Handles input on the end panels, where the object's name tells a win from a loss. Closing the
 * panel zeroes the stored score and loads scene 0, while Continue after a win and playing again
 * leave the score as it is.
 */
#include "minigames/mastermind/YouWon.h"

#include "minigames/common/konvencije.h"
#include "minigames/mastermind/pogodak.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/store.h"
#include "platform/time.h"

namespace purrlo::mastermind {

void YouWon::OnEnable() {
    otvoren_ = time().frameCount();
    if (GameObject* s = Score.get()) s->localPosition = {s->localPosition.x, 8.37f, s->localPosition.z};
}

void YouWon::Update() {
    if (time().frameCount() == otvoren_) return;
    const Input& in = input();
    if (in.backPressed()) {
        // stanje starts at 1, so the first press sets it to 0 and the next one leaves, even with
        // clicks in between.
        if (stanje != 0) {
            stanje = 0;  // the first press only arms the key
            return;
        }
        time().SetTimeScale(1);
        store().SetInt("skor", 0);
        LoadScene(0);
        return;
    }
    GameObject* o = PustenNa(*this, kamera);
    if (!o) return;
    if (o == iksic.get()) {
        time().SetTimeScale(1);
        store().SetInt("skor", 0);
        LoadScene(0);
    } else if (o == DugmeContinue.get()) {
        if (Pobeda()) {
            time().SetTimeScale(1);
            mini::IzadjiUKucu(*this);  // "skor" keeps the running score
        } else {
            store().SetInt("skor", 0);
            LoadScene(0);
        }
    } else if (o == DugmePonovo.get()) {
        time().SetTimeScale(1);
        // "skor" is not touched here: after a win the next board goes on from it.
        mini::PonoviScenu(*this);
    }
}

}  // namespace purrlo::mastermind
