#include "minigames/common/gradnja.h"

#include "platform/animation.h"
#include "platform/resources.h"

namespace purrlo::mini {

GameObject& Gradnja::Slika(GameObject& parent, const std::string& ime, const std::string& crtez, Vec3 pos, Vec2 size,
                           int order, Color fallback) const {
    GameObject& o = kit::Child(parent, {ime, pos});
    kit::AddSprite(o, {.art = art + crtez, .size = size, .fallback = fallback, .order = order});
    return o;
}

void Gradnja::Klipovi(GameObject& o, std::initializer_list<const char*> imena) const {
    auto* a = o.Get<Animation>();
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

TextRenderer& Gradnja::Natpis(GameObject& parent, const std::string& ime, const std::string& tekst, Vec3 pos,
                              float size, Color c, int order, float sirina) {
    GameObject& o = kit::Child(parent, {ime, pos});
    return kit::AddText(o, {.text = tekst, .size = size, .color = c, .order = order, .maxWidth = sirina, .bold = true});
}

}  // namespace purrlo::mini
