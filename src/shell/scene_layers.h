#pragma once
// Object layers the shell's scenes draw on: the loader's interface is drawn and
// picked by its HUD camera, everything else by the main camera.
namespace purrlo {
inline constexpr int kLayerDefault = 0;
inline constexpr int kLayerUI = 5;
inline constexpr unsigned LayerBit(int layer) { return 1u << layer; }
}  // namespace purrlo
