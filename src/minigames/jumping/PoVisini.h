#pragma once
// Tuning that grows with the height climbed, as a table of steps:
//   PoVisini(y, {{100, 10}, {200, 15}}, 20)  -> 10 below 100, 15 below 200, else 20.
#include <initializer_list>

namespace purrlo::jumping {

struct Prag {
    float ispod;  // applies while the height stays below this
    int n;
};

inline int PoVisini(float y, std::initializer_list<Prag> pragovi, int inace) {
    for (const Prag& g : pragovi)
        if (y < g.ispod) return g.n;
    return inace;
}

}  // namespace purrlo::jumping
