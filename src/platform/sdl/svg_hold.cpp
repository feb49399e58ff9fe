/*
 * Stores one replaceable test that decides whether an SVG must wait before it is opened.
 */
#include "platform/sdl/sdl_internal.h"

namespace purrlo::sdl {

namespace {
std::function<bool(const std::string&)>& Hold() {
    static std::function<bool(const std::string&)> hold;
    return hold;
}
}  // namespace

void HoldSvgWhileDecoding(std::function<bool(const std::string& svg)> hold) { Hold() = std::move(hold); }

// With no test set, nothing waits.
bool SvgHeldBack(const std::string& svg) { return Hold() && Hold()(svg); }

}  // namespace purrlo::sdl
