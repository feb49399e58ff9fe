#pragma once
// The nineteen languages and the shared steps of every language loader: finding a
// screen's language file, switching text objects between the ordinary, Thai and
// Arabic fonts, and shaping Arabic texts.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/language_file.h"
#include "platform/object.h"
#include "platform/render.h"

namespace purrlo {

class Store;
class Log;
class World;

struct Jezik {
    const char* prikaz;  // name shown in the settings overlay, used as written
    const char* fajl;    // file name stored under "jezik"
};

// In the settings overlay's order; the index is what "brojJezika" holds.
inline constexpr std::array<Jezik, 19> kJezici{{
    {"English", "Engleski"},      {"Français", "Francuski"},     {"Español", "Spanski"},
    {"Pусский", "Ruski"},         {"Deutsch", "Nemacki"},         {"Português", "Portugalski"},
    {"العربية", "Arapski"},       {"Nederlands", "Holandski"},    {"Srpski", "Srpski"},
    {"Hrvatski", "Hrvatski"},     {"Melayu", "Malezijski"},       {"Türk", "Turski"},
    {"Italiano", "Italijanski"},  {"Indonesia", "Indonezanski"},  {"Việt", "Vietnamski"},
    {"Eλληνικά", "Grcki"},        {"Danske", "Danski"},           {"ภาษาไทย", "Tajlandski"},
    {"Polish", "Poljski"},
}};

// The order the development keys Z and X step through.
inline constexpr std::array<const char*, 19> kImenaLokRazvoj{
    "Engleski", "Francuski", "Spanski", "Ruski", "Portugalski", "Nemacki", "Arapski",
    "Holandski", "Turski", "Danski", "Italijanski", "Vietnamski", "Malezijski",
    "Indonezanski", "Tajlandski", "Poljski", "Srpski", "Hrvatski", "Grcki"};
// The same list as the loaders' editable ImenaLok field holds it.
std::array<std::string, 19> ImenaLokRazvoja();

inline constexpr const char* kEngleski = "Engleski";
inline constexpr const char* kArapski = "Arapski";
inline constexpr const char* kTajlandski = "Tajlandski";

// Folders of the four text groups.
inline constexpr const char* kGrupaLokalizacija = "Lokalizacija/";
inline constexpr const char* kGrupaIksOksMastermind = "LokIksOksMasterMind/";
inline constexpr const char* kGrupaNotifikacije = "Notifikacije/";
// The menus' own texts (settings, credits, sharing).
inline constexpr const char* kGrupaMeniji = "Meniji/";
// Mini-game files are "MiniGames/" + language + "Interfejs".
inline constexpr const char* kGrupaMiniGames = "MiniGames/";
inline constexpr const char* kSufiksMiniGames = "Interfejs";

// Index 0-18 of a file name in kJezici, or -1. The stored "jezik" is only ever used
// to build a resource path when it is one of these names, so a damaged or hostile
// value ("../x", "Engleski/../../etc") never reaches the file system.
int IndeksJezika(std::string_view fajl);
bool PoznatJezik(std::string_view fajl);

// A language file as read for a screen.
struct JezickiFajl {
    enum class Stanje { Ucitan, NepoznatJezik, NemaFajla, Neispravan };
    Stanje stanje = Stanje::NemaFajla;
    std::string putanja;               // resource path asked for
    std::vector<LanguageEntry> unosi;  // the entries when Ucitan
    bool ucitan() const { return stanje == Stanje::Ucitan; }
};

// Reads and parses a language file: folder + language + sufiks. A language that is
// not one of the nineteen, a missing resource and a file that is not well-formed XML
// are told apart; each such failure is logged once per path (when a log is given).
// `folder` is a group folder above ("lokiksoksmastermind/" works too: resource paths
// ignore letter case); `sufiks` follows the language name ("Interfejs" or "").
JezickiFajl UcitajJezickiFajl(const std::string& folder, const std::string& jezik,
                              const std::string& sufiks, Log* log);

// Puts entry `broj` of a loaded file into `t` (skipped when null): its text and, with
// `saVelicinom`, the scale its first attribute gives. False, logged once, when the
// entry is missing or its scale cannot be read; the loader stops there, since the
// texts after it would be out of step with the file. `mesto` is the slot the entry
// goes to, named in the log line (-1: none).
bool PostaviUnos(const JezickiFajl& fajl, int broj, int mesto, TextRenderer* t, bool saVelicinom,
                 Log& log);

// Entry `broj` of a group's file for `jezik` (shaped when the language is Arabic and
// `oblikuj` is set); nullopt when the file or the entry is missing.
std::optional<std::string> TekstUnosa(const std::string& folder, const std::string& jezik,
                                      int broj, bool oblikuj, Log* log = nullptr,
                                      const std::string& sufiks = "");

// The reminder text `broj` (0-9) of "Notifikacije/" + the stored language, shaped for
// Arabic; empty when it cannot be read.
std::string TekstPodsetnika(const Store& store, int broj, Log* log = nullptr);

// The font family a text object gets for a language: Thai, Arabic or ordinary.
struct Fontovi {
    std::string obican = "latin";
    std::shared_ptr<Material> obicanMat;
    std::string tai = "thai";
    std::shared_ptr<Material> taiMat;
    std::string arapski = "arabic";
};
void PostaviFont(TextRenderer& t, const std::string& font, const std::shared_ptr<Material>& mat);
// Thai font and material for "Tajlandski", the Arabic font with the ordinary material
// for "Arapski", else the ordinary font and material.
void PostaviFontZaJezik(TextRenderer& t, const Fontovi& f, std::string_view jezik);

// Thai font and material for "Tajlandski", else the ordinary ones: Arabic texts get
// their font only once they are shaped, so an unshaped fallback stays readable.
void PostaviFontPreOblikovanja(TextRenderer& t, const Fontovi& f, std::string_view jezik);

// Fills every text of the world marked with kit::UnosJezika (shown or hidden) from a
// loaded "Lokalizacija" file: its entry's text and scale, the font of `jezik`, shaped
// for Arabic. A missing entry keeps the built-in text (logged once).
void PopuniUnoseJezika(World& w, const JezickiFajl& fajl, std::string_view jezik, const Fontovi& f, Log& log);

// Replaces each of the first `n` texts (all when n < 0) by its shaped form.
void OblikujTekstove(const std::vector<Ref<TextRenderer>>& tekstovi, int n = -1);

}  // namespace purrlo
