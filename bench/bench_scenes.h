#pragma once
// Scenes the benchmarks share: the pet home in its steady state (tutorial done, needs
// at 70), and Flappy Kitty flown by an autopilot.
#include <memory>
#include <string>

#include "care/KontrolaEnergija.h"
#include "minigames/flappy/Kontrola.h"
#include "platform/bodies.h"
#include "platform/clock.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "platform/services.h"
#include "platform/store.h"
#include "platform/timestamp.h"

namespace purrlo::bench {

// `needs`: the level of all five needs (at 30 the warnings pulse and flies circle the cat).
inline std::unique_ptr<Engine> MakeHomeEngine(int scene, int w = 720, int h = 1280, int needs = 70) {
    Resources::SetRoot(PURRLO_SOURCE_ASSETS);
    auto clock = std::make_unique<ManualClock>(ToEpochSeconds({2026, 1, 1, 9, 0, 0}));
    auto store = std::make_unique<MemoryStore>();
    store->SetString("tutorijal", "sadsadasdsad");
    for (auto* k : KontrolaEnergija::kKljuceviEnergije) store->SetInt(k, needs);
    std::string now = TimeStamp::Now(*clock);
    for (auto* k : KontrolaEnergija::kKljuceviVremena) store->SetString(k, now);
    store->SetString("OstavljenDaSpava", "ne");
    auto e = std::make_unique<Engine>(std::move(store), std::move(clock), 1);
    e->trace().sink = [](const std::string&) {};
    e->services() = MakeDesktopServices(e->trace(), e->log(), false);
    e->screen().width = w;
    e->screen().height = h;
    e->LoadSceneNow(scene);
    for (int i = 0; i < 120; ++i) e->Frame(1.f / 60);  // past the start-up sequences
    return e;
}


inline constexpr float kFrame = 1.f / 60;

// A room of the pet home as a player has it, reached by tapping its door: the home
// itself, the music room with its song playing, the piano with a finger gliding
// over the keys and back (a key pressed every few frames), or a care room.
enum class HomeRoom { PetHome, MusicRoomWithSong, PianoGlissando, Kitchen, Bathroom, Bedroom, DressUp };

struct HomeRoomRun {
    explicit HomeRoomRun(HomeRoom which, int w = 720, int h = 1280) : room(which), engine(MakeHomeEngine(1, w, h)) {
        HeadlessRunner runner(*engine, nullptr, kFrame);
        if (room == HomeRoom::MusicRoomWithSong) runner.RunLine("tap @PlayMusicDugme"), runner.Wait(0.7f);
        if (const char* door = Door(room)) runner.RunLine(std::string("tap @") + door), runner.Wait(1.5f);
        if (room == HomeRoom::PianoGlissando) {
            runner.RunLine("tap @DugmeKlavirSoba");
            runner.Wait(0.6f);
            GameObject* low = engine->world().Find("Nota1");
            GameObject* high = engine->world().Find("Nota13");
            if (low && high) {
                from = runner.ScreenPointOf(*low).value_or(Vec2{});
                to = runner.ScreenPointOf(*high).value_or(Vec2{});
                from.y = to.y = from.y + 60;  // low on the keys, where only white keys lie
            }
        }
        for (int i = 0; i < 60; ++i) Frame(), MixAudio();  // settled
    }
    static const char* Name(HomeRoom r) {
        switch (r) {
            case HomeRoom::PetHome: return "pet home";
            case HomeRoom::MusicRoomWithSong: return "music room, song";
            case HomeRoom::PianoGlissando: return "piano, glissando";
            case HomeRoom::Kitchen: return "kitchen";
            case HomeRoom::Bathroom: return "bathroom";
            case HomeRoom::Bedroom: return "bedroom";
            case HomeRoom::DressUp: return "dress-up";
        }
        return "";
    }
    // The button that opens a care room (nullptr for the other rooms).
    static const char* Door(HomeRoom r) {
        switch (r) {
            case HomeRoom::Kitchen: return "DugmeKuhinja";
            case HomeRoom::Bathroom: return "DugmeKupatilo";
            case HomeRoom::Bedroom: return "DugmeSpavacaSoba";
            case HomeRoom::DressUp: return "DugmeDressUp";
            default: return nullptr;
        }
    }
    // One frame of logic: the frame's input, then the engine's frame (the audio thread's
    // mixing is MixAudio, outside it).
    void Frame() {
        engine->input().BeginFrame();
        if (room == HomeRoom::PianoGlissando) {
            constexpr int kSweep = 90;  // frames from the lowest key to the highest
            int k = frame % (2 * kSweep);
            float t = static_cast<float>(k < kSweep ? k : 2 * kSweep - k) / kSweep;
            Vec2 p{from.x + (to.x - from.x) * t, from.y};
            if (frame == 0) engine->input().PointerDown(0, p);
            else engine->input().PointerMove(0, p);
        }
        ++frame;
        engine->Frame(kFrame);
    }
    void MixAudio() { Mixer::Instance().MixFrame(kFrame); }
    HomeRoom room;
    std::unique_ptr<Engine> engine;
    Vec2 from, to;
    int frame = 0;
};

// A mini-game's engine as its benchmarks run it: a memory store, a manual clock,
// seed 7, desktop services and a quiet log.
struct MiniGameRun {
    MiniGameRun() : engine(std::make_unique<MemoryStore>(), std::make_unique<ManualClock>(), 7) {
        engine.services() = MakeDesktopServices(engine.trace(), engine.log(), false);
        engine.log().sink = [](const std::string&) {};
    }
    // Loads the scene with its first-time screen (the store key `seen`) already seen,
    // and runs its first frame.
    void Open(int scene, const char* seen = nullptr) {
        if (seen) engine.store().SetString(seen, "aa");
        engine.LoadSceneNow(scene);
        engine.Frame(kFrame);
    }
    Engine engine;
};

struct FlappyRun : MiniGameRun {
    FlappyRun() { Begin(); }
    void Begin() {
        Open(2);
        engine.input().BeginFrame();
        engine.input().KeyDown("a");  // the first flap starts the flight
        engine.Frame(kFrame);
        engine.input().KeyUp("a");
    }
    // The autopilot: flap when below the middle of the next gap and falling.
    void Frame() {
        flappy::Kontrola* k = engine.world().Find("Kontrola")->Get<flappy::Kontrola>();
        if (k->Kraj) {
            ++crashes;
            Begin();
            return;
        }
        GameObject* cat = k->Ptica.get();
        float target = 1;
        float best = 1e9f;
        for (auto& b : k->Bandere)
            if (GameObject* p = b.get(); p && p->position().x > cat->position().x - 0.6f && p->position().x < best) {
                best = p->position().x;
                target = p->position().y;
            }
        engine.input().BeginFrame();
        bool flap = cat->position().y < target - 0.3f && cat->Get<Rigidbody>()->velocity().y < 0;
        if (flap) engine.input().KeyDown("a");
        engine.Frame(kFrame);
        if (flap) engine.input().KeyUp("a");
    }
    int crashes = 0;
};


}  // namespace purrlo::bench
