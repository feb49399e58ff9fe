#pragma once
// Drawing between physics steps. Bodies move at the fixed step (50 a second) while
// frames come at the display's rate, so drawn where the last step left them they
// would stand still every few frames. After each frame the engine records where each
// moving body and each camera stands; while a frame is drawn (Engine::DrawnPositions)
// they are shown at the point between their last two stepped places that the frame's
// time has reached, and put back afterwards. Game logic, traces and everything but
// the drawing see the stepped values.
//
// An object moved by something other than the steps (a script teleporting a body,
// a camera placed every frame, or one that follows a body a frame late, in Update) is
// drawn where it is, as it would be without this. A camera that follows in FixedUpdate
// or LateUpdate moves with the steps and is smoothed with its body.
#include <vector>

#include "platform/math.h"
#include "platform/object.h"

namespace purrlo {

class StepInterpolation {
public:
    // Recording, once a frame after its fixed steps (`steps` may be 0).
    void BeginRecord(int steps);
    // `teleported`: a script put the object somewhere since the last record.
    void Record(GameObject& obj, bool teleported = false);
    void EndRecord();  // forgets the objects not recorded this frame

    // Puts the recorded objects where they stand `alpha` (0..1) of a step after the
    // last stepped place but one; Restore() puts them back exactly.
    void Apply(float alpha);
    void Restore();
    void Clear() { entries_.clear(); }
    int tracked() const { return static_cast<int>(entries_.size()); }

    // A move of more than this per step is a jump, not motion, and is not smoothed.
    static constexpr float kJumpPerStep = 2.f;

private:
    struct Entry {
        ObjectRef ref;
        GameObject* obj = nullptr;  // for matching only
        Vec3 prev, cur;
        float prevAngle = 0, curAngle = 0;
        int steps = 1;  // steps between prev and cur
        unsigned seen = 0;
        bool applied = false;
        bool ownMotion = false;  // once seen moving between steps
    };
    Entry& Find(GameObject& obj);
    std::vector<Entry> entries_;
    size_t next_ = 0;  // objects come in the same order each frame: the likely match
    unsigned frame_ = 0;
    int steps_ = 0;
};

}  // namespace purrlo
