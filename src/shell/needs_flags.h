#pragma once
// The needs model's "tutorial is running" flag, set by the first launch. The needs
// model names it KontrolaEnergija::tutorijalUklj and refers to this same variable.
namespace purrlo { struct NeedsFlags { static inline bool tutorijalUklj = false; }; }
