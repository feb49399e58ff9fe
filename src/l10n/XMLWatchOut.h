#pragma once
// XMLWatchOut is one of the mini-game language loaders declared together in XMLMini.h.
#include "l10n/XMLMini.h"
