// The microphone layer: the scripted headless device and its "mic" commands, WAV
// reading, the monitoring tap before a mixer group, and "print audio".
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>

#include "platform/audio.h"
#include "platform/capture.h"
#include "platform/engine.h"
#include "support/headless_game.h"

using namespace purrlo;
using purrlo::testing::HeadlessGame;
using purrlo::testing::TempDir;

namespace {

// Writes small WAV files by hand, feeds them to the microphone through "mic" commands, lets game
// time pass, and compares the captured samples and counts with numbers worked out from the file.
// The captured files hold one constant level, so a sample's value tells whether it came from the
// file or from silence. The microphone and the mixer are reached through Instance(), while
// HeadlessGame supplies the clock, the commands and the trace. Captures are pumped before their
// count and samples are read.
void Put16(std::ofstream& f, uint16_t v) { f.put(char(v & 0xff)).put(char(v >> 8)); }
void Put32(std::ofstream& f, uint32_t v) {
    // Low half first, as the format is little-endian: 44100 (0xAC44) goes out as 44 AC 00 00.
    Put16(f, uint16_t(v & 0xffff));
    Put16(f, uint16_t(v >> 16));
}

// A 16-bit PCM WAV whose frames are `frames` × channels samples.
std::string WriteWav(const std::string& path, int rate, int channels, const std::vector<int16_t>& samples) {
    std::ofstream f(path, std::ios::binary);
    const uint32_t bytes = uint32_t(samples.size() * 2);
    f.write("RIFF", 4);
    // This size counts what follows it: 4 bytes for WAVE, 24 for the fmt chunk and 8 for the data
    // header, 36 in all, plus the samples.
    Put32(f, 36 + bytes);
    f.write("WAVEfmt ", 8);
    Put32(f, 16);
    Put16(f, 1);
    Put16(f, uint16_t(channels));
    Put32(f, uint32_t(rate));
    Put32(f, uint32_t(rate * channels * 2));
    Put16(f, uint16_t(channels * 2));
    Put16(f, 16);
    f.write("data", 4);
    Put32(f, bytes);
    for (int16_t s : samples) Put16(f, uint16_t(s));
    return path;
}

std::vector<int16_t> Constant(int16_t v, size_t n) { return std::vector<int16_t>(n, v); }

TEST(Wav, ChannelsAreMixedAndOtherRatesResampled) {
    TempDir dir;
    std::vector<int16_t> stereo;
    // One second of frames, left at 16384/32768 = 0.5 and right at 0. The mix is their mean, 0.25,
    // and at 44100 Hz the second becomes about 44100 samples.
    for (int i = 0; i < 22050; ++i) {
        stereo.push_back(16384);
        stereo.push_back(0);
    }
    std::vector<float> out;
    std::string err;
    ASSERT_TRUE(ReadWavFile(WriteWav(dir.path() + "/s.wav", 22050, 2, stereo), out, err)) << err;
    EXPECT_NEAR(out.size(), 44100u, 2u);
    EXPECT_NEAR(out[out.size() / 2], 0.25f, 1e-3f);

    for (const char* bad : {"", "RIFF....WAVE", "RIFF\x10\0\0\0WAVEfmt \x02\0\0\0\x01\0"}) {
        std::ofstream(dir.path() + "/bad.wav", std::ios::binary) << bad;
        EXPECT_FALSE(ReadWavFile(dir.path() + "/bad.wav", out, err)) << bad;
        EXPECT_FALSE(err.empty());
    }
    EXPECT_FALSE(ReadWavFile(dir.path() + "/missing.wav", out, err));
    EXPECT_FALSE(ReadWavFile("/dev/zero", out, err)) << "a device never ends";
    EXPECT_FALSE(ReadWavFile(dir.path(), out, err));
    EXPECT_FALSE(ReadWavFile("/proc/self/mem", out, err)) << "a file that says it is empty and fails to read";
}

TEST(Capture, TheScriptedMicrophoneHearsFromTheCommandOn) {
    TempDir dir;
    const std::string wav = WriteWav(dir.path() + "/v.wav", 44100, 1, Constant(8192, 44100));
    HeadlessGame g;
    Microphone& mic = Microphone::Instance();
    auto ring = std::make_shared<AudioClip>();
    // Filled with ones so that a zero after Start shows the clip was cleared. The ring holds 0.1
    // s.
    ring->samples.assign(4410, 1.f);
    EXPECT_FALSE(mic.Start(ring, true)) << "a headless run starts with no device";

    // The file lasts one second and runs from the command on, so the capture opens with half of it
    // left.
    ASSERT_TRUE(g.Run("mic " + wav + "\nwait 0.5"));
    ASSERT_TRUE(mic.Start(ring, true));
    EXPECT_EQ(ring->samples[100], 0.f) << "a new capture starts from silence";
    g.Wait(0.05f);
    mic.Pump();
    // 0.05 s is 2205 samples; the tolerance is just over one 60 fps frame, 735 samples.
    EXPECT_NEAR(mic.written(), 0.05 * 44100, 740);
    EXPECT_NEAR(ring->samples[10], 0.25f, 1e-4f) << "the file, from where it is now";
    g.Wait(1);
    mic.Pump();
    EXPECT_NEAR(mic.written(), 1.05 * 44100, 740);
    EXPECT_EQ(mic.Position(), mic.written() % 4410) << "a looping capture wraps";
    // The newest sample sits just before Position. The file ended about 0.55 s ago, so silence has
    // overwritten the whole 0.1 s ring.
    EXPECT_EQ(ring->samples[mic.Position() == 0 ? 1 : mic.Position() - 1], 0.f) << "then silence";

    ASSERT_TRUE(g.Run("mic none"));
    EXPECT_FALSE(mic.IsRecording()) << "no device, no capture";
    ASSERT_TRUE(g.Run("mic silence"));
    auto once = std::make_shared<AudioClip>();
    // 441 samples last 0.01 s. The 0.1 s wait would bring 4410, yet the count must stop at the
    // clip's length.
    once->samples.assign(441, 0.f);
    ASSERT_TRUE(mic.Start(once, false));
    g.Wait(0.1f);
    EXPECT_FALSE(mic.IsRecording()) << "a full one-shot capture ends by itself";
    EXPECT_EQ(mic.written(), 441);

    EXPECT_EQ(g.TryRun("mic " + dir.path() + "/nothing.wav").status, HeadlessRunner::Status::Failed);
    EXPECT_EQ(g.TryRun("mic").status, HeadlessRunner::Status::Malformed);
}

TEST(Capture, AnOpenCaptureGoesOnFromANewDevice) {
    TempDir dir;
    const std::string wav = WriteWav(dir.path() + "/v.wav", 44100, 1, Constant(-16384, 44100));
    HeadlessGame g;
    g.Run("mic silence");
    Microphone& mic = Microphone::Instance();
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(44100, 0.f);
    ASSERT_TRUE(mic.Start(clip, false));
    g.Wait(0.1f);
    g.Run("mic " + wav);
    g.Wait(0.1f);
    mic.Pump();
    EXPECT_TRUE(mic.IsRecording());
    EXPECT_EQ(clip->samples[1000], 0.f);
    // Sample 1000 falls in the first 0.1 s (4410 samples) of silence; the newest ones come from
    // the file, -16384/32768 = -0.5.
    EXPECT_NEAR(clip->samples[static_cast<size_t>(mic.written() - 10)], -0.5f, 1e-4f);
    mic.End();
}

TEST(Capture, TheEmittersTapIsBeforeItsMixerGroup) {
    HeadlessGame g;
    AudioSource s;
    s.clip = std::make_shared<AudioClip>();
    s.clip->samples.assign(44100, 0.5f);
    s.loop = true;
    s.volume = 0.8f;
    s.mixerGroup = "Pricanje";
    // -80 dB is a gain of 10^(-80/20) = 0.0001. Samples of 0.5 at volume 0.8 give 0.4 at the tap
    // and 0.00004 after the group.
    Mixer::Instance().SetGroupDb("PricanjeVolume", -80);
    s.Play();
    g.Wait(0.2f);
    std::vector<float> tap(256);
    s.GetOutputData(tap);
    EXPECT_NEAR(tap.back(), 0.4f, 1e-5f) << "the monitoring source still shows what it plays";
    size_t from = g.TraceSize();
    g.Run("print audio");
    EXPECT_EQ(g.Events(from)[0], "print audio 4e-05") << "but the player hears it 80 dB down";
    Mixer::Instance().SetGroupDb("PricanjeVolume", 0);
    g.Wait(0.2f);
    from = g.TraceSize();
    g.Run("print audio");
    EXPECT_EQ(g.Events(from)[0], "print audio 0.4");
    s.Stop();
    g.Wait(0.2f);
    from = g.TraceSize();
    g.Run("print audio");
    EXPECT_EQ(g.Events(from)[0], "print audio 0.0");
}

}  // namespace
