#pragma once
// The pet home with the player's microphone: speech made at test time with espeak-ng
// and sox, fed through the headless "mic" command, and helpers to read when the
// listening cycle did what.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

#include "game/mic_consent.h"
#include "home/pet_home.h"
#include "platform/capture.h"
#include "voice/MicControlC.h"
#include "voice/MikrofonSnimanje.h"
#include "voice/slusanjeIsmaranje.h"

namespace purrlo::testing {

// A WAV of real speech (44100 Hz mono 16-bit), made once per run and name. A machine
// without espeak-ng or sox fails the test loudly: CI installs both (scripts/deps.sh).
inline std::string Speech(const std::string& name, const std::string& text, int wordsPerMinute = 160) {
    static std::map<std::string, std::string> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    static const std::string dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("purrlo-speech-" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        return d.string();
    }();
    if (std::system("command -v espeak-ng >/dev/null 2>&1 && command -v sox >/dev/null 2>&1") != 0) {
        ADD_FAILURE() << "espeak-ng and sox are needed to make test speech: run scripts/deps.sh";
        return {};
    }
    const std::string raw = dir + "/" + name + "-raw.wav", out = dir + "/" + name + ".wav";
    const std::string cmd = "espeak-ng -v en -s " + std::to_string(wordsPerMinute) + " -w '" + raw + "' \"" + text +
                            "\" && sox '" + raw + "' -D -r 44100 -c 1 -b 16 '" + out + "'";
    if (std::system(cmd.c_str()) != 0) {
        ADD_FAILURE() << "could not make speech: " << cmd;
        return {};
    }
    made[name] = out;
    return out;
}

inline float SecondsOf(const std::string& wav) {
    std::vector<float> s;
    std::string err;
    return ReadWavFile(wav, s, err) ? static_cast<float>(s.size()) / kSampleRate : 0.f;
}

// The player's music slider at 0 for one test (the house's quiet bed is in the
// music group), so that the mixed output is the cat's voice alone.
struct MusicOff {
    float was = Mixer::Instance().musicVolume.load();
    MusicOff() { Mixer::Instance().musicVolume = 0; }
    ~MusicOff() { Mixer::Instance().musicVolume = was; }
};

class VoiceHome : public PetHome {
public:
    // A returning player who agreed to the microphone; needs all satisfied unless given.
    explicit VoiceHome(Needs n = {80, 80, 80, 80, 80}, bool consent = true) {
        if (consent) mikrofon::Dozvoli(game.Store());
        Open(n);
    }
    MicControlC& mic() { return Script<MicControlC>("SlushanjeObjekat"); }
    slusanjeIsmaranje& listener() { return Script<slusanjeIsmaranje>("SlushanjeObjekat"); }
    MikrofonSnimanje& recorder() { return Script<MikrofonSnimanje>("MikrofonSnimanje"); }
    bool listening() { return active("SlushanjeObjekat"); }

    // Runs frames until the cat shows its listening object (a window opens).
    bool WaitForWindow(float most = 12) {
        for (int i = 0; i < static_cast<int>(most * 60) && !listening(); ++i) game.Frames(1);
        return listening();
    }
    // A microphone that hears silence, then the next window.
    bool QuietWindow() {
        game.Run("mic silence");
        return WaitForWindow();
    }
    float now() { return game.engine().time().time(); }

    // Times of the trace lines containing `what` as whole words (from trace line
    // `from` on): "param MackaAnimacija 1" is not "param MackaAnimacija 13".
    std::vector<float> TimesOf(const std::string& what, size_t from = 0) {
        std::vector<float> out;
        const auto& t = game.Trace();
        for (size_t i = from; i < t.size(); ++i) {
            const size_t at = t[i].find(what);
            const size_t end = at + what.size();
            if (at != std::string::npos && (end == t[i].size() || t[i][end] == ' ')) out.push_back(std::stof(t[i]));
        }
        return out;
    }
    float PrintAudio() {
        size_t from = game.TraceSize();
        game.Run("print audio");
        const std::string& line = game.Trace()[from];
        return std::stof(line.substr(line.rfind(' ') + 1));
    }
};

}  // namespace purrlo::testing
