// The shared flags: one list gives the fields, their names for "print flag" and the
// start values ResetAll puts back; the owners' names reach the same variables.
#include <gtest/gtest.h>

#include "care/KontrolaEnergija.h"
#include "game/shared_flags.h"
#include "home/KontrolaMacke.h"
#include "home/glavniEkran.h"
#include "home/kontrolaEkrana.h"
#include "platform/flags.h"
#include "shell/Komunikacija.h"

using namespace purrlo;

// Addresses are compared instead of values, because two separate flags could hold equal values by
// chance. The last step writes through the owner's name and reads through the printed list,
// proving that both reach one variable.
TEST(SharedFlags, OwnersNamesAndTheListAreTheSameVariables) {
    Flags::ResetAll();
    EXPECT_EQ(&KontrolaMacke::GladnaMacka, &CatFlags::GladnaMacka);
    EXPECT_EQ(&kontrolaEkrana::izIgrica, &SwitcherFlags::izIgrica);
    EXPECT_EQ(&Komunikacija::Chartboost, &HubFlags::Chartboost);
    EXPECT_EQ(&glavniEkran::DaLiSnimaKamkorde, &MainScreenFlags::DaLiSnimaKamkorde);
    EXPECT_EQ(&KontrolaEnergija::tutorijalUklj, &NeedsFlags::tutorijalUklj);
    KontrolaMacke::kolikoDaJede = 3;
    EXPECT_EQ(Flags::Print("kolikoDaJede"), "3");
}

TEST(SharedFlags, ResetAllRestoresEveryStartValue) {
    struct Case { const char* name; const char* start; };
    const Case cases[] = {{"DaliHoceDaSeIgra", "true"}, {"DaLiHoceDaSpava", "true"}, {"GladnaMacka", "false"},
                          {"kolikoDaJede", "0"},         {"izIgrica", "false"},       {"Chartboost", "false"},
                          {"DaLiSnimaKamkorde", "false"}, {"tutorijalUklj", "false"},  {"IzMastermind", "false"}};
    // The flags are moved away from their start values first; otherwise a reset that did nothing
    // would pass for them.
    CatFlags::DaliHoceDaSeIgra = false;
    CatFlags::GladnaMacka = true;
    CatFlags::kolikoDaJede = 7;
    SwitcherFlags::izIgrica = true;
    HubFlags::Chartboost = true;
    MainScreenFlags::DaLiSnimaKamkorde = true;
    MainScreenFlags::nazadObradjen = 42;
    NeedsFlags::tutorijalUklj = true;
    MiniGameFlags::IzMastermind = true;
    Flags::ResetAll();
    for (const auto& c : cases) EXPECT_EQ(Flags::Print(c.name), c.start) << c.name;
    // This start value is -1, not zero, so a reset that merely zeroed the fields would fail here.
    EXPECT_EQ(MainScreenFlags::nazadObradjen, -1);
}

// Registering without a start value takes the variable's value at that moment, here 5, as the one
// to restore. The later 9 must therefore go back to 5.
TEST(SharedFlags, AFlagRegisteredWithoutAStartValueKeepsItsValueThen) {
    // Static because the registry keeps the address: a later ResetAll would otherwise write to a
    // local variable that no longer exists.
    static int brojac = 5;
    Flags::Register("TestBrojacStart", &brojac);
    brojac = 9;
    Flags::ResetAll();
    EXPECT_EQ(brojac, 5);
}
