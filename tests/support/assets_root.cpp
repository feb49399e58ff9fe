// Every test program reads the source tree's assets unless a test says otherwise
// (the browser build's library looks in the page's own /assets by default).
#include "platform/resources.h"

namespace {
const bool kSourceAssets = (purrlo::Resources::SetRoot(PURRLO_SOURCE_ASSETS), true);
}  // namespace
