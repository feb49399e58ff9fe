#pragma once
// Sparkles (the potion's, for one): each time the object is shown the particle
// effect may hold up to 100 particles; 0.6 s later the limit drops by 3 a frame
// and the object hides itself when it reaches 0.
#include "platform/script.h"

namespace purrlo {

class ParticleSystem;

class ZvezdiceEfekti : public ScriptOf<ZvezdiceEfekti> {
public:
    static constexpr int kNajvise = 100;
    static constexpr int kKorak = 3;
    static constexpr float kPosle = 0.6f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    ParticleSystem* Cestice() const;
    bool gasi_ = false;
};

}  // namespace purrlo
