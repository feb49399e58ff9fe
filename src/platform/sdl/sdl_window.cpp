#include "platform/backend.h"

namespace purrlo {

int RunWindow(Engine&, const WindowOptions&) { return 1; }

}  // namespace purrlo
