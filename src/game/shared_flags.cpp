/*
 * Registers the flags of the shared lists by name during static initialisation and gives
 * nazadObradjen, kept outside them, its own reset hook.
 */
#include "game/shared_flags.h"

namespace purrlo {

void RegisterSharedFlags() {
#define PURRLO_FLAG_REGISTER(group, type, name, start) Flags::Register(#name, &group::name, type(start));
    PURRLO_SHARED_FLAGS(PURRLO_FLAG_REGISTER)
#undef PURRLO_FLAG_REGISTER
    Flags::OnReset("nazadObradjen", [] { MainScreenFlags::nazadObradjen = -1; });
}

namespace {
const bool kRegistered = (RegisterSharedFlags(), true);
}  // namespace

}  // namespace purrlo
