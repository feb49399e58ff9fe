/*
 * Loads the microphone dialog's texts and the Continue label when the scene starts or a
 * "PromeniJezik" message arrives. The font is chosen first, then the file is read and its entries
 * are placed; Arabic shaping comes last because it rewrites the text those entries supplied. No
 * English file is tried when the stored language cannot be read.
 */
#include "l10n/xmlPrvaScena.h"

#include "game/numbers.h"
#include "platform/utf8_safe.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/store.h"
#include "platform/text_shaping.h"

namespace purrlo {

void xmlPrvaScena::Messages(MessageTable& t) {
    t.On("PromeniJezik", &xmlPrvaScena::PromeniJezik);
    t.On("SrediArapski", &xmlPrvaScena::SrediArapski);
}

void xmlPrvaScena::Start() { PromeniJezik(); }

void xmlPrvaScena::PromeniJezik() {
    const std::string jezik = store().GetString("jezik");
    Log("Jezik je " + LogValue(jezik));
    const Fontovi f{Normalan, NormalanMat, thaiFont, ThaiMat, arapskiFont};
    for (TextRenderer* t : {TextMic.get(), TextContinue.get(), TextNijeSada.get(), TextOK.get()})
        if (t) PostaviFontPreOblikovanja(*t, f, jezik);
    ::purrlo::Log* log = &engine().log();
    JezickiFajl fajl = UcitajJezickiFajl(kGrupaLokalizacija, jezik, "", log);
    if (!fajl.ucitan()) return;  // the scene's own texts stay
    aset = fajl.putanja;
    const std::pair<TextRenderer*, int> mesta[] = {
        {TextMic.get(), 50},
        {TextContinue.get(), 72},
        {TextNijeSada.get(), tekst::NijeSada},
        {TextOK.get(), tekst::Ok},
    };
    for (auto [t, broj] : mesta)
        if (!PostaviUnos(fajl, broj, -1, t, true, *log)) return;
    if (jezik == kArapski) SrediArapski();
}

void xmlPrvaScena::SrediArapski() {
    for (TextRenderer* t : {TextMic.get(), TextContinue.get(), TextNijeSada.get(), TextOK.get()})
        if (t) {
            t->text = ShapeArabic(t->text);
            t->font = arapskiFont;
        }
}

void xmlPrvaScena::Update() {
    // Development key Z, on release: next language.
    const bool z = input().GetKey("z");
    if (zDole_ && !z) {
        // brojPom starts at 0 whatever language is stored, so the first release picks ImenaLok[1],
        // "Francuski", and index 18 wraps to 0. The name is stored before PromeniJezik because
        // that method reads it back from the store.
        const int n = static_cast<int>(ImenaLok.size());
        brojPom = (brojPom + 1) % n;
        store().SetString("jezik", ImenaLok[brojPom]);
        PromeniJezik();
    }
    zDole_ = z;
}

}  // namespace purrlo
