// The settings store with arbitrary contents, two ways: the values the game reads
// set to arbitrary types and bytes, then the loader and the pet home run on them;
// or the store's file itself made of arbitrary bytes and opened.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_game.h"
#include "platform/store.h"

namespace purrlo::fuzz {
namespace {

const char* const kKeys[] = {
    "jezik", "brojJezika", "tutorijal", "PrviPut", "OstavljenDaSpava", "kolicinaPotoins", "rate", "upaliorejt",
    "prikazanMic", "poklontut", "naocare", "odelo", "KeepOnScreen", "KuhinjaDugme", "KupatiloDugme",
    "brojTicTac", "brojJump", "brojSpikes", "brojFlappy", "brojFood", "HighScoreFlappy", "leaderborad",
    "EnergijaSpavacaSoba", "EnergijaSobaIgra", "EnergijaSobaDress", "EnergijaKuhinja", "EnergijaKupatilo",
    "StaroVremeSpavacaSoba", "StaroVremeSobaIgra", "StaroVremeSobaDress", "StaroVremeKuhinja",
    "StaroVremeKupatilo",
};
constexpr size_t kKeyCount = sizeof kKeys / sizeof kKeys[0];

void RunOnValues(Bytes& in) {
    FuzzGame game;
    Store& s = game.engine().store();
    while (!in.empty()) {
        const char* key = kKeys[in.Byte() % kKeyCount];
        switch (in.Byte() % 4) {
            case 0: s.SetInt(key, in.Int()); break;
            case 1: s.SetFloat(key, in.Float()); break;
            case 2: s.SetString(key, in.String()); break;
            default: s.DeleteKey(key); break;
        }
    }
    game.engine().LoadSceneNow(0);
    game.runner().Wait(6);  // the loader fills its bar and opens the pet home
    game.runner().RunLine("press 360 700");
    game.runner().Wait(0.5f);
    game.runner().RunLine("release 360 700");
    game.runner().RunLine("key back");
    game.runner().Frames(5);
}

void RunOnFile(std::string_view bytes) {
    char dir[] = "/tmp/purrlo-fuzz-store-XXXXXX";
    if (!mkdtemp(dir)) return;
    const std::string path = std::string(dir) + "/settings.db";
    { std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size())); }
    {
        auto store = OpenSqliteStore(path, nullptr);
        store->GetString("jezik");
        store->SetInt("rate", store->GetInt("rate") / 2 + 1);
        store->Flush();
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace

int StoredValues(const uint8_t* data, size_t size) {
    Bytes in(data, size);
    if (in.Byte() % 2) RunOnFile(in.Rest());
    else RunOnValues(in);
    return 0;
}

}  // namespace purrlo::fuzz

PURRLO_FUZZ_TARGET(StoredValues)
