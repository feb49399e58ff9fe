#pragma once
// The static flags that several scripts and scenes share. They live for the app run
// and are never stored. Each group is one list below; the same list declares the
// fields, registers them by name (for "print flag NAME") and gives their start values
// (Flags::ResetAll() puts every registered flag back, for tests).
//
// The owning scripts inherit their group, so the names read as the game uses them
// (`KontrolaMacke::GladnaMacka`, `kontrolaEkrana::izIgrica`); code that must not
// depend on the owner (mini-games, rooms, the hub) includes only this header and
// writes `CatFlags::UsaoUMiniIgricu`.
#include "platform/flags.h"

// X(Group, type, name, start value)
#define PURRLO_CAT_FLAGS(X)                                                                       \
    X(CatFlags, bool, DaliHoceDaSeIgra, true)      /* willing to play */                          \
    X(CatFlags, bool, DaLiHoceDaSpava, true)       /* wants to sleep (sleep need <= 99) */        \
    X(CatFlags, bool, SpavaJojSe, false)           /* sleepy (sleep need < 50) */                 \
    X(CatFlags, bool, GladnaMacka, false)          /* hungry */                                   \
    X(CatFlags, bool, TraziDaSeKupa, false)        /* wants a bath */                             \
    X(CatFlags, bool, hoceDaseIgra, false)         /* wants to play */                            \
    X(CatFlags, bool, HoceDaSePreslvlaci, false)   /* wants new clothes */                        \
    X(CatFlags, int, kolikoDaJede, 0)              /* portions still accepted, 0 = full */        \
    X(CatFlags, bool, DaliSpava, false)            /* asleep */                                   \
    X(CatFlags, bool, PojeoHranu, false)           /* has eaten (a portion is being credited) */  \
    X(CatFlags, bool, PodigoHranu, false)          /* a food is being held */                     \
    X(CatFlags, bool, DaLiJeOkupana, false)        /* a wash was credited */                      \
    X(CatFlags, bool, ImaPenu, false)              /* covered in foam */                          \
    X(CatFlags, bool, SobaZaIgruiKadJeMazis, false) /* being stroked (purring) */                 \
    X(CatFlags, bool, hocedaIgraMiniIgrice, false) /* may suggest the mini-games */               \
    X(CatFlags, bool, GlavnaSoba, false)           /* play room showing */                        \
    X(CatFlags, bool, Kuhinja, false)              /* kitchen showing */                          \
    X(CatFlags, bool, DaLiJeUKupatilo, false)      /* bathroom showing */                         \
    X(CatFlags, bool, DaLiJeUDressUPSoba, false)   /* dress-up room showing */                    \
    X(CatFlags, bool, DaLiJePromenioJednuKombinaciju, false) /* outfit or glasses changed */      \
    X(CatFlags, bool, MuzickaSoba, false)          /* music room showing */                       \
    X(CatFlags, int, PlesMacke, 0)                 /* the dance the songs keep going (0: none) */ \
    X(CatFlags, bool, klavirSoba, false)           /* piano room showing */                       \
    X(CatFlags, bool, AktivanSettingsEkran, false) /* settings overlay open */                    \
    X(CatFlags, bool, aktivnidodatniekrani, false) /* another overlay open */                     \
    X(CatFlags, bool, paliMiniGamesizLevoMenija, false) /* hub opened from the menu / on return */ \
    X(CatFlags, bool, zoviLeaderBoard, false)      /* offer the leaderboard sign-in */            \
    X(CatFlags, bool, UsaoUMiniIgricu, false)      /* a mini-game was entered */                  \
    X(CatFlags, bool, PoceoDaIgraMiniIgricu, false) /* a mini-game was played */ \
    X(CatFlags, bool, rekaoDaNeCuje, false)        /* said this run that it cannot hear */

// The screen switcher's (kontrolaEkrana): set by a mini-game that leaves for the
// pet home, which then opens straight into the mini-games hub.
#define PURRLO_SWITCHER_FLAGS(X) X(SwitcherFlags, bool, izIgrica, false)

// The hub's (Komunikacija).
#define PURRLO_HUB_FLAGS(X)                                                            \
    X(HubFlags, bool, Chartboost, false)     /* a full-screen advert shows */          \
    X(HubFlags, bool, ImaNet, false)         /* the platform side reported a network */ \
    X(HubFlags, bool, snimaloSpreman, false) /* the gameplay-video service is ready */

// The main screen's (glavniEkran): a gameplay video is being recorded; and its saving
// notice's (NapomenaCuvanja): the kinds it has shown this run, a bit per kind.
#define PURRLO_MAIN_SCREEN_FLAGS(X)                                                  \
    X(MainScreenFlags, bool, DaLiSnimaKamkorde, false)                              \
    X(MainScreenFlags, int, rekaoZaCuvanje, 0) /* saving notices shown this run */

// The needs model's (KontrolaEnergija): the first-run tour is running.
#define PURRLO_NEEDS_FLAGS(X) X(NeedsFlags, bool, tutorijalUklj, false)

// Mini-game flags read outside their own game: MasterMind's start menu was passed
// once this run (the hub clears it), the jumper is dead or paused (the common HUD).
#define PURRLO_MINIGAME_FLAGS(X)                     \
    X(MiniGameFlags, bool, IzMastermind, false)      \
    X(MiniGameFlags, bool, Mrtav, false)

#define PURRLO_SHARED_FLAGS(X) \
    PURRLO_CAT_FLAGS(X)        \
    PURRLO_SWITCHER_FLAGS(X)   \
    PURRLO_HUB_FLAGS(X)        \
    PURRLO_MAIN_SCREEN_FLAGS(X) \
    PURRLO_NEEDS_FLAGS(X)      \
    PURRLO_MINIGAME_FLAGS(X)

namespace purrlo {

#define PURRLO_FLAG_FIELD(group, type, name, start) static inline type name = start;

struct CatFlags {
    PURRLO_CAT_FLAGS(PURRLO_FLAG_FIELD)
};
struct SwitcherFlags {
    PURRLO_SWITCHER_FLAGS(PURRLO_FLAG_FIELD)
};
struct HubFlags {
    PURRLO_HUB_FLAGS(PURRLO_FLAG_FIELD)
};
struct MainScreenFlags {
    PURRLO_MAIN_SCREEN_FLAGS(PURRLO_FLAG_FIELD)
    // The frame in which a Back press already closed a screen (see src/home/README.md);
    // a frame number, not a yes/no flag, so it is not in the printable list.
    static inline long nazadObradjen = -1;
};
struct NeedsFlags {
    PURRLO_NEEDS_FLAGS(PURRLO_FLAG_FIELD)
};
struct MiniGameFlags {
    PURRLO_MINIGAME_FLAGS(PURRLO_FLAG_FIELD)
};

#undef PURRLO_FLAG_FIELD

// Registers every flag of the lists by name (idempotent; also done at static init).
void RegisterSharedFlags();

}  // namespace purrlo
