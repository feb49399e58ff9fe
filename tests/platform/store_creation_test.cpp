// A new settings file is made whole under another name and renamed into place: a
// leftover of a launch killed while making it is cleared, and nothing else remains.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/store.h"

using namespace purrlo;

TEST(StoreCreation, ANewFileAppearsWholeAndALeftoverIsCleared) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("purrlo-store-new-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string db = (dir / "settings.db").string();
    std::ofstream(db + ".new") << "half a file from a killed launch";
    std::ofstream(db + ".new-journal") << "its journal";
    {
        auto store = OpenSqliteStore(db, nullptr);
        store->SetInt("EnergijaKuhinja", 55);
        store->Flush();
    }
    EXPECT_FALSE(fs::exists(db + ".new"));
    EXPECT_FALSE(fs::exists(db + ".new-journal"));
    auto again = OpenSqliteStore(db, nullptr);
    EXPECT_EQ(again->GetInt("EnergijaKuhinja"), 55);
    fs::remove_all(dir);
}
