#pragma once
// The outfit the cat wears, as stored under "odelo": 0 to 10, one texture each
// ("Odela/Textura" + number). Any other stored value is outfit 0.
#include "platform/store.h"

namespace purrlo {

inline constexpr int kBrojOdela = 11;

inline int SacuvanoOdelo(const Store& s) {
    int n = s.GetInt("odelo");
    return n >= 0 && n < kBrojOdela ? n : 0;
}

}  // namespace purrlo
