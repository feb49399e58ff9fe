#pragma once
// Loads scene 2 when a release hits the object named "xDugme" (main camera, 30 units).
#include "platform/script.h"

namespace purrlo {

class xDugme : public ScriptOf<xDugme> {
public:
    void Update() override;
};

}  // namespace purrlo
