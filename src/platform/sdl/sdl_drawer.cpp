#include "platform/backend.h"

namespace purrlo {

std::unique_ptr<Drawer> MakeOffscreenDrawer(int, int) { return nullptr; }

}  // namespace purrlo
