/*
 * Fills a mini-game screen's texts in passes: a pre-shaping font for each slot, then the file's
 * entries in slot order, then, for Arabic alone, shaping and the Arabic font. Shaping rewrites
 * text in place, so it has to follow the entries. A failed file or entry ends the load before that
 * pass.
 */
#include "l10n/XMLMini.h"

#include "platform/engine.h"
#include "platform/store.h"
#include "platform/text_shaping.h"

namespace purrlo {

void UcitajMiniJezik(Script& s, MiniPolja& p, const MiniOpis& opis) {
    const std::string jezik = s.store().GetString("jezik");
    const Fontovi f{p.Normalan, p.NormalanMat, p.thaiFont, p.ThaiMat, p.arapskiFont};
    for (auto& r : p.Tekstovi)
        if (TextRenderer* t = r.get()) PostaviFontPreOblikovanja(*t, f, jezik);
    Log* log = &s.engine().log();
    JezickiFajl fajl = UcitajJezickiFajl(opis.folder, jezik, opis.sufiks, log);
    if (!fajl.ucitan()) return;  // the scene's own texts stay
    p.aset = fajl.putanja;
    for (size_t k = 0; k < opis.unosi.size(); ++k) {
        TextRenderer* t = k < p.Tekstovi.size() ? p.Tekstovi[k].get() : nullptr;
        // A null slot still has its entry number checked, so a short file stops the load here even
        // without a text object.
        if (!PostaviUnos(fajl, opis.unosi[k], static_cast<int>(k), t, false, *log)) return;
    }
    if (jezik == kArapski) SrediArapskiMini(p, opis);
}

void SrediArapskiMini(MiniPolja& p, const MiniOpis& opis) {
    OblikujTekstove(p.Tekstovi, opis.oblikovanih);
    // A count of 9 with 7 texts gives n = 7.
    const size_t n = opis.oblikovanih < 0 ? p.Tekstovi.size()
                                          : std::min(p.Tekstovi.size(), static_cast<size_t>(opis.oblikovanih));
    for (size_t i = 0; i < n; ++i)
        if (TextRenderer* t = p.Tekstovi[i].get()) t->font = p.arapskiFont;
}

}  // namespace purrlo
