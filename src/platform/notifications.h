#pragma once
// Reminders that the desktop shows after a delay, also when the game has closed by
// then. One reminder at a time: scheduling never replaces an earlier one by itself,
// the caller cancels first.
#include <memory>
#include <string>
#include <vector>

namespace purrlo {

class Log;

class NotificationScheduler {
public:
    virtual ~NotificationScheduler() = default;
    // `text`: the first line is the notification's title, the rest its body.
    virtual void Schedule(int secondsFromNow, const std::string& text) = 0;
    virtual void Cancel() = 0;
};

// A transient systemd user timer that runs notify-send: it outlives the game. Both
// programs are started without a shell. Where the desktop lacks either (no systemd
// user session, no notify-send), nothing is scheduled and the log says so once.
std::unique_ptr<NotificationScheduler> MakeUserTimerScheduler(Log& log);

// The command lines the timer scheduler runs; `unit` names the timer.
std::vector<std::string> ReminderTimerCommand(int secondsFromNow, const std::string& text, const std::string& unit);
std::vector<std::string> ReminderCancelCommand();
// The prefix of every reminder timer's name.
inline constexpr const char* kReminderUnitPrefix = "purrlo-reminder-";

}  // namespace purrlo
