// Tic Tac Toe (scene 8) played headlessly: the start, results and statistics, the
// difficulty promotion and its marker, the bot's turns, the advert pacing, two
// players, the screens and leaving.
#include <gtest/gtest.h>

#include <climits>

#include "game/shared_flags.h"
#include "minigames/tictactoe/Teme.h"
#include "minigames/tictactoe/tictactoe_game.h"
#include "platform/camera.h"
#include "support/screen_box.h"

namespace purrlo::tictactoe {
namespace {

// Plays visits to the Tic Tac Toe scene through IksOksIgra and checks the board, the counters, the
// saved keys and the objects on screen. A test writes the saved values it needs before Open(),
// because the scene reads them as it starts. Boards are then set directly on the controller and
// the deciding move comes from a tap or from BotIgra(), so a random opening cannot spoil the
// outcome. The bot's answer takes half a second, and waiting 2.1 s brings a result to its end and
// the new board. Sounds and messages are counted from a trace position taken just beforehand.
float X(IksOksIgra& g, const std::string& ime) { return g.Obj(ime)->position().x; }

TEST(TicTacToe, StartCountsTheLaunchAndCreatesTheStatistics) {
    IksOksIgra g;
    g.Open();
    EXPECT_TRUE(g.game.TraceContains("msg brojacAchivement PovecajTicTac"));
    EXPECT_EQ(g.Int("brojTicTac"), 1);
    EXPECT_TRUE(CatFlags::UsaoUMiniIgricu);
    EXPECT_TRUE(g.Active("EkranIgra"));
    EXPECT_FALSE(g.Active("EkranStatistika"));
    EXPECT_TRUE(g.Active("Singleplayer"));
    EXPECT_FALSE(g.Active("Multiplayer"));
    // The empty suffix stands for the totals, the other four for the difficulties; their keys must
    // exist although nothing has been played yet.
    for (const char* suf : {"", "Easy", "Medium", "Hard", "Expert"})
        for (const auto& k : Kljucevi(suf)) EXPECT_TRUE(g.game.Store().HasKey(k)) << k;
    EXPECT_EQ(g.m().Tezina, kEasy);
    EXPECT_NEAR(X(g, "Obelezi"), X(g, "Easy"), 1e-4);
    EXPECT_NEAR(g.Obj("Obelezi")->localScale.x, 1.5f + 0.6f, 1e-4) << "button width + 0.6";
    EXPECT_LE(Broj(g.m().stanje, kO), 1) << "the bot may open, with one mark";
}

TEST(TicTacToe, StoredResultsAreReadAtTheStart) {
    IksOksIgra g;
    // A total, one difficulty's count and a two-player count, saved before Open() so that the
    // scene finds them.
    g.game.Store().SetInt("brojPobedaX", 7);
    g.game.Store().SetInt("brojPobedaOHard", 3);
    g.game.Store().SetInt("brojNeresenoMulti", 4);
    g.Open();
    EXPECT_EQ(g.m().statistika.ukupno.pobedaX, 7);
    // poTezini follows the order Easy, Medium, Hard, Expert, so Hard is at index 2.
    EXPECT_EQ(g.m().statistika.poTezini[2].pobedaO, 3);
    EXPECT_EQ(g.Text(g.Obj("Rezultat0")->FindChild("Broj")), "7");
    // brojNeresenoMulti was written by hand above; this sibling key must still be missing, so a
    // one-player start does not fill in the two-player keys.
    EXPECT_FALSE(g.game.Store().HasKey("brojPobedaXMulti")) << "two-player keys wait for that mode";
}

TEST(TicTacToe, ResultsCountPerDifficultyAndANinthMoveWinIsAWin) {
    IksOksIgra g;
    g.Open();
    size_t mark = g.game.TraceSize();
    // Eight cells are filled, so this move both fills the board and makes a line. The win has to
    // take precedence over the full board, or the game would count as a draw; brojNereseno staying
    // 0 below checks that.
    g.Igraj("XOXOXOOX.", 8);  // the ninth move completes 0-4-8
    EXPECT_TRUE(g.Active("Poruka"));
    EXPECT_TRUE(g.Active("PobedioText"));
    EXPECT_TRUE(g.Active("PorukaX"));
    EXPECT_FALSE(g.Active("PorukaY"));
    EXPECT_TRUE(g.Active("Linija6"));
    EXPECT_EQ(g.Count("sound Manager 1 play", mark), 1);
    EXPECT_EQ(g.Int("brojPobedaX"), 1);
    EXPECT_EQ(g.Int("brojPobedaXEasy"), 1);
    EXPECT_EQ(g.Int("brojNereseno"), 0);
    g.game.Run("tap @Polje8");  // taps during the result are not moves
    g.game.Wait(2.1f);
    EXPECT_FALSE(g.Active("Poruka"));
    EXPECT_FALSE(g.Active("Linija6"));
    EXPECT_TRUE(g.m().mozeDaIgra);
    // No X may be left on the new board, but an O may already be there, because the bot can open.
    EXPECT_LE(Broj(g.m().stanje, kX), 0);

    // Here cell 8 fills the board without making a line: the row 6-7-8 reads O X X, the column
    // 2-5-8 X O X and the diagonal 0-4-8 X O X.
    g.Nereseno();
    EXPECT_EQ(g.Int("brojNereseno"), 1);
    EXPECT_EQ(g.Int("brojNeresenoEasy"), 1);
    mark = g.game.TraceSize();
    g.m().stanje = Slika("XXOOXOXO.");
    g.m().brojPoteza = 8;
    // The same board as in Poraz(), but without its wait, so the result can be checked while it
    // still shows. O holds 2 and 5 and only cell 8 is free, so the bot must complete that column
    // at any difficulty.
    g.m().BotIgra();
    EXPECT_TRUE(g.Active("PorukaY"));
    EXPECT_EQ(g.Count("sound Manager 2 play", mark), 1);
    EXPECT_EQ(g.Int("brojPobedaO"), 1);
    EXPECT_EQ(g.Int("brojPobedaOEasy"), 1);
    EXPECT_EQ(g.Text(g.Obj("Rezultat1")->FindChild("Broj")), "1");
}

// A count at the largest int stays there after one more result, on the badge as well.
TEST(TicTacToe, CountsAtTheLargestIntStayThere) {
    const std::string najveci = std::to_string(INT_MAX);
    {
        IksOksIgra g;
        // brojNeresenoEasy is not in the list: it must still go from 0 to 1 while the total beside
        // it stays at the limit.
        for (const char* k : {"brojPobedaX", "brojPobedaO", "brojPobedaOEasy", "brojNereseno"})
            g.game.Store().SetInt(k, INT_MAX);
        g.Open();
        g.Poraz();  // the bot wins
        EXPECT_EQ(g.Int("brojPobedaO"), INT_MAX);
        EXPECT_EQ(g.Int("brojPobedaOEasy"), INT_MAX);
        EXPECT_EQ(g.Text(g.Obj("Rezultat1")->FindChild("Broj")), najveci);
        g.Nereseno();
        EXPECT_EQ(g.Int("brojNereseno"), INT_MAX);
        EXPECT_EQ(g.Int("brojNeresenoEasy"), 1);
    }
    {
        IksOksIgra g;
        // Both counts start at the limit: X's win would overflow the first, and the second must
        // not move at all.
        g.game.Store().SetInt("brojPobedaXMulti", INT_MAX);
        g.game.Store().SetInt("brojPobedaOMulti", INT_MAX);
        g.Open();
        g.game.Run("tap @2PL");
        g.game.Frames(1);
        g.m2().stanje = Slika("XOXOXOOX.");
        g.m2().brojPoteza = 8;
        // Who starts is drawn, so the turn is given to X by hand before the ninth move completes
        // 0-4-8.
        g.m2().Igrac1 = true;
        g.game.Run("tap @Polje8");
        EXPECT_EQ(g.Int("brojPobedaXMulti"), INT_MAX);
        EXPECT_EQ(g.Int("brojPobedaOMulti"), INT_MAX);
        EXPECT_EQ(g.Text(g.Obj("Rezultat0")->FindChild("Broj")), najveci);
    }
}

TEST(TicTacToe, FiveWinsPromoteAndTheMarkerFollows) {
    IksOksIgra g;
    g.Open();
    // Igraj() rewrites the whole board, so a bot opening between two wins does not matter. Four
    // wins leave the count one short of promotion.
    for (int i = 0; i < 4; ++i) g.Pobeda();
    g.Poraz();  // losses and draws in between do not reset the count
    g.Nereseno();
    EXPECT_EQ(g.m().Tezina, kEasy);
    // The fifth win on Easy. The count restarts at 0 with the new level, so the three wins below
    // read as 3 and not as 8.
    g.Pobeda();
    EXPECT_EQ(g.m().Tezina, kMedium);
    EXPECT_EQ(g.m().brojPobedaNaTezini, 0);
    EXPECT_NEAR(X(g, "Obelezi"), X(g, "Medium"), 1e-4);
    EXPECT_EQ(g.Int("brojPobedaXEasy"), 5);

    // Choosing by hand starts the count again; the selected difficulty is ignored.
    for (int i = 0; i < 3; ++i) g.Pobeda();
    EXPECT_EQ(g.Int("brojPobedaXMedium"), 3);
    size_t mark = g.game.TraceSize();
    // Medium is already selected, so this tap must keep the three counted wins and play no sound.
    g.game.Run("tap @Medium");
    EXPECT_EQ(g.m().brojPobedaNaTezini, 3);
    EXPECT_EQ(g.Count("sound Manager 5 play", mark), 0);
    g.game.Run("tap @Hard");
    EXPECT_EQ(g.m().Tezina, kHard);
    EXPECT_EQ(g.m().brojPobedaNaTezini, 0);
    // mark was taken before the tap on Medium, so the counts below span all three taps.
    g.game.Run("tap @Expert");
    EXPECT_EQ(g.Count("sound Manager 6 play", mark), 1) << "Expert plays the third sound, Hard none";
    EXPECT_EQ(g.Count("sound Manager 4 play", mark) + g.Count("sound Manager 5 play", mark), 0);
    // Six wins pass the count of five at which a lower level would move up.
    for (int i = 0; i < 6; ++i) g.Pobeda();
    EXPECT_EQ(g.m().Tezina, kExpert) << "no level above Expert";
}

TEST(TicTacToe, AfterTheBotWinsItOpensTheNextGame) {
    // The bot also opens by chance in about three games in ten, so a single seed could pass by
    // luck. Four in a row would do so in only 0.3 x 0.3 x 0.3 x 0.3, about 0.8% of cases.
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        IksOksIgra g(seed);
        g.Open();
        g.Poraz();
        EXPECT_EQ(Broj(g.m().stanje, kO), 1) << "seed " << seed;
        EXPECT_EQ(g.m().brojPoteza, 1);
        EXPECT_FALSE(g.m().BotPobedio);
    }
}

// Over many visits the bot opens about three games in ten, and X starts the first
// two-player game about half the time.
TEST(TicTacToe, WhoStartsIsDrawn) {
    int botPrvi = 0, xPrvi = 0;
    constexpr int kPuta = 24;
    // Fixed seeds keep the run repeatable. Each visit adds 0 or 1 to each sum; an O on the
    // untouched board means that the bot opened.
    for (uint64_t seed = 1; seed <= kPuta; ++seed) {
        IksOksIgra g(seed);
        g.Open();
        botPrvi += Broj(g.m().stanje, kO);
        g.game.Run("tap @2PL");
        g.game.Frames(1);
        xPrvi += g.m2().Igrac1;
    }
    // The expected sums are 24 x 0.3 = 7.2 and 24 x 0.5 = 12. The accepted ranges, 2 to 14 and 6
    // to 18, leave room for ordinary spread but rule out a start that is fixed or strongly
    // one-sided.
    EXPECT_GT(botPrvi, 1);
    EXPECT_LT(botPrvi, 15);
    EXPECT_GT(xPrvi, 5);
    EXPECT_LT(xPrvi, 19);
}

TEST(TicTacToe, TheBotAnswersHalfASecondLater) {
    IksOksIgra g;
    g.Open();
    // The bot may have opened during Open(), so the board and the move count are reset together;
    // otherwise cell 0 could be taken and the counts below one too high.
    g.m().stanje = PraznaTabla();
    g.m().brojPoteza = 0;
    g.game.Run("tap @Polje0");
    EXPECT_FALSE(g.m().mozeDaIgra);
    EXPECT_EQ(Broj(g.m().stanje, kO), 0);
    // Cell 1 is free, so it is the lock and not an occupied cell that must refuse this tap.
    g.game.Run("tap @Polje1");
    EXPECT_EQ(Broj(g.m().stanje, kX), 1) << "no move while the bot thinks";
    g.game.Wait(0.5f);
    EXPECT_EQ(Broj(g.m().stanje, kO), 1);
    EXPECT_TRUE(g.m().mozeDaIgra);
    EXPECT_EQ(g.m().brojPoteza, 2);
}

TEST(TicTacToe, AnAdvertAfterEverySecondGame) {
    IksOksIgra g;
    g.Open();
    std::vector<int> posle;
    // Wins and draws alternate, so the pacing has to count finished games whatever their result.
    // The helpers wait for the new board before the messages are counted, and a fresh mark for
    // each game ties an advert to the game it follows: the second and the fourth.
    for (int i = 0; i < 5; ++i) {
        size_t mark = g.game.TraceSize();
        if (i % 2) g.Nereseno();
        else g.Pobeda();
        posle.push_back(g.Count("msg Komunikacija Reklame \"KrajMiniIgrice\"", mark));
    }
    EXPECT_EQ(posle, (std::vector<int>{0, 1, 0, 1, 0}));
}

TEST(TicTacToe, ADifficultyTapWhileTheBotOrAResultIsPendingIsIgnored) {
    IksOksIgra g;
    g.Open();
    g.m().stanje = PraznaTabla();
    g.m().brojPoteza = 0;
    g.game.Run("tap @Polje4");
    // This tap falls into the bot's half second and must neither change the level nor drop the
    // waiting move.
    g.game.Run("tap @Hard");
    EXPECT_EQ(g.m().Tezina, kEasy);
    g.game.Wait(0.5f);
    EXPECT_EQ(Broj(g.m().stanje, kO), 1) << "the bot's move still came";
    g.Igraj("XX.OO....", 2);
    g.game.Run("tap @Hard");
    EXPECT_EQ(g.m().Tezina, kEasy);
    g.game.Wait(2.1f);
    EXPECT_EQ(g.Int("brojPobedaX"), 1);
    // The same tap works once the new board is up, so it was refused for its timing alone.
    g.game.Run("tap @Hard");
    EXPECT_EQ(g.m().Tezina, kHard);
}

TEST(TicTacToe, LeavingForStatisticsMidTurnNeverLocksTheBoard) {
    IksOksIgra g;
    g.Open();
    g.m().stanje = PraznaTabla();
    g.m().brojPoteza = 0;
    // Both taps run in one script, so the statistics open before the bot's half second is over.
    g.game.Run("tap @Polje4\ntap @Stats");
    EXPECT_TRUE(g.Active("EkranStatistika"));
    // Longer than the bot's delay, and spent on the other screen. The 0.6 s after the return cover
    // a full delay again, so the check holds whether the delay resumes or starts over; exactly one
    // O rules out both a lost and a doubled move.
    g.game.Wait(1);
    g.game.Run("tap @CloseStats");
    g.game.Wait(0.6f);
    EXPECT_EQ(Broj(g.m().stanje, kO), 1);
    EXPECT_TRUE(g.m().mozeDaIgra);

    // And with a result pending: it is finished on return, counted once.
    g.Igraj("XX.OO....", 2);
    g.game.Run("tap @Themes");
    // Three seconds outlast the result's wait, so it is overdue on return and gets just two frames
    // to finish.
    g.game.Wait(3);
    g.game.Run("key back");
    EXPECT_TRUE(g.Active("EkranIgra"));
    g.game.Frames(2);
    EXPECT_FALSE(g.Active("Poruka"));
    EXPECT_TRUE(g.m().mozeDaIgra);
    EXPECT_EQ(g.Int("brojPobedaX"), 1);
    EXPECT_EQ(g.game.engine().currentScene(), 8) << "the Back key that closed themes did not also leave";
}

TEST(TicTacToe, StatisticsScreenShowsAndResetsWithTheRunningCounters) {
    IksOksIgra g;
    g.Open();
    g.Pobeda();
    g.Pobeda();
    // Written into the store after the scene has started, so the 6 shown below cannot be a value
    // kept from the start.
    g.game.Store().SetInt("brojPobedaOMulti", 6);
    g.game.Run("tap @Stats");
    EXPECT_EQ(g.Text(g.Obj("Total")->FindChild("Broj0")), "2");
    EXPECT_EQ(g.Text(g.Obj("RedEasy")->FindChild("Broj0")), "2");
    EXPECT_EQ(g.Text(g.Obj("RedDvaIgraca")->FindChild("Broj1")), "6");
    g.game.Run("tap @DugmeReset1Play");
    EXPECT_EQ(g.Text(g.Obj("Total")->FindChild("Broj0")), "0");
    EXPECT_EQ(g.Int("brojPobedaX"), 0);
    EXPECT_EQ(g.Int("brojPobedaOMulti"), 6) << "the two-player results stay";
    g.game.Run("tap @DugmeReset2Play");
    EXPECT_EQ(g.Int("brojPobedaOMulti"), 0);
    g.game.Run("tap @CloseStats");
    // The controller holds running counts of its own: had the reset cleared only the store, this
    // win would save 2 + 1 = 3.
    g.Pobeda();
    EXPECT_EQ(g.Int("brojPobedaX"), 1) << "the old counts are not stored back";
    EXPECT_EQ(g.Int("brojPobedaXEasy"), 1);
}

TEST(TicTacToe, TwoPlayersTakeTurnsAndTheLoserOfTheLastMoveDoesNotStart) {
    IksOksIgra g;
    g.Open();
    g.game.Run("tap @2PL");
    g.game.Frames(1);
    EXPECT_TRUE(g.Active("Multiplayer"));
    EXPECT_FALSE(g.Active("Singleplayer"));
    EXPECT_TRUE(g.Active("GornjiMulti"));
    EXPECT_FALSE(g.Active("GornjiSingle"));
    // No move has been made, so the player to move is still the one who started. Nine empty cells
    // below also show that no bot opens in this mode.
    EXPECT_EQ(g.m2().PrviIgrac, g.m2().Igrac1);
    EXPECT_EQ(g.Active("TurnZnakX"), g.m2().Igrac1) << "the marker shows who starts";
    EXPECT_NE(g.Active("TurnZnakX"), g.Active("TurnZnakY"));
    EXPECT_EQ(Broj(g.m2().stanje, kPrazno), 9);

    // X wins with the ninth move; O starts the next game.
    g.m2().stanje = Slika("XOXOXOOX.");
    g.m2().brojPoteza = 8;
    // The draw may have given the turn to either side, so X gets it by hand.
    g.m2().Igrac1 = true;
    size_t mark = g.game.TraceSize();
    g.game.Run("tap @Polje8");
    EXPECT_EQ(g.Int("brojPobedaXMulti"), 1);
    EXPECT_TRUE(g.Active("PorukaX"));
    g.game.Run("tap @Polje8\ntap @Polje0");  // ignored during the result
    EXPECT_EQ(g.Int("brojPobedaXMulti"), 1);
    EXPECT_EQ(g.Count("sound Manager2P 0 play", mark), 1);
    g.game.Wait(2.1f);
    EXPECT_FALSE(g.m2().Igrac1);
    EXPECT_TRUE(g.Active("TurnZnakY"));
    EXPECT_FALSE(g.Active("TurnZnakX"));
    g.game.Run("tap @Polje4");
    EXPECT_EQ(g.m2().stanje[4], kO);
    EXPECT_TRUE(g.Active("TurnZnakX"));

    // O holds 0 and 1, so cell 2 completes the top row. brojPoteza keeps its value from the move
    // before; the expected win rests on the marks.
    g.m2().stanje = Slika("OO..X.X..");
    g.m2().Igrac1 = false;
    g.game.Run("tap @Polje2");
    EXPECT_EQ(g.Int("brojPobedaOMulti"), 1);
    EXPECT_TRUE(g.Active("PorukaY"));
}

TEST(TicTacToe, BackToOnePlayerRestartsOnEasy) {
    IksOksIgra g;
    g.Open();
    // Away from Easy first, so that Easy at the end can only come from the restart.
    g.game.Run("tap @Expert");
    g.game.Run("tap @2PL");
    g.game.Frames(1);
    g.game.Run("tap @1PL");
    g.game.Frames(1);
    EXPECT_TRUE(g.Active("Singleplayer"));
    EXPECT_TRUE(g.Active("GornjiSingle"));
    EXPECT_FALSE(g.Active("Multiplayer"));
    EXPECT_EQ(g.m().Tezina, kEasy);
    EXPECT_NEAR(X(g, "Obelezi"), X(g, "Easy"), 1e-4);
}

TEST(TicTacToe, ThemesChangeTheBoardAndAreKept) {
    IksOksIgra g;
    g.Open();
    // Looks the object up afresh on each call, so it reads the newly loaded scene after every
    // Open() below.
    auto sprite = [&](const std::string& ime) { return g.Obj(ime)->Get<SpriteRenderer>()->sprite->path; };
    EXPECT_NE(sprite("Tabla").find("board_home"), std::string::npos);
    g.game.Run("tap @Themes\ntap @Tema2");
    EXPECT_EQ(g.Int(kKljucTeme), 2);
    g.game.Run("tap @CloseThemes");
    EXPECT_TRUE(g.Active("EkranIgra"));
    EXPECT_NE(sprite("Tabla").find("board_night"), std::string::npos);
    // The marks in the cells and the picture in the result must follow the theme as well as the
    // board.
    EXPECT_NE(g.Obj("Polje3")->FindChild("X")->Get<SpriteRenderer>()->sprite->path.find("x_star"), std::string::npos);
    EXPECT_NE(g.Obj("PorukaY")->Get<SpriteRenderer>()->sprite->path.find("o_moon"), std::string::npos);
    g.Open();  // a new visit keeps the choice
    EXPECT_NE(sprite("Tabla").find("board_night"), std::string::npos);
    // The store lives as long as the HeadlessGame and not just as long as the scene, so the next
    // Open() reads this 99.
    g.game.Store().SetInt(kKljucTeme, 99);  // a damaged value falls back to the first
    g.Open();
    EXPECT_NE(sprite("Tabla").find("board_home"), std::string::npos);
}

TEST(TicTacToe, ExitAndTheBackKeyLeaveForTheHub) {
    {
        IksOksIgra g;
        g.Open();
        g.game.Run("tap @ExitDugme");
        g.game.Frames(1);
        EXPECT_TRUE(g.game.TraceContains("msg Komunikacija FlurryDogadjaj \"Kraj IksOks\""));
        EXPECT_FALSE(g.game.TraceContains("LogujFlurryDogadjaj"));
        EXPECT_EQ(g.game.engine().currentScene(), 1);
    }
    {
        IksOksIgra g;
        g.Open();
        g.game.Run("tap @Stats\nkey back");
        EXPECT_EQ(g.game.engine().currentScene(), 8) << "Back on statistics returns to the game";
        EXPECT_TRUE(g.Active("EkranIgra"));
        // A frame passes between the two presses, so the second is not taken for the one that
        // closed the statistics.
        g.game.Frames(1);
        g.game.Run("key back");
        g.game.Frames(2);
        EXPECT_EQ(g.game.engine().currentScene(), 1);
        EXPECT_NE(g.game.Find("IksOks"), nullptr) << "the pet home opens into the mini-games hub";
    }
}

TEST(TicTacToe, TheScreensSpeakThePlayersLanguage) {
    struct Slucaj {
        const char* jezik;
        const char* font;
        const char* lako;  // empty: not checked (shaped or Thai text)
    };
    const Slucaj slucajevi[] = {{"Nemacki", "latin", "Leicht"}, {"Arapski", "arabic", ""}, {"Tajlandski", "thai", ""}};
    for (const auto& c : slucajevi) {
        IksOksIgra g;
        g.game.Store().SetString("jezik", c.jezik);
        g.Open();
        auto* easy = g.Obj("Easy")->FindChild("Tekst")->Get<TextRenderer>();
        auto* red = g.Obj("RedEasy")->FindChild("Naziv")->Get<TextRenderer>();
        EXPECT_EQ(easy->font, c.font) << c.jezik;
        EXPECT_EQ(red->text, easy->text) << "the statistics use the same words";
        // A fallback to English would also give both labels the same text, so the check above is
        // not enough by itself.
        EXPECT_NE(easy->text, "Easy") << c.jezik;
        if (*c.lako) { EXPECT_EQ(easy->text, c.lako); }
        EXPECT_EQ(g.Text(g.Obj("2PL")->FindChild("Tekst")), g.Text(g.Obj("RedDvaIgraca")->FindChild("Naziv")));
    }
}

// Each of the eight strike-through lines, rows, columns and diagonals, ends within the
// board art's grid lines (drawn from 70 to 530 of its 600 units).
TEST(TicTacToe, WinLinesStayWithinTheGrid) {
    IksOksIgra g;
    g.Open();
    GameObject& tabla = *g.Obj("Tabla");
    // Half of 530 - 70 is 230, measured from the board's centre: a board 6 units wide gives 6 x
    // 230 / 600 = 2.3.
    const float grid = tabla.Get<SpriteRenderer>()->worldSize().x * 230 / 600;  // half, board units
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        GameObject& crta = *g.Obj("Linija" + std::to_string(k))->FindChild("Crta");
        const float pola = crta.Get<SpriteRenderer>()->worldSize().x / 2;
        // Both ends of the stroke are carried from its own space to the world and then into the
        // board's, which takes in the line's rotation and placing. x and y are checked separately,
        // because a diagonal must stay within the square in both directions.
        for (float s : {-pola, pola}) {
            const Vec3 kraj = tabla.InverseTransformPoint(crta.TransformPoint({s, 0, 0}));
            EXPECT_LE(std::abs(kraj.x), grid + 1e-3f) << kraj.x << " " << kraj.y;
            EXPECT_LE(std::abs(kraj.y), grid + 1e-3f) << kraj.x << " " << kraj.y;
        }
    }
}

