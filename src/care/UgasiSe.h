#pragma once
// Objects that hide themselves a while after they are shown: presents and the
// sparkles of the care rooms (`UgasiPoklone`, its own time), the gift hint (`UgasiSe`, 0.55 s).
#include "platform/script.h"

namespace purrlo {

class UgasiPoklone : public ScriptOf<UgasiPoklone> {
public:
    float vreme = 1;
    void OnEnable() override { Invoke("UgasiSe", vreme, [this] { gameObject().SetActive(false); }); }
    void OnDisable() override { CancelInvoke("UgasiSe"); }
};

class UgasiSe : public ScriptOf<UgasiSe> {
public:
    static constexpr float kPosle = 0.55f;
    void OnEnable() override { Invoke("UgasiSe", kPosle, [this] { gameObject().SetActive(false); }); }
    void OnDisable() override { CancelInvoke("UgasiSe"); }
};

}  // namespace purrlo
