#pragma once
// The flies around a dirty cat: fly particles and a material of stink lines. Other
// scripts take an active object named "Muve" to mean the cat is dirty.
#include <memory>

#include "platform/particles.h"
#include "platform/render.h"
#include "platform/script.h"

namespace purrlo {

class Muve : public ScriptOf<Muve> {
public:
    float vreme = 2;
    std::shared_ptr<Material> stroka;  // stink lines, faded through "_TintColor"
    Ref<ParticleSystem> muve;
    bool smanji = false;
    float brojac = 0;

    static void Messages(MessageTable& t);
    void OnEnable() override;
    void Update() override;

    void SmanjiStroku() { brojac = 0; smanji = true; }
    void StaniSmanjiStroku() { smanji = false; }
    void SmanjiMuve();
    void UgasiMuve();
};

}  // namespace purrlo
