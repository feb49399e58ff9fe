#pragma once
// Tic Tac Toe's screen switcher (object "GLAVNI"): 0 statistics, 1 game, 2 themes.
#include <string>
#include <vector>

#include "platform/script.h"

namespace purrlo::tictactoe {

class GlavnaSve : public ScriptOf<GlavnaSve> {
public:
    std::vector<ObjectRef> Ekrani;

    static void Messages(MessageTable& t);
    void Start() override;
    // `pom` holds the screen number in decimal; anything else is ignored (logged once).
    void UkljuciEkran(const std::string& pom);
};

}  // namespace purrlo::tictactoe
