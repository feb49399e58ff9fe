/*
 * Looks the sound up by its index, logs the index and volume, then starts it from the beginning.
 * An index that finds no sound ends the call before the log line.
 */
#include "shell/ZvuciMaster.h"

#include <sstream>

namespace purrlo {

namespace {
constexpr const char* kIme = "ZvuciMaster";
}

void ZvuciMaster::Messages(MessageTable& t) { t.On("PustiZvuk", &ZvuciMaster::PustiZvuk); }

void ZvuciMaster::PustiZvuk(int zvuk) {
    auto* s = SoundAt(*this, kIme, Zvuci, zvuk);
    if (!s) return;
    std::ostringstream line;  // default formatting: 1 -> "1", 0.5 -> "0.5"
    line << "pushtazvuk" << zvuk << " a volume je : " << s->volume;
    Log(line.str());
    PlaySoundFromStart(*this, kIme, *s, zvuk);
}

}  // namespace purrlo