// The statistics and themes panels, upright and wide: the title icon and the close
// button keep inside the dashed border, clear of the statistics' column heads.
TEST(TicTacToe, PanelTitlesAndCloseButtonsKeepInsideTheDashedBorder) {
    struct Ekran { int w, h; };
    struct Panel { const char* ime; const char* dugme; const char* zatvori; };
    for (const Ekran e : {Ekran{720, 1280}, Ekran{1280, 720}})
        for (const Panel p : {Panel{"EkranStatistika", "Stats", "CloseStats"}, Panel{"EkranTeme", "Themes", "CloseThemes"}}) {
            SCOPED_TRACE(std::string(p.ime) + " " + std::to_string(e.w) + "x" + std::to_string(e.h));
            IksOksIgra g(1, e.w, e.h);
            g.Open();
            g.game.Run(std::string("tap @") + p.dugme + "\nwait 0.5");
            ASSERT_TRUE(g.Active(p.ime));
            const Camera& cam = *g.game.engine().mainCamera();
            GameObject& ekran = *g.Obj(p.ime);
            const testing::ScreenBox unutra = testing::InsideCard(testing::BoxOf(cam, *ekran.FindChild("Panel")), 560, 940);
            const testing::ScreenBox naslov = testing::BoxOf(cam, *ekran.FindChild("Naslov"));
            const testing::ScreenBox zatvori = testing::BoxOf(cam, *ekran.FindChild(p.zatvori));
            EXPECT_TRUE(naslov.Inside(unutra)) << naslov << " in " << unutra;
            EXPECT_TRUE(zatvori.Inside(unutra)) << zatvori << " in " << unutra;
            // A panel without a Statistika child is checked against the border only. rfind from
            // position 0 matches just the names that begin with Glava.
            if (GameObject* tabela = ekran.FindChild("Statistika"))
                for (auto& c : tabela->children())
                    if (c->name.rfind("Glava", 0) == 0) {
                        EXPECT_FALSE(naslov.Overlaps(testing::BoxOf(cam, *c))) << c->name;
                        EXPECT_FALSE(zatvori.Overlaps(testing::BoxOf(cam, *c))) << c->name;
                    }
        }
}

// The difficulty words, the longest Thai and German ones too, keep a rim of their pill
// free on both sides (at most 3/4 of the pill's width).
TEST(TicTacToe, DifficultyWordsLeaveTheirPillsRimFree) {
    for (const char* jezik : {"Tajlandski", "Nemacki", "Engleski"}) {
        SCOPED_TRACE(jezik);
        IksOksIgra g;
        g.game.Store().SetString("jezik", jezik);
        g.Open();
        const Camera& cam = *g.game.engine().mainCamera();
        for (const char* pilula : {"Easy", "Medium", "Hard", "Expert"}) {
            GameObject& p = *g.Obj(pilula);
            const testing::ScreenBox okvir = testing::BoxOf(cam, p);
            const testing::ScreenBox tekst = testing::TextBoxOf(cam, *p.FindChild("Tekst"));
            // Shrunk() takes an eighth off the left and the right: a pill 160 wide keeps 20 free
            // on each side and leaves 120 for the word. The height is not reduced.
            EXPECT_TRUE(tekst.Inside(okvir.Shrunk(okvir.w() / 8, 0))) << pilula << " " << tekst << " in " << okvir;
        }
    }
}

}  // namespace
}  // namespace purrlo::tictactoe
