// The settings file damaged in place: a valid store (every kind of value the game
// keeps) is written once, then each input edits its bytes (overwrites, cuts, inserts
// at offsets of the input's choosing) so that the damage reaches past SQLite's header
// into the pages, the schema and the rows. The store opens the result, reads every
// key, writes, flushes, and opens it again.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fuzz_game.h"
#include "platform/store.h"

namespace purrlo::fuzz {
namespace {

const char* const kKeys[] = {"jezik", "EnergijaKuhinja", "StaroVremeKuhinja", "AverageScore", "tutorijal",
                             "HighScoreFlappy", "brojPobedaOMulti", "TotalPlayTime", "odelo", "rate"};

std::string Procitaj(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The valid file every input starts from, made once per process.
const std::string& IspravnaBaza() {
    static const std::string baza = [] {
        char dir[] = "/tmp/purrlo-fuzz-valid-XXXXXX";
        if (!mkdtemp(dir)) return std::string();
        const std::string path = std::string(dir) + "/settings.db";
        {
            auto s = OpenSqliteStore(path, nullptr);
            s->SetString("jezik", "Engleski");
            s->SetInt("EnergijaKuhinja", 64);
            s->SetString("StaroVremeKuhinja", "-8584343488854775808");
            s->SetFloat("AverageScore", 12.5f);
            s->SetString("tutorijal", "sad");
            s->SetInt("HighScoreFlappy", 2147483647);
            s->SetInt("brojPobedaOMulti", -3);
            s->SetFloat("TotalPlayTime", 1e30f);
            for (int i = 0; i < 40; ++i) s->SetString("kljuc" + std::to_string(i), std::string(i * 7, 'a' + i % 26));
            s->Flush();
        }
        std::string bytes = Procitaj(path);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        return bytes;
    }();
    return baza;
}

void Izmeni(std::string& f, Bytes& in) {
    for (int n = 0; !in.empty() && n < 32 && !f.empty(); ++n) {
        const uint8_t op = in.Byte();
        const size_t at = ((size_t{in.Byte()} << 16) | (size_t{in.Byte()} << 8) | in.Byte()) % (f.size() + 1);
        const size_t len = 1 + in.Byte() % 16;
        switch (op % 4) {
            case 0: case 1:  // overwrite
                for (size_t i = 0; i < len && at + i < f.size(); ++i) f[at + i] = static_cast<char>(in.Byte());
                break;
            case 2: f.resize(at); break;  // cut
            default: f.insert(at, len, static_cast<char>(in.Byte())); break;
        }
    }
}

void Otvori(const std::string& path) {
    auto s = OpenSqliteStore(path, nullptr);
    for (const char* k : kKeys) {
        s->HasKey(k);
        s->GetInt(k);
        s->GetFloat(k);
        s->GetString(k);
    }
    s->IncrementInt("rate");
    s->SetString("jezik", "Srpski");
    s->DeleteKey("kljuc3");
    s->Flush();
}

}  // namespace

int StoreFile(const uint8_t* data, size_t size) {
    if (size > 1024) return 0;
    std::string file = IspravnaBaza();
    Bytes in(data, size);
    Izmeni(file, in);
    char dir[] = "/tmp/purrlo-fuzz-store-XXXXXX";
    if (!mkdtemp(dir)) return 0;
    const std::string path = std::string(dir) + "/settings.db";
    { std::ofstream(path, std::ios::binary).write(file.data(), static_cast<std::streamsize>(file.size())); }
    Otvori(path);
    Otvori(path);  // and once more, as the next start would
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return 0;
}

}  // namespace purrlo::fuzz

PURRLO_FUZZ_TARGET(StoreFile)
