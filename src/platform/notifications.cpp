/*
 * Turns a reminder into a transient systemd user timer that runs notify-send, and stops such
 * timers again. Scheduling passes a remembered check of the desktop, waits on cancels still
 * running, cleans the text, builds a unit name and spawns the argument vector; cancelling spawns
 * one systemctl stop with a name pattern. Started processes are kept in two groups, and their exit
 * codes are picked up by later calls or the destructor. Failures go to the log and are not
 * reported to the caller.
 */
#include "platform/notifications.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "platform/log.h"
#include "platform/spawn.h"
#include "platform/utf8_safe.h"

namespace purrlo {

namespace {

// systemd substitutes $VARIABLES in a unit's command line (and systemd-run has no
// way to turn that off on Debian 12), so those signs are swapped for look-alikes;
// control characters other than the line break are dropped.
std::string SafeForUnit(const std::string& text) {
    std::string out;
    // Unsigned matters here: UTF-8 bytes from 0x80 up would be negative in a signed char, fail the
    // 0x20 test and be dropped.
    for (unsigned char c : text) {
        if (c == '$') out += "\xEF\xBC\x84";       // FULLWIDTH DOLLAR SIGN
        else if (c == '%') out += "\xEF\xBC\x85";  // FULLWIDTH PERCENT SIGN
        else if (c == '\n' || c >= 0x20) out += static_cast<char>(c);
    }
    // Cut after the swaps, since one sign grows from one byte to three: 400 dollar signs make 1200
    // bytes.
    out.resize(Utf8CutLength(out, 1000));
    return out;
}

// Tries each non-empty PATH entry in turn. For "/usr/bin:/bin" (13 characters) start goes 0, 9,
// 14, and 14 ends the loop after the last entry.
bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string p = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= p.size()) {
        size_t end = p.find(':', start);
        if (end == std::string::npos) end = p.size();
        std::string dir = p.substr(start, end - start);
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

class UserTimerScheduler : public NotificationScheduler {
public:
    explicit UserTimerScheduler(Log& log) : log_(log) {}
    ~UserTimerScheduler() override { CheckEnded(children_.WaitAll(2.0)); }

    void Schedule(int seconds, const std::string& text) override {
        if (!Available()) return;
        // A cancel still running could otherwise stop the new timer as well.
        CheckEnded(cancels_.WaitAll(2.0));
        CheckEnded(children_.Reap());
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        // The counter separates two reminders made in the same second, the process id two running
        // games. The shared prefix is what the cancel pattern matches.
        std::string unit = std::string(kReminderUnitPrefix) +
                           std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count()) + "-" +
                           std::to_string(getpid()) + "-" + std::to_string(++count_);
        // A delay of zero or less becomes one second, so -5 gives "--on-active=1s".
        Start(ReminderTimerCommand(std::max(1, seconds), SafeForUnit(text), unit), children_);
    }

    void Cancel() override {
        if (!Available()) return;
        CheckEnded(cancels_.Reap());
        Start(ReminderCancelCommand(), cancels_);
    }

private:
    // The first answer is kept for this scheduler's life, a refusal too, so its reason is logged
    // once and programs installed later go unnoticed.
    bool Available() {
        if (checked_) return available_;
        checked_ = true;
        if (!OnPath("systemd-run") || !OnPath("systemctl")) {
            log_.Write("reminders: no systemd on this desktop, so none are scheduled");
        } else if (!OnPath("notify-send")) {
            log_.Write("reminders: notify-send is not installed, so none are scheduled");
        } else if (!std::getenv("XDG_RUNTIME_DIR")) {
            log_.Write("reminders: no user session (XDG_RUNTIME_DIR), so none are scheduled");
        } else {
            available_ = true;
        }
        return available_;
    }

    void Start(const std::vector<std::string>& argv, Children& into) {
        Spawned s = SpawnProgram(argv);
        if (!s.started()) {
            log_.Once("reminder-spawn", "reminders: " + argv[0] + " did not start (" + std::to_string(s.error) + ")");
            return;
        }
        into.Add(s.pid);
    }

    void CheckEnded(const std::vector<int>& codes) {
        for (int c : codes)
            if (c != 0)
                log_.Once("reminder-exit", "reminders: the desktop refused to schedule one (exit status " +
                                               std::to_string(c) + "); later ones may fail the same way");
    }

    // Must outlive the scheduler, whose destructor may still log an exit status.
    Log& log_;
    bool checked_ = false, available_ = false;
    int count_ = 0;
    // Kept apart so that Schedule can wait for cancels without also waiting for earlier timer
    // starts.
    Children children_, cancels_;
};

}  // namespace

std::vector<std::string> ReminderTimerCommand(int seconds, const std::string& text, const std::string& unit) {
    // The first line that says something is the title (a text may begin with a line
    // break), the rest the body.
    const size_t from = std::min(text.find_first_not_of(" \n"), text.size());
    // "\nHi\nFeed me" gives the title "Hi" and the body "Feed me"; a text of only blanks and
    // breaks gives an empty title.
    std::string title = text.substr(from), body;
    if (size_t nl = title.find('\n'); nl != std::string::npos) {
        body = title.substr(nl + 1);
        title.resize(nl);
    }
    // The first "--" ends the options of systemd-run, the second those of notify-send, so a title
    // starting with a dash stays a title.
    std::vector<std::string> argv{"systemd-run",
                                  "--user",
                                  "--quiet",
                                  "--collect",
                                  "--unit=" + unit,
                                  "--on-active=" + std::to_string(seconds) + "s",
                                  "--timer-property=AccuracySec=1s",
                                  "--timer-property=RemainAfterElapse=no",
                                  "--",
                                  "notify-send",
                                  "--app-name=Purrlo",
                                  "--",
                                  title};
    if (!body.empty()) argv.push_back(body);
    return argv;
}

// systemctl expands the pattern itself, so no shell is needed. It also matches timers left by
// earlier runs.
std::vector<std::string> ReminderCancelCommand() {
    return {"systemctl", "--user", "--quiet", "stop", std::string(kReminderUnitPrefix) + "*.timer"};
}

std::unique_ptr<NotificationScheduler> MakeUserTimerScheduler(Log& log) {
    return std::make_unique<UserTimerScheduler>(log);
}

}  // namespace purrlo
