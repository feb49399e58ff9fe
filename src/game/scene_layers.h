#pragma once
// Object layers of every scene: the interface (buttons, bars, overlays) is drawn and
// picked by a HUD camera on kLayerUI, the world by the main camera on kLayerDefault.
namespace purrlo {
inline constexpr int kLayerDefault = 0;
inline constexpr int kLayerUI = 5;
inline constexpr unsigned LayerBit(int layer) { return 1u << layer; }
}  // namespace purrlo
