#pragma once
// WAV files of our sounds (16-bit PCM), for listening to the synthesiser's output.
#include <string>
#include <vector>

#include "platform/audio.h"

namespace purrlo {

// Writes mono samples (-1..1, clamped) as a 16-bit PCM WAV file; false when the file
// cannot be written.
bool WriteWav(const std::string& path, const std::vector<float>& samples, int rate = kSampleRate);

// Synthesises every sound description under `assetsRoot`/sounds and writes each as
// `dir`/<folder>_<name>.wav ("home_10.wav"). Returns the number written; `problems`
// gets one line per description that made no clip or file that could not be written.
int RenderAllSounds(const std::string& assetsRoot, const std::string& dir, std::vector<std::string>& problems);

}  // namespace purrlo
