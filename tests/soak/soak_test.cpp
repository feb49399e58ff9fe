// The soak: a seeded monkey plays every scene, placeholders included, for a stretch
// of game time — presses, drags, several fingers, taps on whatever button is on
// screen, Back keys, pauses and resumes, the clock jumping back and forward by up
// to years, language switches. After every step the game must still run and its
// trace must hold no error. One minute of game time runs with every test run (the
// sanitized run is where it earns its keep); the long soak runs on demand:
//   PURRLO_SOAK_MINUTES=60 build-asan/test_soak     (or: ./test soak)
// The long run also holds the game to its budgets, which only mean something on a
// quiet machine: resident memory no higher after the first minute than at its end
// (plus a margin), and no logic frame over 2 ms.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "l10n/jezici.h"
#include "platform/world.h"
#include "support/headless_game.h"

namespace purrlo::testing {
namespace {

constexpr unsigned kSeed = 4242;
const int kScenes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};

double Minutes() {
    const char* m = std::getenv("PURRLO_SOAK_MINUTES");
    double v = m ? std::atof(m) : 1.0;
    return v > 0 ? v : 1.0;
}

long ResidentKb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

class Monkey {
public:
    Monkey(HeadlessGame& game, unsigned seed) : game_(game), random_(seed) {}

    // One step of play; returns the command lines it ran, for the failure message.
    std::string Step() {
        std::string done;
        auto run = [&](const std::string& line) {
            done += line + "; ";
            game_.TryRun(line);  // a line that cannot be done (no such object) is fine here
        };
        const int x = Int(0, 720), y = Int(0, 1280), finger = Int(0, 3);
        const std::string at = std::to_string(x) + " " + std::to_string(y);
        switch (Int(0, 20)) {
            case 0: case 1: case 2: {
                std::string button = AnyButton();
                if (!button.empty()) run("tap @" + button);
                break;
            }
            case 3: case 4: run("press " + at + " " + std::to_string(finger)); break;
            case 5: case 6: run("move " + at + " " + std::to_string(finger)); break;
            case 7: case 8: run("release " + at + " " + std::to_string(finger)); break;
            case 9: run("press " + at); run("move " + std::to_string(Int(0, 720)) + " " + std::to_string(Int(0, 1280)));
                    run("frames " + std::to_string(Int(1, 20))); run("release " + at); break;
            case 10: run("key back"); break;
            case 11: run("app pause"); run("frames 2"); run("app resume"); break;
            case 12: run("clock " + std::string(Int(0, 2) ? "+" : "-") + std::to_string(Int(0, 2 * 366 * 24 * 60))); break;
            case 13: if (Int(0, 6) == 0) {  // a language switch, then the screen built again in it
                         const int k = Int(0, 19);
                         run("set store jezik string " + std::string(kJezici[k].fajl));
                         run("set store brojJezika int " + std::to_string(k));
                     }
                     break;
            case 14: run("tilt " + std::to_string(Int(-10, 11) / 10.0)); break;
            default: run("frames " + std::to_string(Int(1, 30))); break;
        }
        return done;
    }

private:
    int Int(int from, int to) { return std::uniform_int_distribution<int>(from, to - 1)(random_); }

    std::string AnyButton() {
        std::vector<std::string> names;
        game_.engine().world().ForEach(
            [&](GameObject& o) {
                const std::string& n = o.name;
                if (o.activeInHierarchy() && (n.find("Dugme") != std::string::npos || n.find("Dugmme") != std::string::npos ||
                                              n.find("Duggme") != std::string::npos || n.find("Button") != std::string::npos))
                    names.push_back(n);
            },
            false);
        if (names.empty()) return "";
        std::sort(names.begin(), names.end());  // the world's order is not part of the seed
        return names[Int(0, static_cast<int>(names.size()))];
    }

    HeadlessGame& game_;
    std::mt19937 random_;
};

TEST(Soak, AMonkeyPlaysEverySceneWithoutAFault) {
    const double minutes = Minutes();
    const bool longRun = minutes > 1.5;
    const double perScene = minutes * 60 / (sizeof kScenes / sizeof kScenes[0]);
    GameOptions o;
    o.seed = kSeed;
    o.simulatedAds = true;
    HeadlessGame game(o);
    Monkey monkey(game, kSeed);
    long residentAfterFirstMinute = 0, residentMost = 0;
    double slowestFrameMs = 0, gameSeconds = 0;
    for (int scene : kScenes) {
        SCOPED_TRACE("seed " + std::to_string(kSeed) + ", scene " + std::to_string(scene));
        game.Load(scene);
        const double sceneStart = game.engine().time().realtimeSinceStartup();
        size_t checked = 0;
        while (game.engine().time().realtimeSinceStartup() - sceneStart < perScene) {
            auto t0 = std::chrono::steady_clock::now();
            const std::string step = monkey.Step();
            game.Frames(1);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            slowestFrameMs = std::max(slowestFrameMs, ms);
            const auto& trace = game.Trace();
            for (; checked < trace.size(); ++checked)
                ASSERT_EQ(trace[checked].find(" error"), std::string::npos) << trace[checked] << "\nafter: " << step;
            if (trace.size() > 100000) {  // keep the soak's own memory flat
                game.ClearTrace();
                checked = 0;
            }
        }
        gameSeconds += perScene;
        if (residentAfterFirstMinute == 0 && gameSeconds >= 60) residentAfterFirstMinute = ResidentKb();
        residentMost = std::max(residentMost, ResidentKb());
    }
    std::printf("soak: %.1f min of game time, slowest step %.2f ms, resident %ld kB after the first minute, "
                "%ld kB at most\n", minutes, slowestFrameMs, residentAfterFirstMinute, residentMost);
    if (longRun) {
        EXPECT_LE(slowestFrameMs, 2.0);
        EXPECT_LE(residentMost, residentAfterFirstMinute + 16 * 1024) << "resident memory grew after the first minute";
    }
}

}  // namespace
}  // namespace purrlo::testing
