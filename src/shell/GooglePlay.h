#pragma once
// The object "GooglePlay" on the desktop. There is no Google Play games service
// here: every request is answered honestly (logged, and the player is reported as
// signed out), so the screens that ask show their signed-out state.
#include <string>

#include "platform/script.h"

namespace purrlo {

class GooglePlay : public ScriptOf<GooglePlay> {
public:
    static void Messages(MessageTable& t);

    void OtkljucajAch(int achievement);
    void LogujSenaLeaderBord();
    void IzlogujSe();
    // Answers "ProverioGoogle" with the sign-in state to the object named by the
    // argument, or, when no name is given, to every active object (the settings
    // screen that asked is among them; others have no such operation).
    void ProveriSignIn(const std::string& posiljalac);

    static constexpr const char* kOdjavljen = "nijeLogovan";
};

}  // namespace purrlo
