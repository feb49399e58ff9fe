#pragma once
// The object "GooglePlay" on the desktop. There is no Google Play games service
// here: every request is answered honestly (logged, and the sign-in check answers
// that there is no account system), so the screens that ask offer no sign-in.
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

    static constexpr const char* kPrijavljen = "logovan";
    static constexpr const char* kOdjavljen = "nijeLogovan";
    static constexpr const char* kNemaNaloga = "nemaNaloga";  // no account system at all
};

}  // namespace purrlo
