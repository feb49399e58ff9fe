#pragma once
// Game time. Scaled values stop at time scale 0; unscaled ones keep running.
namespace purrlo {

class Time {
public:
    float deltaTime() const { return delta_ * scale_; }
    float unscaledDeltaTime() const { return delta_; }
    float fixedDeltaTime = 0.02f;          // the physics step
    float timeScale() const { return scale_; }
    void SetTimeScale(float s) { scale_ = s > 0 ? s : 0; }  // negative or NaN: stopped
    float timeSinceLevelLoad() const { return sinceLoad_; }  // scaled
    float time() const { return scaledTotal_; }               // scaled, since app start
    double realtimeSinceStartup() const { return real_; }
    long frameCount() const { return frames_; }

    // Engine side.
    void BeginFrame(float dt) { delta_ = dt; sinceLoad_ += dt * scale_; scaledTotal_ += dt * scale_; real_ += dt; ++frames_; }
    void SceneLoaded() { sinceLoad_ = 0; }

private:
    float delta_ = 1.f / 60;
    float scale_ = 1;
    float sinceLoad_ = 0;
    float scaledTotal_ = 0;
    double real_ = 0;
    long frames_ = 0;
};

}  // namespace purrlo
