#include "l10n/xmlPrvaScena.h"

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
    Log("Jezik je " + jezik);
    const Fontovi f{Normalan, NormalanMat, thaiFont, ThaiMat, arapskiFont};
    for (TextRenderer* t : {TextMic.get(), TextContinue.get()})
        if (t) {
            if (jezik == kTajlandski) PostaviFont(*t, f.tai, f.taiMat);
            else PostaviFont(*t, f.obican, f.obicanMat);
        }
    ::purrlo::Log* log = &engine().log();
    JezickiFajl fajl = UcitajJezickiFajl(kGrupaLokalizacija, jezik, "", log);
    if (!fajl.ucitan()) return;  // the scene's own texts stay
    aset = fajl.putanja;
    const std::pair<TextRenderer*, int> mesta[] = {{TextMic.get(), 50}, {TextContinue.get(), 72}};
    for (auto [t, broj] : mesta) {
        if (broj >= static_cast<int>(fajl.unosi.size())) {
            log->Once("l10n-short:" + fajl.putanja, "Fajl " + fajl.putanja + " nema unos " + std::to_string(broj));
            return;
        }
        const LanguageEntry& unos = fajl.unosi[broj];
        std::optional<float> s = unos.firstAttribute ? ParseScale(*unos.firstAttribute) : std::nullopt;
        if (!s) {
            log->Once("l10n-scale:" + fajl.putanja + ":" + std::to_string(broj),
                      "Fajl " + fajl.putanja + ": unos " + std::to_string(broj) + " nema citljivu velicinu");
            return;
        }
        if (t) {
            t->text = unos.text;
            t->scale = *s;
        }
    }
    if (jezik == kArapski) SrediArapski();
}

void xmlPrvaScena::SrediArapski() {
    for (TextRenderer* t : {TextMic.get(), TextContinue.get()})
        if (t) {
            t->text = ShapeArabic(t->text);
            t->font = arapskiFont;
        }
}

void xmlPrvaScena::Update() {
    // Development key Z, on release: next language.
    const bool z = input().GetKey("z");
    if (zDole_ && !z) {
        const int n = static_cast<int>(ImenaLok.size());
        brojPom = (brojPom + 1) % n;
        store().SetString("jezik", ImenaLok[brojPom]);
        PromeniJezik();
    }
    zDole_ = z;
}

}  // namespace purrlo
