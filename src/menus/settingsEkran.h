#pragma once
// The settings screen's flag and its sign-in row: while the screen is shown the cat
// flag `AktivanSettingsEkran` is up, and the Google Play games object is asked
// whether the player is signed in. The sign-in and sign-out buttons show only when
// that object exists and has an account system.
#include <string>

#include "platform/object.h"
#include "platform/script.h"

namespace purrlo::menus {

class settingsEkran : public ScriptOf<settingsEkran> {
public:
    ObjectRef SignInDugme;
    ObjectRef SignOutDugme;

    static void Messages(MessageTable& t);
    void OnEnable() override;
    void OnDisable() override;

    void ProveriGoogle();
    void ProverioGoogle(const std::string& stanje);
};

}  // namespace purrlo::menus
