#include "menus/MeniTekstovi.h"

#include "platform/engine.h"
#include "platform/store.h"
#include "platform/text_shaping.h"

namespace purrlo::menus {

namespace {
JezickiFajl Ucitaj(const char* grupa, const std::string& jezik, Log& log) {
    JezickiFajl f = UcitajJezickiFajl(grupa, jezik, "", &log);
    if (!f.ucitan() && jezik != kEngleski) f = UcitajJezickiFajl(grupa, kEngleski, "", &log);
    return f;
}
}  // namespace

void MeniTekstovi::Messages(MessageTable& t) { t.On("PromeniJezik", &MeniTekstovi::PromeniJezik); }

std::string MeniTekstovi::PrikazanJezik() const {
    std::string jezik = store().GetString("jezik");
    return PoznatJezik(jezik) ? jezik : kEngleski;
}

void MeniTekstovi::PromeniJezik() {
    ::purrlo::Log& log = engine().log();
    const std::string jezik = PrikazanJezik();
    const JezickiFajl lok = Ucitaj(kGrupaLokalizacija, jezik, log);
    const JezickiFajl meni = Ucitaj(kGrupaMeniji, jezik, log);
    for (const Mesto& m : mesta) {
        TextRenderer* t = m.tekst.get();
        if (!t) continue;
        const JezickiFajl& f = m.meni ? meni : lok;
        if (!f.ucitan() || !PostaviUnos(f, m.broj, -1, t, !m.meni, log)) continue;
        // The file shown decides the font: an English fallback stays in Latin letters.
        const bool engleski = f.putanja.find(kEngleski) != std::string::npos && jezik != kEngleski;
        const std::string pismo = engleski ? std::string(kEngleski) : jezik;
        if (pismo == kArapski) t->text = ShapeArabic(t->text);
        PostaviFontZaJezik(*t, fontovi, pismo);
    }
}

std::string MeniTekstovi::Tekst(int broj) const {
    ::purrlo::Log& log = engine().log();
    const JezickiFajl f = Ucitaj(kGrupaMeniji, PrikazanJezik(), log);
    if (!f.ucitan() || broj < 0 || broj >= static_cast<int>(f.unosi.size())) return "";
    return f.unosi[static_cast<size_t>(broj)].text;
}

}  // namespace purrlo::menus
