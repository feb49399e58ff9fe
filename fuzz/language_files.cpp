// Arbitrary bytes as every language file of every group, read by the loaders the
// screens use: entries and their scales, and the Arabic shaping of each text.
#include <string>

#include "fuzz_game.h"
#include "l10n/jezici.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/resources.h"

namespace purrlo::fuzz {

int LanguageFiles(const uint8_t* data, size_t size) {
    const std::string xml(reinterpret_cast<const char*>(data), size);
    Resources::SetTextSource([&xml](const std::string&) { return std::optional<std::string>(xml); });
    Log quiet;
    quiet.sink = [](const std::string&) {};
    struct Group { const char* folder; const char* suffix; bool scaled; } groups[] = {
        {kGrupaLokalizacija, "", true},
        {kGrupaMiniGames, kSufiksMiniGames, false},
        {kGrupaIksOksMastermind, "", false},
        {kGrupaNotifikacije, "", false},
    };
    for (const Group& g : groups) {
        for (const char* jezik : {kEngleski, kArapski, kTajlandski}) {
            JezickiFajl f = UcitajJezickiFajl(g.folder, jezik, g.suffix, &quiet);
            TextRenderer text;
            const int n = static_cast<int>(f.unosi.size()) + 2;  // two past the end as well
            for (int i = 0; i < n && i < 128; ++i) {
                PostaviUnos(f, i, i, &text, g.scaled, quiet);
                TekstUnosa(g.folder, jezik, i, /*oblikuj=*/true, &quiet, g.suffix);
            }
        }
    }
    Resources::SetTextSource(nullptr);
    return 0;
}

}  // namespace purrlo::fuzz

PURRLO_FUZZ_TARGET(LanguageFiles)
