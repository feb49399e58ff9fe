#pragma once
// The outside services in the browser: links open through window.open; what the page
// cannot do (notifications after the tab closes, advert networks, recording) is traced
// and logged as on the desktop, never pretended.
#include <memory>

#include "platform/services.h"

namespace purrlo {

// Wraps the desktop hooks: links and notifications are the browser's, the rest theirs.
std::unique_ptr<PlatformHooks> MakeBrowserHooks(std::unique_ptr<PlatformHooks> desktop, Trace& trace, Log& log);

}  // namespace purrlo
