// The pet home tells the player when progress cannot be saved, when the saved progress
// was damaged and the game started anew, and when saving works again: each once a run,
// a failure only once it has lasted a moment.
#include <filesystem>
#include <fstream>

#include "home/NapomenaCuvanja.h"
#include "pet_home.h"

namespace purrlo::testing {
namespace {

namespace fs = std::filesystem;
using N = NapomenaCuvanja;

TEST(SavingNotice, SaysEachKindOnceAndAFailureOnlyOnceItLasts) {
    struct Case {
        const char* name;
        SaveHealth health;
        float failingFor;
        int said;  // bits of the kinds said before
        int says;
    } cases[] = {
        {"all well", {}, 0, 0, -1},
        {"full disk, just now", {SaveTrouble::NoRoom}, 0.5f, 0, -1},
        {"full disk, a while", {SaveTrouble::NoRoom}, 2.5f, 0, N::NemaMesta},
        {"read-only folder", {SaveTrouble::ReadOnly}, 2.5f, 0, N::SamoCitanje},
        {"folder gone", {SaveTrouble::Unavailable}, 2.5f, 0, N::NeCuva},
        {"full disk, said already", {SaveTrouble::NoRoom}, 9, 1 << N::NemaMesta, -1},
        {"read-only after a full disk", {SaveTrouble::ReadOnly}, 9, 1 << N::NemaMesta, N::SamoCitanje},
        {"started anew", {SaveTrouble::None, true}, 0, 0, N::Ostecen},
        {"started anew, said", {SaveTrouble::None, true}, 0, 1 << N::Ostecen, -1},
        {"saving again", {}, 0, 1 << N::NeCuva, N::OpetCuva},
        {"saving again, said", {}, 0, (1 << N::NeCuva) | (1 << N::OpetCuva), -1},
        {"started anew is no failure to recover from", {}, 0, 1 << N::Ostecen, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(N::Sta(c.health, c.failingFor, 2, c.said), c.says) << c.name;
}

// The real store: a damaged file at start, then the data folder taken away under the
// running game (a file in its place), then given back.
TEST(SavingNotice, ThePetHomeShowsWhatTheStoreGoesThrough) {
    TempDir dir;
    const fs::path data = fs::path(dir.path()) / "purrlo";
    fs::create_directories(data);
    std::ofstream(data / "settings.db") << std::string(5000, 'x') << "not a database";
    GameOptions o;
    o.dataDir = data.string();
    PetHome h(o);
    h.Open();
    auto showing = [&](int kind) {
        GameObject* plate = h.game.engine().world().FindIncludingInactive(N::kIme);
        if (!plate || !plate->activeInHierarchy()) return false;
        GameObject* text = plate->FindChild("Tekst" + std::to_string(kind));
        return text && text->activeSelf();
    };
    EXPECT_TRUE(showing(N::Ostecen));
    h.game.Wait(5.5f);
    EXPECT_FALSE(h.active(N::kIme)) << "it goes away by itself";

    fs::remove_all(data);
    std::ofstream(data.string()) << "in the way";
    h.game.Wait(5);
    EXPECT_TRUE(showing(N::NeCuva));
    h.game.Wait(5.5f);

    fs::remove(data);
    h.game.Wait(3);
    EXPECT_TRUE(showing(N::OpetCuva));
    h.game.Wait(5.5f);
    EXPECT_TRUE(fs::exists(data / "settings.db"));

    fs::remove_all(data);
    std::ofstream(data.string()) << "in the way again";
    h.game.Wait(6);
    EXPECT_FALSE(h.active(N::kIme)) << "said once a run";
    fs::remove(data);
    h.game.Wait(3);
    EXPECT_FALSE(h.active(N::kIme));
}

}  // namespace
}  // namespace purrlo::testing
