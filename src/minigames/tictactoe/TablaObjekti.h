#pragma once
// The board objects both Tic Tac Toe controllers draw on (the same scene objects),
// and what they do alike with them: the cell pictures, the line objects, the three
// totals and the result message.
#include <array>

#include "minigames/tictactoe/statistika.h"
#include "minigames/tictactoe/tabla.h"
#include "platform/render.h"
#include "platform/script.h"

namespace purrlo::tictactoe {

// Results of a finished game: 3 X (the player) won, 2 draw, 1 O (the bot) won.
inline constexpr int kPobedioX = 3, kNereseno = 2, kPobedioO = 1;

struct TablaObjekti {
    std::array<ObjectRef, 9> PoljaXPolja, PoljaYPolja;  // X and O picture of each cell
    std::array<ObjectRef, 8> Linije;                     // in the order of kLinije
    std::array<Ref<TextRenderer>, 3> Rezultati;          // X wins, O wins, draws
    ObjectRef Poruka, PobedioText, NereshenoText, PorukaX, PorukaY;

    // Shows the X picture of every cell holding 0 and the O picture of every cell
    // holding 1 (pictures are never hidden here); a newly shown one pops in.
    void PromeniPolja(const Stanje& s) const;
    // Every picture and line hidden.
    void Ocisti() const;
    // ProveriKrajIgre: shows the first line of `vrednost` and says whether there is one.
    bool ProveriKrajIgre(const Stanje& s, int vrednost) const;
    void PrikaziRezultate(const Skor& skor) const;
    // The message panel's wording and symbol for a result, then the panel shown.
    void PrikaziPoruku(int rez) const;
    void SakrijPoruku() const;
};

// Adds one to the counter of `rez` in `skor`.
void Dodaj(Skor& skor, int rez);

}  // namespace purrlo::tictactoe
