#pragma once
// How to play (screen 2): what each need wants, and three shortcuts (the mini-games,
// the songs, the piano) that open only when the cat is awake and wants to play.
#include "menus/MeniEkran.h"

namespace purrlo::menus {

class howtoplayEkran : public MeniEkran<howtoplayEkran> {
protected:
    void Nazad() override { UpaliEkran(1); }
    void Pritisnut(const std::string& ime) override;
    void Klik(const std::string& ime) override;

private:
    void Reklama();
    static bool MozeDaSeIgra();
};

}  // namespace purrlo::menus
