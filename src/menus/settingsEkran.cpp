/*
 * Keeps the cat's settings flag up while its object is enabled, and runs the sign-in query.
 * ProveriGoogle hides both buttons and asks "GooglePlay", passing this object's name;
 * ProverioGoogle takes the state and shows at most one of them.
 */
#include "menus/settingsEkran.h"

#include "game/shared_flags.h"
#include "shell/GooglePlay.h"

namespace purrlo::menus {

void settingsEkran::Messages(MessageTable& t) {
    t.On("ProveriGoogle", &settingsEkran::ProveriGoogle);
    t.On("ProverioGoogle", &settingsEkran::ProverioGoogle);
}

void settingsEkran::OnEnable() {
    CatFlags::AktivanSettingsEkran = true;
    ProveriGoogle();
}

void settingsEkran::OnDisable() { CatFlags::AktivanSettingsEkran = false; }

void settingsEkran::ProveriGoogle() {
    // Nothing to sign in to until the service says there is.
    for (auto* d : {SignInDugme.get(), SignOutDugme.get()})
        if (d) d->SetActive(false);
    Send("GooglePlay", "ProveriSignIn", gameObject().name);
}

void settingsEkran::ProverioGoogle(const std::string& stanje) {
    const bool nema = stanje == GooglePlay::kNemaNaloga || stanje.empty();
    const bool prijavljen = stanje == GooglePlay::kPrijavljen;
    if (auto* d = SignInDugme.get()) d->SetActive(!nema && !prijavljen);
    if (auto* d = SignOutDugme.get()) d->SetActive(!nema && prijavljen);
    // Handled by settingsCeoEkran on the same object: the grid must be laid out again once a
    // button appears.
    gameObject().SendMessage("RasporediDugmice");
}

}  // namespace purrlo::menus
