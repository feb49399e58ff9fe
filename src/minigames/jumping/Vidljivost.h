#pragma once
// The sprites of the climb are told when they come into the main camera's view and
// when they leave it. The check runs once a frame, after everything has moved; a
// sprite that is shown again starts unseen, so coming into view is reported anew.
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/script.h"

namespace purrlo::jumping {

// Whether the sprite of `o` (its own renderer's size, else a point) overlaps the view
// of the orthographic camera `cam`.
bool UVidokrugu(const GameObject& o, const Camera& cam);

template <class Self>
class VidljivostOf : public ScriptOf<Self> {
public:
    void OnEnable() override { vidljiv_ = false; }
    void LateUpdate() override {
        Camera* cam = this->engine().mainCamera();
        if (!cam) return;  // without a camera nothing is ever reported
        const bool sad = UVidokrugu(this->gameObject(), *cam);
        if (sad == vidljiv_) return;
        vidljiv_ = sad;
        if (sad) static_cast<Self*>(this)->OnBecameVisible();
        else static_cast<Self*>(this)->OnBecameInvisible();
    }
    void OnBecameVisible() {}
    void OnBecameInvisible() {}
    bool vidljiv() const { return vidljiv_; }

protected:
    // The camera is above this sprite (it left the view at the bottom).
    bool KameraIznad() const {
        Camera* cam = this->engine().mainCamera();
        return cam && cam->gameObject().position().y > this->gameObject().position().y;
    }

private:
    bool vidljiv_ = false;
};

}  // namespace purrlo::jumping
