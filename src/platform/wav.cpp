/*
 * Turns sound descriptions into WAV files. RenderAllSounds collects the .xml files below the
 * sounds folder, has SynthesizeClip make a clip of each and hands its samples to WriteWav, which
 * writes a 44-byte header and then the samples. A description that fails is noted in problems and
 * the rest still go on.
 */
#include "platform/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace purrlo {

namespace {

// WAV numbers are little-endian; shifting the bytes out low end first gives that order on any
// machine.
void Put32(std::ofstream& f, uint32_t v) {
    char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    f.write(b, 4);
}
void Put16(std::ofstream& f, uint16_t v) {
    char b[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
    f.write(b, 2);
}

}  // namespace

bool WriteWav(const std::string& path, const std::vector<float>& samples, int rate) {
    std::ofstream f(path, std::ios::binary);
    if (!f) return false;
    const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    f.write("RIFF", 4);
    // The size leaves out the 8 bytes up to and including itself: 100 samples make 200 bytes of
    // data and 236 here.
    Put32(f, 36 + data);
    f.write("WAVEfmt ", 8);
    Put32(f, 16);
    Put16(f, 1);  // PCM
    Put16(f, 1);  // mono
    Put32(f, static_cast<uint32_t>(rate));
    Put32(f, static_cast<uint32_t>(rate * 2));
    Put16(f, 2);
    Put16(f, 16);
    f.write("data", 4);
    Put32(f, data);
    for (float s : samples) {
        // NaN and infinities become silence, as clamp would let NaN through and lround has no
        // defined result for it.
        float c = std::isfinite(s) ? std::clamp(s, -1.f, 1.f) : 0.f;
        Put16(f, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.f))));
    }
    return static_cast<bool>(f);
}

int RenderAllSounds(const std::string& assetsRoot, const std::string& dir, std::vector<std::string>& problems) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        problems.push_back("cannot create " + dir + ": " + ec.message());
        return 0;
    }
    const fs::path base = fs::path(assetsRoot) / "sounds";
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(base, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".xml") files.push_back(it->path());
    if (ec) problems.push_back("cannot read " + base.string() + ": " + ec.message());
    // Directory order is unspecified; sorting makes the order of work and of problems repeatable.
    std::sort(files.begin(), files.end());
    int written = 0;
    for (const fs::path& p : files) {
        std::ifstream in(p);
        std::stringstream text;
        text << in.rdbuf();
        // "home/10.xml" gives "home/10" here, the name passed to the synthesiser, and later
        // "home_10.wav".
        std::string rel = fs::relative(p, base, ec).replace_extension().generic_string();
        ClipRef clip = SynthesizeClip(text.str(), rel);
        if (!clip) {
            problems.push_back(rel + ": no clip");
            continue;
        }
        std::replace(rel.begin(), rel.end(), '/', '_');
        std::string out = (fs::path(dir) / (rel + ".wav")).string();
        if (WriteWav(out, clip->Floats())) ++written;
        else problems.push_back("cannot write " + out);
    }
    return written;
}

}  // namespace purrlo
