#pragma once
// The scripts of a duel: the small runner's catch, the volume and the jump end that
// close a duel, and the burst where the small one was caught.
#include <string>

#include "platform/math.h"
#include "platform/script.h"

namespace purrlo::catvsdog {

// On the small runner's body: a big runner ("Veliki" in its name) touching it catches it.
class TriggerMali : public ScriptOf<TriggerMali> {
public:
    ObjectRef Efekat;  // the hit effect, shown when caught
    ObjectRef Sprajt;  // the runner's picture, hidden when caught
    void OnTriggerEnter(GameObject& other) override;
};

// A volume past the meeting point: a runner entering it ends the duel.
class SkriptaOpet : public ScriptOf<SkriptaOpet> {
public:
    void OnTriggerEnter(GameObject& other) override;
};

// On each runner: the end of its jump clip ("Skok" or "Skok_2") ends the duel.
class ZavrshioSkok : public ScriptOf<ZavrshioSkok> {
public:
    void LateUpdate() override;
    void Hop();

private:
    bool skace_ = false;  // a jump clip was playing at the last look
};

// The object "PustiEfekat": its first child is a burst moved to where it is wanted.
class PustiEfekat : public ScriptOf<PustiEfekat> {
public:
    static constexpr int kCestica = 28;
    void PustiEff(Vec3 gde);
};

}  // namespace purrlo::catvsdog
