#include "l10n/xmlParser.h"

#include "platform/utf8_safe.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/store.h"

namespace purrlo {

void xmlParser::Messages(MessageTable& t) {
    t.On("PromeniJezik", &xmlParser::PromeniJezik);
    t.On("PromeniJezikeSve", &xmlParser::PromeniJezikeSve);
    t.On("PromeniFontZaTai", &xmlParser::PromeniFontZaTai);
    t.On("VartiObicanFont", &xmlParser::VartiObicanFont);
    t.On("SrediArapskiObicni", &xmlParser::SrediArapskiObicni);
}

void xmlParser::OnEnable() { PromeniJezik(); }

void xmlParser::PromeniJezik() {
    std::string jezik = store().GetString("jezik");
    Log("Izabran je jezik " + LogValue(jezik));
    if (jezik.empty()) {
        store().SetString("jezik", kEngleski);
        jezik = kEngleski;
    }
    ::purrlo::Log* log = &engine().log();
    JezickiFajl fajl = UcitajJezickiFajl(kGrupaLokalizacija, jezik, "", log);
    // The fonts and the shaping follow the file actually shown: an English fallback is
    // drawn in the ordinary font and left unshaped, whatever "jezik" says.
    std::string prikazan = jezik;
    if (!fajl.ucitan()) {
        prikazan = kEngleski;
        fajl = UcitajJezickiFajl(kGrupaLokalizacija, kEngleski, "", log);
    }
    if (prikazan == kTajlandski) PromeniFontZaTai();
    else VartiObicanFont();
    if (!fajl.ucitan()) return;  // not even the English file: the built-in texts stay
    aset = fajl.putanja;
    // The texts parts of the scene marked with their entry (the hub's cards, the
    // stand-ins...), beside the fixed slots.
    PopuniUnoseJezika(engine().world(), fajl, prikazan,
                      Fontovi{ObicanFont, ObicanFontMaterijal, taiFont, taiMaterijal, arapskiFont}, *log);

    if (Tekstovi.size() < brojkeZaTekstove.size())
        log->Once("l10n-slots:" + gameObject().name,
                  "xmlParser: " + std::to_string(Tekstovi.size()) + " tekstova od " +
                      std::to_string(brojkeZaTekstove.size()));
    for (size_t k = 0; k < brojkeZaTekstove.size(); ++k) {
        TextRenderer* t = k < Tekstovi.size() ? Tekstovi[k].get() : nullptr;
        if (!PostaviUnos(fajl, brojkeZaTekstove[k], static_cast<int>(k), t, true, *log)) return;
    }
    if (prikazan == kArapski) SrediArapskiObicni();
}

void xmlParser::PromeniJezikeSve() {
    PromeniJezik();
    Log("Izabran je jezik " + LogValue(store().GetString("jezik")));
}

std::string xmlParser::VratiTekst() {
    return TekstUnosa(kGrupaLokalizacija, store().GetString("jezik"), 59, false, &engine().log()).value_or("");
}

void xmlParser::PromeniFontZaTai() {
    for (auto& r : Tekstovi)
        if (TextRenderer* t = r.get()) PostaviFont(*t, taiFont, taiMaterijal);
}

void xmlParser::VartiObicanFont() {
    for (auto& r : Tekstovi)
        if (TextRenderer* t = r.get()) PostaviFont(*t, ObicanFont, ObicanFontMaterijal);
}

void xmlParser::SrediArapskiObicni() {
    OblikujTekstove(Tekstovi, static_cast<int>(brojkeZaTekstove.size()));
    // Shaped text is made of presentation forms, which only the Arabic font has.
    for (size_t k = 0; k < Tekstovi.size() && k < brojkeZaTekstove.size(); ++k)
        if (TextRenderer* t = Tekstovi[k].get()) t->font = arapskiFont;
}

void xmlParser::KorakRazvoja(int smer) {
    const int n = static_cast<int>(ImenaLok.size());
    brojPom = ((brojPom + smer) % n + n) % n;
    store().SetString("jezik", ImenaLok[brojPom]);
    PromeniJezik();
}

void xmlParser::Update() {
    // Development keys, on release: Z next language, X previous.
    const bool z = input().GetKey("z"), x = input().GetKey("x");
    if (zDole_ && !z) KorakRazvoja(+1);
    if (xDole_ && !x) KorakRazvoja(-1);
    zDole_ = z;
    xDole_ = x;
}

}  // namespace purrlo
