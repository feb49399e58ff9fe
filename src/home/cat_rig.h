#pragma once
// The cat: one rig of SVG parts (body, head, ears, eyes, mouth shapes, arms, legs,
// tail) driven by the clips in assets/anim/cat/ through the cat controller. Every
// reaction is an animation number set on "MackaAnimacija"; the same drawings serve
// every clip, expressions swap mouth and eye sprites.
#include <memory>
#include <vector>

#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/render.h"

namespace purrlo {

struct CatRig {
    GameObject* root = nullptr;          // "MackaCela": the whole-cat placement, local (0,0,0)
    Animator* animator = nullptr;        // `MackaAnim`: int "MackaAnimacija", floats "JedeFloat" (0-1), "PricanjeFloat" (0-0.8)
    std::shared_ptr<Material> catMaterial;    // `MackaMat`: multiplies every cat part (the chili red tint)
    std::shared_ptr<Material> outfitMaterial; // `Odelo`: main texture = the outfit sprite ("Odela/TexturaN"); none = no outfit drawn
    std::vector<GameObject*> glasses;    // `naocare`: glasses objects on the head, all hidden; at least 3 pairs
    GameObject* mouthPoint = nullptr;    // "UstaTacka": marker at the mouth (eat radius 0.25 around it)
    // Touch zones, children with a TouchCollider, named "GlavaKol", "StomakKol", "NogaKol", "LevaRukaKol", "DesnaRukaKol".
    std::vector<float> clipLengths;      // `DuzineAnimacije`: seconds per animation number, indices 0..101 (0 where no clip)
};

// Builds the cat under `parent` (layer and sorting set for the main camera's view).
CatRig BuildCat(Engine& engine, GameObject& parent);

}  // namespace purrlo
