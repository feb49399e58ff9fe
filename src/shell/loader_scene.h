#pragma once
// Scene 0, the loader: the hub and its persistent neighbours, the first-launch
// set-up, the progress bar into the pet home, the Continue button and the
// one-time microphone dialog.
namespace purrlo {

class Engine;

void BuildLoader(Engine& engine);

// Names of the objects other code and tests look for.
namespace scene0 {
inline constexpr const char* kHub = "Komunikacija";
inline constexpr const char* kBlokada = "blokadazbogChartboost";
inline constexpr const char* kBrojac = "brojacAchivement";
inline constexpr const char* kGooglePlay = "GooglePlay";
inline constexpr const char* kZvuci = "ZvuciSkripta";
inline constexpr const char* kLoader = "Loader";
inline constexpr const char* kLoaderGrupa = "LoaderGrupa";
inline constexpr const char* kLoaderBar = "LoaderBar";
inline constexpr const char* kContinue = "ContinueButton";
inline constexpr const char* kMikrofon = "MikrofonEkran";
inline constexpr const char* kOK = "OKDugme";
inline constexpr const char* kNijeSada = "NijeSadaDugme";  // the dialog's "Not now"
}  // namespace scene0

}  // namespace purrlo
