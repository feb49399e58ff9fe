#pragma once
// Drawing between physics steps. Bodies move at the fixed step (50 a second) while
// frames come at the display's rate, so drawn where the last step left them they
// would stand still every few frames. After each frame the engine records where each
// moving body and each camera stands; while a frame is drawn (Engine::DrawnPositions)
// they are shown at the point between their last two stepped places that the frame's
// time has reached, and put back afterwards. Game logic, traces and everything but
// the drawing see the stepped values.
//
// A camera that follows in FixedUpdate or LateUpdate moves with the steps and is
// smoothed with its body. One that follows in Update reads the place of the step
// before, so it moves only in the frame after a step: it is smoothed over its own
// places, one step behind its body. An object moved by anything else (a script
// teleporting a body, a camera panned every frame) is drawn where it is, as it would
// be without this.
#include <vector>

#include "platform/math.h"
#include "platform/object.h"

namespace purrlo {

class StepInterpolation {
public:
    // Recording, once a frame after its fixed steps (`steps` may be 0).
    void BeginRecord(int steps);
    // `teleported`: a script put the object somewhere since the last record. `body`: a
    // physics body (only the steps move it; other objects may move on their own).
    void Record(GameObject& obj, bool teleported = false, bool body = false);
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
        bool ownMotion = false;        // seen moving between steps: drawn where it is
        bool movingWithSteps = false;  // moved in the last frame that had a step
        // Following a body a frame late: its places by the step each one follows.
        struct Place { long step = 0; Vec3 pos; float angle = 0; };
        Place late[3];
        int lateCount = 0;
        bool notLate = false;  // moved after a frame without a step: it moves on its own
    };
    void NoteLatePlace(Entry& e, Vec3 pos, float angle);
    static void DrawLate(Entry& e, GameObject& o, long baseStep, float alpha);
    Entry& Find(GameObject& obj);
    std::vector<Entry> entries_;
    size_t next_ = 0;  // objects come in the same order each frame: the likely match
    unsigned frame_ = 0;
    int steps_ = 0, lastSteps_ = 0;  // steps of this frame and of the one before
    long stepsDone_ = 0;
};

}  // namespace purrlo
