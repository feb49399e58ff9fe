#pragma once
// Small building helpers shared by the care rooms' scene parts: named children,
// sprites from our SVG art (with a plain shape when a drawing is missing) and
// the sound player's by-name calls.
#include <string>

#include "platform/camera.h"
#include "platform/object.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/script.h"

namespace purrlo::care {

inline GameObject& Dete(GameObject& roditelj, const std::string& ime, Vec3 pos, int layer) {
    GameObject& o = roditelj.AddChild(ime);
    o.localPosition = pos;
    o.layer = layer;
    return o;
}

// A sprite of the given world size; a rounded rectangle of `zamena` if the art is missing.
inline Renderer& Slika(GameObject& o, const std::string& put, Vec2 velicina, Color zamena, int red) {
    if (auto s = Resources::LoadSprite(put)) {
        auto& r = o.Add<SpriteRenderer>();
        r.sprite = s;
        r.size = velicina;
        r.sortingOrder = red;
        return r;
    }
    auto& r = o.Add<RectRenderer>();
    r.size = velicina;
    r.color = zamena;
    r.cornerRadius = std::min(velicina.x, velicina.y) * 0.3f;
    r.sortingOrder = red;
    return r;
}

inline bool Sadrzi(const std::string& s, const char* deo) { return s.find(deo) != std::string::npos; }

// Sound player calls; a scene without "ZvuciSve" simply stays quiet.
inline void Zvuk(const Script& s, int n) { s.Send("ZvuciSve", "PustiZvuk", n); }
inline void Loop(const Script& s, int n, bool pusti) { s.Send("ZvuciSve", pusti ? "PustiLoop" : "ZaustaviLoop", n); }

}  // namespace purrlo::care
