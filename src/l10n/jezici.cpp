/*
 * Turns a stored language name into text on screen. UcitajJezickiFajl checks the name, reads and
 * parses the file, and records the outcome in stanje; PostaviUnos and TekstUnosa then pick single
 * entries by index, and PopuniUnoseJezika applies a loaded file to a whole world. Fonts are set in
 * two stages for Arabic: the ordinary one before the texts are filled, the Arabic one after
 * OblikujTekstove has rewritten them.
 */
#include "l10n/jezici.h"

#include "game/scene_kit.h"
#include "platform/world.h"

#include "platform/log.h"
#include "platform/resources.h"
#include "platform/store.h"
#include "platform/text_shaping.h"

namespace purrlo {

std::array<std::string, 19> ImenaLokRazvoja() {
    std::array<std::string, 19> a;
    for (size_t i = 0; i < a.size(); ++i) a[i] = kImenaLokRazvoj[i];
    return a;
}

// The match is exact, letter case included: "Arapski" gives 6, "arapski" gives -1.
int IndeksJezika(std::string_view fajl) {
    for (size_t i = 0; i < kJezici.size(); ++i)
        if (fajl == kJezici[i].fajl) return static_cast<int>(i);
    return -1;
}

bool PoznatJezik(std::string_view fajl) { return IndeksJezika(fajl) >= 0; }

JezickiFajl UcitajJezickiFajl(const std::string& folder, const std::string& jezik,
                              const std::string& sufiks, Log* log) {
    JezickiFajl f;
    // This check has to stay ahead of building the path, which joins the name in unchanged. On
    // this return putanja is still empty.
    if (!PoznatJezik(jezik)) {
        f.stanje = JezickiFajl::Stanje::NepoznatJezik;
        if (log) log->Once("l10n-unknown:" + jezik, "Nepoznat jezik \"" + jezik + "\"");
        return f;
    }
    f.putanja = folder + jezik + sufiks;
    std::optional<std::string> sadrzaj = Resources::LoadText(f.putanja);
    if (!sadrzaj) {
        f.stanje = JezickiFajl::Stanje::NemaFajla;
        if (log) log->Once("l10n-missing:" + f.putanja, "Nema fajla " + f.putanja);
        return f;
    }
    LanguageFile parsed = ParseLanguageFile(*sadrzaj);
    if (!parsed.ok) {
        f.stanje = JezickiFajl::Stanje::Neispravan;
        if (log) log->Once("l10n-bad:" + f.putanja, "Neispravan fajl " + f.putanja + ": " + parsed.error);
        return f;
    }
    f.stanje = JezickiFajl::Stanje::Ucitan;
    f.unosi = std::move(parsed.entries);
    return f;
}

// Reads and parses the whole file on each call, so code that needs many entries should load once
// and use PostaviUnos.
std::optional<std::string> TekstUnosa(const std::string& folder, const std::string& jezik, int broj,
                                      bool oblikuj, Log* log, const std::string& sufiks) {
    JezickiFajl f = UcitajJezickiFajl(folder, jezik, sufiks, log);
    if (!f.ucitan()) return std::nullopt;
    if (broj < 0 || broj >= static_cast<int>(f.unosi.size())) {
        if (log) log->Once("l10n-short:" + f.putanja + ":" + std::to_string(broj),
                           "Fajl " + f.putanja + " nema unos " + std::to_string(broj));
        return std::nullopt;
    }
    std::string t = f.unosi[broj].text;
    return (oblikuj && jezik == kArapski) ? ShapeArabic(t) : t;
}

bool PostaviUnos(const JezickiFajl& fajl, int broj, int mesto, TextRenderer* t, bool saVelicinom,
                 Log& log) {
    if (broj < 0 || broj >= static_cast<int>(fajl.unosi.size())) {
        // The key holds the path alone, so a file lacking several entries is logged for the first
        // one met; the key in TekstUnosa adds the entry number.
        log.Once("l10n-short:" + fajl.putanja,
                 "Fajl " + fajl.putanja + " nema unos " + std::to_string(broj) +
                     (mesto >= 0 ? " (mesto " + std::to_string(mesto) + ")" : ""));
        return false;
    }
    const LanguageEntry& unos = fajl.unosi[broj];
    std::optional<float> velicina;
    if (saVelicinom) {
        // A missing attribute and one that ParseScale cannot read both leave velicina empty, which
        // counts as a failure just below.
        velicina = unos.firstAttribute ? ParseScale(*unos.firstAttribute) : std::nullopt;
        if (!velicina) {
            log.Once("l10n-scale:" + fajl.putanja + ":" + std::to_string(broj),
                     "Fajl " + fajl.putanja + ": unos " + std::to_string(broj) + " nema citljivu velicinu");
            return false;
        }
    }
    // Both checks come before this write, so a failed entry leaves the object's old text and scale
    // in place. A null t still returns true, and the caller moves on to its next slot.
    if (t) {
        t->text = unos.text;
        if (velicina) t->scale = *velicina;
    }
    return true;
}

std::string TekstPodsetnika(const Store& store, int broj, Log* log) {
    return TekstUnosa(kGrupaNotifikacije, store.GetString("jezik"), broj, true, log).value_or("");
}

void PostaviFont(TextRenderer& t, const std::string& font, const std::shared_ptr<Material>& mat) {
    t.font = font;
    t.material = mat;
}

void PostaviFontZaJezik(TextRenderer& t, const Fontovi& f, std::string_view jezik) {
    if (jezik == kTajlandski) PostaviFont(t, f.tai, f.taiMat);
    else if (jezik == kArapski) PostaviFont(t, f.arapski, f.obicanMat);
    else PostaviFont(t, f.obican, f.obicanMat);
}

void PostaviFontPreOblikovanja(TextRenderer& t, const Fontovi& f, std::string_view jezik) {
    if (jezik == kTajlandski) PostaviFont(t, f.tai, f.taiMat);
    else PostaviFont(t, f.obican, f.obicanMat);
}

void PopuniUnoseJezika(World& w, const JezickiFajl& fajl, std::string_view jezik, const Fontovi& f, Log& log) {
    std::vector<Ref<TextRenderer>> tekstovi;
    w.ForEach(
        [&](GameObject& o) {
            auto* u = o.Get<kit::UnosJezika>();
            auto* t = o.Get<TextRenderer>();
            if (!u || !t) return;
            PostaviFontPreOblikovanja(*t, f, jezik);
            // A failure here skips one object and the walk goes on, unlike the slot loaders, which
            // stop. Only filled texts are collected, so a built-in text that stays is neither
            // shaped nor given the Arabic font.
            if (PostaviUnos(fajl, u->unos, -1, t, true, log)) tekstovi.push_back(t);
        },
        true);
    if (jezik != kArapski) return;
    OblikujTekstove(tekstovi);
    for (auto& r : tekstovi)
        if (TextRenderer* t = r.get()) t->font = f.arapski;
}

void OblikujTekstove(const std::vector<Ref<TextRenderer>>& tekstovi, int n) {
    // The count is capped at the list size: n = 63 with 60 texts shapes 60, and n = 0 shapes none.
    const size_t koliko = n < 0 ? tekstovi.size() : std::min(tekstovi.size(), static_cast<size_t>(n));
    for (size_t i = 0; i < koliko; ++i)
        if (TextRenderer* t = tekstovi[i].get()) t->text = ShapeArabic(t->text);
}

}  // namespace purrlo
