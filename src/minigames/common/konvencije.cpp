/*
 * Holds the shared rules for pausing, leaving, restarting and reading taps. Pauziraj and Nastavi
 * are mirror images, so a game that pauses with one must resume with the other or restore the time
 * scale itself.
 */
#include "minigames/common/konvencije.h"

#include "game/shared_flags.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/time.h"

namespace purrlo::mini {

bool ReklamaPrikazana() { return HubFlags::Chartboost; }

void SkloniReklamu(const Script& s) { s.Send("Komunikacija", "SkloniChartboost"); }

void Pauziraj(Script& s, GameObject* hud, GameObject* pauseMenu) {
    s.time().SetTimeScale(0);
    if (hud) hud->SetActive(false);
    if (pauseMenu) pauseMenu->SetActive(true);
}

void Nastavi(Script& s, GameObject* hud, GameObject* pauseMenu) {
    s.time().SetTimeScale(1);
    if (hud) hud->SetActive(true);
    if (pauseMenu) pauseMenu->SetActive(false);
}

void IzadjiUKucu(const Script& s) {
    // Set before the load, so that the next scene can already read it.
    SwitcherFlags::izIgrica = true;
    s.LoadScene(1);
}

void PonoviScenu(const Script& s) {
    int n = s.engine().currentScene();
    // A negative number means there is no scene to load again.
    if (n >= 0) s.LoadScene(n);
}

Camera* KameraZa(const Script& s, const Ref<Camera>& own) {
    if (Camera* c = own.get()) return c;
    return s.engine().mainCamera();
}

std::string Pogodak(const Script& s, Camera* cam) {
    return PointerHit(s, cam);
}

void Dodir::Otvoren(const Script& s) {
    otvorenUFrejmu_ = s.time().frameCount();
    dugme_.Clear();
}

bool Dodir::SvezOtvoren(const Script& s) const { return s.time().frameCount() == otvorenUFrejmu_; }

std::string Dodir::Korak(const Script& s, Camera* cam) {
    // Nothing from the opening frame reaches the tracker, so the press that opened the screen is
    // not taken as a press on it.
    if (SvezOtvoren(s)) return {};
    const Tap t = dugme_.Step(s, cam);
    if (t.down) PlayPressAnimation(s.Find(t.hit));
    if (!t.up) return {};
    dugme_.Clear();
    return t.clicked;
}

}  // namespace purrlo::mini
