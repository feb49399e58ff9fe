// The reminder left when the player leaves: which need picks it, its delay (with the
// night shift of 12 hours), its text, and the switch that turns reminders off.
#include "care/podsetnik.h"
#include "home/pet_home.h"
#include "l10n/jezici.h"
#include "platform/random.h"
#include "platform/trace.h"
#include "shell/podesavanja.h"

namespace purrlo::testing {
namespace {

// Asleep is settled first, then food, cleanliness and sleep in that order, and boredom is what
// remains when all three stand above 10. A level of exactly 10 ends the choice with no reminder,
// even when a later need is lower: food 10 with cleanliness 4 and sleep 3 gives none.
TEST(Reminders, TheMostPressingNeedPicksDelayAndText) {
    struct Case {
        const char* what;
        NivoiZaPodsetnik n;
        int hour;
        int seconds;         // -1: no reminder
        std::vector<int> entries;  // the texts it may carry
    };
    // The delay is the time a level takes to run out at the catch-up rates, mostly plus one
    // second: food 5 x 120 s + 1 = 601, cleanliness 4 x 300 s + 1 = 1201, boredom 50 x 240 s + 1 =
    // 12001, but sleep 3 x 300 s = 900. Asleep at 40, the 60 missing points take 30 s each, and 30
    // more make 1830. For the night shift, 19201 s is 5 h 20 min: from 15:00 it rings at 20:20 and
    // stays, from 16:00 at 21:20 and moves by 43200 s.
    const Case cases[] = {
        {"hungry", {80, 80, 5, 80, false}, 9, 601, {4, 8}},
        {"starving at 0", {80, 80, 0, 80, false}, 9, 1, {4, 8}},
        {"dirty", {80, 80, 50, 4, false}, 9, 1201, {9}},
        {"sleepy", {3, 80, 50, 50, false}, 9, 900, {6}},
        {"bored", {50, 50, 50, 50, false}, 9, 12001, {0, 1, 2}},
        {"asleep wakes up full", {40, 80, 5, 5, true}, 9, 1830, {5}},
        {"food first of all", {3, 80, 5, 4, false}, 9, 601, {4, 8}},
        {"food exactly 10", {3, 80, 10, 4, false}, 9, -1, {}},
        {"cleanliness exactly 10", {3, 80, 50, 10, false}, 9, -1, {}},
        {"sleep exactly 10", {10, 80, 50, 50, false}, 9, -1, {}},
        {"rings at 14:00: no shift", {80, 80, 80, 80, false}, 9, 19201, {0, 1, 2}},
        {"would ring at 23:00", {80, 80, 80, 80, false}, 18, 19201 + 43200, {0, 1, 2}},
        {"would ring at 6:00", {80, 80, 5, 80, false}, 6, 601 + 43200, {4, 8}},
        {"20:xx is still day", {80, 80, 80, 80, false}, 15, 19201, {0, 1, 2}},
        {"21:xx is night", {80, 80, 80, 80, false}, 16, 19201 + 43200, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Where several texts fit, the generator picks one, so a few seeds are tried; the delay
        // must be the same for each of them.
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            Random r(seed);
            auto p = IzaberiPodsetnik(c.n, c.hour, r);
            if (c.seconds < 0) {
                EXPECT_FALSE(p.has_value());
                // An empty result has no fields to read, so the checks below are skipped.
                continue;
            }
            ASSERT_TRUE(p.has_value());
            EXPECT_EQ(p->sekunde, c.seconds);
            EXPECT_NE(std::find(c.entries.begin(), c.entries.end(), p->unos), c.entries.end()) << p->unos;
        }
    }
}

// Expected wording comes from the text table itself, so rewording an entry does not break these
// tests.
std::string English(int entry) { return TekstUnosa(kGrupaNotifikacije, kEngleski, entry, false).value_or("?"); }

TEST(Reminders, PauseAndTheBackKeyQuitCancelTheOldOneAndScheduleTheNew) {
    for (const char* leave : {"app pause", "key back"}) {
        SCOPED_TRACE(leave);
        PetHome h;
        h.Open({.sleep = 80, .play = 80, .dress = 80, .food = 80, .clean = 4});
        // Opening the pet home cancels a reminder too, so the trace is emptied to leave only what
        // the leaving does.
        h.game.ClearTrace();
        h.Run(leave);
        auto ev = h.game.Events();
        auto cancel = std::find(ev.begin(), ev.end(), "service hooks CancelNotification");
        // Cleanliness 4 has a single possible text, entry 9, so the whole line can be compared;
        // entry 7 follows it after a line break. 1201 carries no night shift, so the home's clock
        // must stand at a daytime hour.
        std::string line = "service hooks ScheduleNotification 1201 " + QuoteForTrace(English(9) + "\n" + English(7));
        auto schedule = std::find(ev.begin(), ev.end(), line);
        ASSERT_NE(cancel, ev.end());
        // Both must be found before they are compared: a missing schedule would be end(), and any
        // cancel comes before that.
        ASSERT_NE(schedule, ev.end()) << line;
        EXPECT_LT(cancel, schedule);
    }
}

// Back in the game, the reminder left on leaving is taken back, so it never pops up
// while the player is playing: when the app resumes, and when the pet home starts.
TEST(Reminders, ComingBackCancelsTheReminderLeftOnLeaving) {
    PetHome h;
    h.Open({.sleep = 80, .play = 80, .dress = 80, .food = 80, .clean = 4});
    h.Run("app pause");
    // The pause cancels as well, and its event would satisfy the check meant for the resume.
    h.game.ClearTrace();
    h.Run("app resume");
    auto ev = h.game.Events();
    EXPECT_NE(std::find(ev.begin(), ev.end(), "service hooks CancelNotification"), ev.end());

    h.game.Restart();
    h.game.ClearTrace();
    h.game.Load(1);
    h.game.Frames(1);
    // ev is a copy of the earlier events, so it has to be fetched again.
    ev = h.game.Events();
    EXPECT_NE(std::find(ev.begin(), ev.end(), "service hooks CancelNotification"), ev.end());
}

TEST(Reminders, ClosingTheWindowLeavesOneUnlessAPauseOrBackAlreadyDid) {
    struct Case { const char* before; int schedules; } cases[] = {{"", 1}, {"app pause", 1}, {"key back", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        PetHome h;
        h.Open({.sleep = 80, .play = 80, .dress = 80, .food = 5, .clean = 80});
        h.game.ClearTrace();
        // An empty string stands for closing the window with nothing before it.
        if (*c.before) h.Run(c.before);
        h.game.engine().ApplicationQuit();
        auto ev = h.game.Events();
        // Only the start of the line is matched, since food 5 may carry either of two texts; the
        // count covers the earlier leave and the quit together.
        long n = std::count_if(ev.begin(), ev.end(),
                               [](const std::string& l) { return l.rfind("service hooks ScheduleNotification 601 ", 0) == 0; });
        EXPECT_EQ(n, c.schedules);
    }
}

// A stored language the game does not know, or a damaged value, never costs the
// reminder: it goes out in English, and the stored value is left as it was.
TEST(Reminders, AnUnknownOrDamagedLanguageStillSendsTheReminderInEnglish) {
    const std::string english = "service hooks ScheduleNotification 1201 " + QuoteForTrace(English(9) + "\n" + English(7));
    // "nemacki" shows that case matters, as "Nemacki" is a known language. The explicit length 8
    // keeps the zero byte and what follows it, where a plain literal would end at "Nem".
    const std::string kLanguages[] = {"Klingonski", "", "../Lokalizacija/Engleski", "Nemacki.xml", "nemacki",
                                      std::string("Nem\0acki", 8), "\xff\xfe\x80 broken", std::string(5000, 'x')};
    for (const std::string& jezik : kLanguages) {
        SCOPED_TRACE(QuoteForTrace(jezik.substr(0, 40)));
        PetHome h;
        h.Open({.sleep = 80, .play = 80, .dress = 80, .food = 80, .clean = 4});
        h.game.Store().SetString("jezik", jezik);
        h.game.ClearTrace();
        h.Run("app pause");
        auto ev = h.game.Events();
        EXPECT_NE(std::find(ev.begin(), ev.end(), english), ev.end());
        EXPECT_EQ(h.game.Store().GetString("jezik"), jezik);
    }
}

TEST(Reminders, TheTextFollowsTheLanguageAndTheSwitchTurnsThemOff) {
    PetHome h;
    h.Open({.sleep = 80, .play = 80, .dress = 80, .food = 80, .clean = 4}, "ne", 0, {{"jezik", "Nemacki"}});
    h.Run("app pause");
    std::string de = TekstUnosa(kGrupaNotifikacije, "Nemacki", 9, false).value_or("?");
    EXPECT_TRUE(h.game.TraceContains(QuoteForTrace(de + "\n" + TekstUnosa(kGrupaNotifikacije, "Nemacki", 7, false).value_or("?"))));

    PostaviPodsetnike(h.game.Store(), false);
    h.game.ClearTrace();
    // The resume takes back the reminder from the first pause and makes the second pause a new
    // leave; without it, a missing schedule could just mean that one had already been left.
    h.Run("app resume\nframes 2\napp pause");
    EXPECT_TRUE(h.game.TraceContains("service hooks CancelNotification"));
    EXPECT_FALSE(h.game.TraceContains("ScheduleNotification"));
}

}  // namespace
}  // namespace purrlo::testing
