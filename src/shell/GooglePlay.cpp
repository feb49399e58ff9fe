/*
 * Stands in for the games service with answers only: unlock, sign-in and sign-out requests each
 * end in a log line and change no state. The sign-in check is the one request that replies,
 * sending "ProverioGoogle" with the no-account value to one named object or to the active ones.
 */
#include "shell/GooglePlay.h"

#include <vector>

#include "platform/engine.h"

namespace purrlo {

void GooglePlay::Messages(MessageTable& t) {
    t.On("OtkljucajAch", &GooglePlay::OtkljucajAch);
    t.On("LogujSenaLeaderBord", &GooglePlay::LogujSenaLeaderBord);
    t.On("IzlogujSe", &GooglePlay::IzlogujSe);
    t.On("ProveriSignIn", &GooglePlay::ProveriSignIn);
}

void GooglePlay::OtkljucajAch(int achievement) {
    Log("GooglePlay: no Google Play games service on the desktop; achievement " +
        std::to_string(achievement) + " not unlocked");
}

void GooglePlay::LogujSenaLeaderBord() {
    Log("GooglePlay: no Google Play games service on the desktop; cannot sign in");
}

void GooglePlay::IzlogujSe() {
    Log("GooglePlay: no Google Play games service on the desktop; nothing to sign out of");
}

void GooglePlay::ProveriSignIn(const std::string& posiljalac) {
    if (!posiljalac.empty()) {
        // The constant is a char pointer; wrapping it makes the message carry a std::string.
        Send(posiljalac, "ProverioGoogle", std::string(kNemaNaloga));
        return;
    }
    // Collect first: an answer may show or hide objects while we walk the tree.
    std::vector<ObjectRef> primaoci;
    engine().world().ForEach([&](GameObject& o) {
        // Leaves this object out of its own broadcast.
        if (&o != &gameObject() && o.activeInHierarchy()) primaoci.emplace_back(&o);
    }, false);
    // Each reference is tested again before use, since an earlier answer may have changed the
    // tree. Activity was checked only while collecting.
    for (auto& r : primaoci)
        if (auto* o = r.get()) o->SendMessage("ProverioGoogle", std::string(kNemaNaloga));
}

}  // namespace purrlo
