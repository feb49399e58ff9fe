#include "menus/MeniTekstovi.h"

#include "platform/engine.h"
#include "platform/store.h"
#include "platform/text_shaping.h"

namespace purrlo::menus {

namespace {

// A group's file in the language, or in English when the language has none; `jezik`
// is the one read, which decides the font.
struct Ucitan {
    JezickiFajl fajl;
    std::string jezik;
};
Ucitan Ucitaj(const char* grupa, const std::string& jezik, Log& log) {
    Ucitan u{UcitajJezickiFajl(grupa, jezik, "", &log), jezik};
    if (!u.fajl.ucitan() && jezik != kEngleski) u = {UcitajJezickiFajl(grupa, kEngleski, "", &log), kEngleski};
    return u;
}
}  // namespace

void MeniTekstovi::Messages(MessageTable& t) { t.On("PromeniJezik", &MeniTekstovi::PromeniJezik); }

void MeniTekstovi::Ogledaj(GameObject& o) {
    const TextRenderer* t = o.Get<TextRenderer>();
    ogledala.push_back({&o, o.localPosition.x, t ? t->anchor : TextAnchor::Center});
}

std::string MeniTekstovi::PrikazanJezik() const {
    std::string jezik = store().GetString("jezik");
    return PoznatJezik(jezik) ? jezik : kEngleski;
}

void MeniTekstovi::PromeniJezik() {
    ::purrlo::Log& log = engine().log();
    const std::string jezik = PrikazanJezik();
    const Ucitan lok = Ucitaj(kGrupaLokalizacija, jezik, log);
    const Ucitan meni = Ucitaj(kGrupaMeniji, jezik, log);
    for (const Mesto& m : mesta) {
        TextRenderer* t = m.tekst.get();
        if (!t) continue;
        const Ucitan& u = m.meni ? meni : lok;
        if (m.meni) t->scale = 1;  // the menus' file has no scale of its own
        if (!u.fajl.ucitan() || !PostaviUnos(u.fajl, m.broj, -1, t, !m.meni, log)) continue;
        // The file shown decides the font: an English fallback stays in Latin letters.
        if (u.jezik == kArapski) t->text = ShapeArabic(t->text);
        PostaviFontZaJezik(*t, fontovi, u.jezik);
    }
    const bool zdesna = lok.jezik == kArapski;
    for (const Ogledalo& o : ogledala) {
        GameObject* g = o.objekat.get();
        if (!g) continue;
        g->localPosition.x = zdesna ? -o.x : o.x;
        if (auto* t = g->Get<TextRenderer>(); t && o.sidro != TextAnchor::Center)
            t->anchor = !zdesna ? o.sidro : o.sidro == TextAnchor::Left ? TextAnchor::Right : TextAnchor::Left;
    }
}

std::string MeniTekstovi::Tekst(int broj) const {
    ::purrlo::Log& log = engine().log();
    const JezickiFajl f = Ucitaj(kGrupaMeniji, PrikazanJezik(), log).fajl;
    if (!f.ucitan() || broj < 0 || broj >= static_cast<int>(f.unosi.size())) return "";
    return f.unosi[static_cast<size_t>(broj)].text;
}

}  // namespace purrlo::menus
