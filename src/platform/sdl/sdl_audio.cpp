#include "platform/backend.h"

namespace purrlo {

std::unique_ptr<AudioOutput> OpenAudioOutput(bool) { return nullptr; }

}  // namespace purrlo
