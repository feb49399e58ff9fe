#pragma once
// On the music room's status object: the music-room flag follows the room, and the
// songs fall silent whenever the room goes, by whatever way it was left (its back
// button, the Back key, another room, the scene ending). It also keeps the song list
// at the right edge of the screen, whatever its shape.
#include "home/music/glavniEkranMuzika.h"
#include "platform/camera.h"
#include "platform/script.h"

namespace purrlo {

class musicEkran : public ScriptOf<musicEkran> {
public:
    Ref<glavniEkranMuzika> muzika;
    ObjectRef lista;          // the drop-down list's root, placed at the right edge
    Ref<Camera> HudCamera;
    float polaSirineListe = 2.25f;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
};

}  // namespace purrlo
