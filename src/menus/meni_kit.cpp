/*
 * Assembles a menu overlay from a root, a dim, a card and the labels, buttons and pictures on it.
 * One Gradnja serves one overlay: its constructor makes the root and finds the HUD camera and the
 * shared text loader, which the later calls rely on. Labels are created without text and handed to
 * the loader, which fills them by language. Every sorting order is an offset from the overlay's
 * base order, which keeps its layers together.
 */
#include "menus/meni_kit.h"

#include "game/layout.h"

#include "platform/camera.h"
#include "platform/engine.h"

namespace purrlo::menus {

namespace {
// One loader for all the menus, made by the first overlay that is built.
MeniTekstovi& Tekstovi(World& w) {
    // Inactive objects are searched too, so a loader that is switched off is reused instead of a
    // second one being made.
    if (GameObject* o = w.FindIncludingInactive(kObjekatTekstova))
        if (auto* t = o->Get<MeniTekstovi>()) return *t;
    return kit::Root(w, {kObjekatTekstova, {}, kLayerUI}).Add<MeniTekstovi>();
}
}  // namespace

Gradnja::Gradnja(Engine& e, const std::string& ime, int red) : red_(red) {
    World& w = e.world();
    tekstovi_ = &Tekstovi(w);
    // Without a HudCamera object hud_ stays null, and MeniEkran::Kamera then falls back to the
    // main camera.
    if (GameObject* c = w.FindIncludingInactive("HudCamera")) hud_ = c->Get<Camera>();
    root_ = &kit::Root(w, {ime, {0, 0, -4}, kLayerUI});
}

void Gradnja::Zatamni() { layout::AddBlocker(*root_, {.order = red_}); }

GameObject& Gradnja::Karta(const std::string& art, Vec2 velicina, float y) {
    GameObject& k = kit::Child(*root_, {"Karta", {0, y, 0}});
    kit::AddSprite(k, {.art = art, .size = velicina, .fallback = {1, 0.96f, 0.89f, 1}, .order = red_ + 1});
    kit::AddTouchBox(k, velicina);
    // Drawn for a 9:16 screen; a taller, wider or smaller one scales the card down.
    FitToScreen& fit = k.Add<FitToScreen>();
    // The fit works from the unscaled card size, so it must match the sprite and touch box above.
    fit.size = velicina;
    fit.margin = kRubKarte;
    fit.kamera = hud_;
    return k;
}

TextRenderer& Gradnja::Natpis(GameObject& roditelj, const std::string& ime, Vec3 pos, Unos u, float visina,
                              float sirina, Color boja, bool debelo, TextAnchor sidro, bool stalno) {
    GameObject& o = kit::Child(roditelj, {ime, pos});
    auto& t = kit::AddText(o, {.size = visina, .color = boja, .order = red_ + 6, .maxWidth = sirina, .anchor = sidro,
                              .bold = debelo});
    // This only records the label; its string and font arrive when the loader's PromeniJezik next
    // runs.
    if (u.meni) tekstovi_->Meni(t, u.broj);
    else tekstovi_->Lokalizacija(t, u.broj);
    // Ogledaj stores the x and anchor the object has now, and PromeniJezik later writes x back
    // from that copy, so a label moved afterwards would jump back.
    if (sidro != TextAnchor::Center && !stalno) tekstovi_->Ogledaj(o);  // a row's label reads from the right in Arabic
    return t;
}

GameObject& Gradnja::Dugme(GameObject& roditelj, const std::string& ime, Vec3 pos, Vec2 velicina, Unos u,
                           const std::string& art, const std::string& ikona) {
    GameObject& d = kit::Child(roditelj, {ime, pos});
    kit::AddSprite(d, {.art = art, .size = velicina, .fallback = kit::kButtonColor, .order = red_ + 4});
    kit::AddTouchBox(d, velicina);
    kit::AddClickClips(d);
    float levo = 0;
    if (!ikona.empty()) {
        // For a 3.0 by 0.95 pill the icon is 0.76 wide, centred at -0.93. The label then gets 3.0
        // - 0.665 - 0.76 = 1.575, centred at 0.38, which keeps it clear of the icon.
        const float s = velicina.y * 0.8f;
        levo = s;
        Slika(d, "Ikona", {-velicina.x / 2 + s * 0.75f, 0.04f, -0.05f}, ikona, {s, s}, 5);
    }
    const float sirina = velicina.x - velicina.y * 0.7f - levo;
    Natpis(d, "Natpis", {levo / 2, 0.05f, -0.06f}, u, velicina.y * 0.4f, sirina, kSmedja, true).sizeGroup =
        RedNatpisa(velicina.y);
    return d;
}

int Gradnja::RedNatpisa(float visinaDugmeta) {
    // Heights are compared exactly, so two buttons share a label size only when given the same
    // value, as the 0.9 pills of a dialog are. The list belongs to this Gradnja, so other overlays
    // get their own groups.
    for (const auto& [visina, red] : natpisiDugmadi_)
        if (visina == visinaDugmeta) return red;
    natpisiDugmadi_.push_back({visinaDugmeta, kit::NewRow()});
    return natpisiDugmadi_.back().second;
}

GameObject& Gradnja::Zatvori(GameObject& roditelj, const std::string& ime, Vec3 pos, float velicina) {
    return kit::Button(roditelj, {.name = ime, .position = pos, .size = velicina, .art = "art/menus/close",
                                  .fallback = {0.94f, 0.28f, 0.44f, 1}, .order = red_ + 5});
}

GameObject& Gradnja::Slika(GameObject& roditelj, const std::string& ime, Vec3 pos, const std::string& art,
                           Vec2 velicina, int red) {
    GameObject& o = kit::Child(roditelj, {ime, pos});
    // The parameter red is an offset: Dugme passes 5 to put its icon between the pill at 4 and the
    // label at 6.
    kit::AddSprite(o, {.art = art, .size = velicina, .order = red_ + red});
    return o;
}

}  // namespace purrlo::menus
