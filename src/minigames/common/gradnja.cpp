/*
 * Binds the shared builders to one game by putting its art or clip folder in front of each name.
 */
#include "minigames/common/gradnja.h"

#include "minigames/common/ekrani.h"

#include "platform/animation.h"
#include "platform/resources.h"

namespace purrlo::mini {

GameObject& Gradnja::Slika(GameObject& parent, const std::string& ime, const std::string& crtez, Vec3 pos, Vec2 size,
                           int order, Color fallback) const {
    // The mini:: is needed: the bare name would find this member instead of the shared builder.
    return mini::Slika(parent, ime, art + crtez, pos, size, order, fallback);
}

void Gradnja::Klipovi(GameObject& o, std::initializer_list<const char*> imena) const {
    auto* a = o.Get<Animation>();
    // A second call adds its clips to the Animation already there instead of making another.
    if (!a) a = &o.Add<Animation>();
    for (const char* k : imena) a->AddClip(Resources::LoadClip(anim + k));
}

GameObject& Gradnja::Dugme(GameObject& parent, const std::string& ime, const std::string& crtez, Vec3 pos, Vec2 size,
                           int order) const {
    GameObject& o = Slika(parent, ime, crtez, pos, size, order, kit::kButtonColor);
    kit::AddTouchBox(o, size);
    kit::AddClickClips(o);
    return o;
}



}  // namespace purrlo::mini
