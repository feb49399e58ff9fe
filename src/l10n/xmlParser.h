#pragma once
// The pet home's language loader: fills the 63 text objects of scene 1 from
// "Lokalizacija/" + the stored language, each at the scale its entry gives, and every
// text of the scene marked with its entry (kit::UnosJezika).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "l10n/jezici.h"
#include "platform/render.h"
#include "platform/script.h"

namespace purrlo {

class xmlParser : public ScriptOf<xmlParser> {
public:
    // Slot k shows entry brojkeZaTekstove[k]; which object is which slot is wired by
    // the pet-home scene. Slot, entry, English text (docs/texts.md has them whole):
    //    0 19 Kitchen                |  1 20 Bathroom               |  2 22 Bedroom
    //    3 23 Playroom               |  4 34 Dress Up               |  5 35 Piano
    //    6 24 Settings               |  7 25 Language               |  8 27 Keep on screen
    //    9 26 More Games             | 10 36 How to Play            | 11 29 Share & Contact
    //   12 31 Credits                | 13  0 Let's go to the kitche | 14  2 Yummy! Now let's take
    //   15  7 Try these!             | 16  3 Scrub me with the spon | 17 13 Food
    //   18  3 Scrub me with the spon | 19  4 Drag the food to my mo | 20  5 Sleep
    //   21 37 Play                   | 22  6 Turn off the lamp to p | 23  7 Try these!
    //   24 11 Mini-Games             | 25  9 Let's play a game!     | 26 10 Try the mini-games!
    //   27 12 Play the piano with me | 28  8 Feed me! Drag the food | 29 38 Try glasses and outfit
    //   30 14 Do you like playing wi | 31 16 Yes                    | 32 18 No
    //   33 17 Would you rate us?     | 34 39 Watch a video to get a | 35 40 Watch
    //   36 41 Thank you! You got a p | 37 42 OK                     | 38 43 Potions
    //   39 32 Stroke my belly and pl | 40 51 Kitty Waltz            | 41 52 Purring Song
    //   42 53 Happy Paws             | 43 54 Moonlight Meow         | 44 55 Snowflake Dance
    //   45 62 Songs                  | 46 56 Record                 | 47 57 My Videos
    //   48 30 Privacy Policy         | 49 58 Sign in                | 50  5 Sleep
    //   51 60 Sleepy Lullaby         | 52 61 Sign out               | 53 63 Like us
    //   54 64 Follow us              | 55 64 Follow us              | 56 66 Mail us
    //   57 65 Share                  | 58 67 Rate us                | 59 68 Made with love by the
    //   60 70 Thank you for playing! | 61 71 Close                  | 62 75 Music Room
    std::vector<Ref<TextRenderer>> Tekstovi;
    std::string ObicanFont = "latin";
    std::shared_ptr<Material> ObicanFontMaterijal;
    std::string taiFont = "thai";
    std::shared_ptr<Material> taiMaterijal;
    // Font family Arabic texts are drawn with (joined presentation forms).
    std::string arapskiFont = "arabic";
    // The file last loaded ("Lokalizacija/Engleski"); empty before the first load.
    std::string aset;

    static constexpr std::array<int, 63> brojkeZaTekstove{
        19, 20, 22, 23, 34, 35, 24, 25, 27,  //
        26, 36, 29, 31, 0,  2,  7,  3,  13,  //
        3,  4,  5,  37, 6,  7,  11, 9,  10,  //
        12, 8,  38, 14, 16, 18, 17, 39, 40,  //
        41, 42, 43, 32, 51, 52, 53, 54, 55,  //
        62, 56, 57, 30, 58, 5,  60, 61, 63,  //
        64, 64, 66, 65, 67, 68, 70, 71, 75};
    // Development keys: Z steps forward, X back through ImenaLok.
    std::array<std::string, 19> ImenaLok = ImenaLokRazvoja();
    int brojPom = 0;

    static void Messages(MessageTable& t);

    void OnEnable() override;
    void Update() override;

    // Reloads every text of the pet home from the stored language.
    void PromeniJezik();
    // The same, then logs "Izabran je jezik " + language.
    void PromeniJezikeSve();
    // Entry 59 (the video title) of the stored language's file: no fallback file, no
    // Arabic shaping; empty when it cannot be read.
    std::string VratiTekst();
    void PromeniFontZaTai();
    void VartiObicanFont();
    void SrediArapskiObicni();

private:
    void KorakRazvoja(int smer);
    bool zDole_ = false, xDole_ = false;  // key held in the previous frame
};

}  // namespace purrlo
