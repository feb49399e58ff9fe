#pragma once
// Outside services, each a small interface of ours. Every call shows in the trace as
// "service NAME CALL [ARGS]". Desktop implementations do something real where the
// desktop has it (a link opens in the browser) and otherwise do nothing and say so in
// the log; none reports a success that did not happen.
#include <functional>
#include <memory>
#include <string>

namespace purrlo {

class Trace;
class Log;

// Adverts. The desktop build has no advert network: nothing shows and no rewarded
// video is available. Headless runs may use the simulated service (--ads simulated).
// What a full-screen advert reports while it runs, in this order.
enum class AdvertEvent { Shown, SoundOff, Watched, SoundOn, Closed };

class AdvertService {
public:
    virtual ~AdvertService() = default;
    virtual void ShowNative() = 0;
    virtual void ShowPrivacyDialog() = 0;
    virtual bool RewardedVideoAvailable() const = 0;
    // Shows a rewarded video; `watched` runs when it was watched to the end.
    virtual void ShowRewardedVideo(std::function<void()> watched) = 0;
    virtual void Update(float /*unscaledDt*/) {}
    // Advert events (the game's hub turns them into its own messages); unset: dropped.
    std::function<void(AdvertEvent)> onEvent;
};

// Gameplay-video recording and sharing.
class VideoRecordingService {
public:
    virtual ~VideoRecordingService() = default;
    virtual bool IsSupported() const = 0;
    virtual bool IsRecordingSupported() const = 0;
    // True once recording really started (the file is open and its encoders run);
    // false, said once in the log, when it cannot.
    virtual bool StartRecording() = 0;
    virtual void StopRecording() = 0;
    virtual bool IsRecording() const = 0;
    virtual void SetMetadata(const std::string& key, const std::string& value) = 0;
    virtual void ShowShareDialog() = 0;
    virtual void ShowRecordedVideos() = 0;
    // Readiness event (enabled); handlers registered by the hub.
    std::function<void(bool)> onReady;
    virtual void Update(float /*unscaledDt*/) {}
};

// Platform hooks the hub offers: links, sharing, notifications, analytics, leaderboards.
class PlatformHooks {
public:
    virtual ~PlatformHooks() = default;
    virtual void OpenLink(const std::string& what, const std::string& url) = 0;
    virtual void CheckInternet() = 0;  // answers later with "ProverioNet" to the hub, or not at all
    virtual void SetFloatingHead(bool on) = 0;
    // One reminder at a time, shown by the desktop even once the game has closed;
    // the text's first line is its title. Cancel removes the one scheduled before.
    virtual void ScheduleNotification(int secondsFromNow, const std::string& text) = 0;
    virtual void CancelNotification() = 0;
    // False where a reminder cannot reach the player once the game has closed (a browser
    // tab): the settings then offer no reminders switch.
    virtual bool RemindersOutliveTheGame() const { return true; }
    // Puts a text on the clipboard; false when it could not.
    virtual bool CopyToClipboard(const std::string& text) = 0;
    virtual void SubmitScore(const std::string& board, int score) = 0;
    virtual void AnalyticsEvent(const std::string& name) = 0;
    // The window build's clipboard, set by the window back end; without it (headless)
    // copied texts are kept in `copiedText` only.
    std::function<bool(const std::string&)> systemClipboard;
    std::string copiedText;
};

struct Services {
    std::unique_ptr<AdvertService> ads;
    std::unique_ptr<VideoRecordingService> video;
    std::unique_ptr<PlatformHooks> hooks;
};

// Desktop implementations. `simulatedAds` switches on the simulated advert service:
// rewarded videos are always available; one shows as a full-screen card
// "SimulatedAdvertCard" for 3 s of unscaled time (driven by Update), between the
// events Shown, SoundOff and Watched, SoundOn, Closed, and then `watched` runs.
// `openLinks` (the window build) lets OpenLink start xdg-open and reminders go to a
// systemd user timer; headless runs only trace and log them.
// The pure queries (availability, support, recording state) are not traced: screens
// poll them every frame.
Services MakeDesktopServices(Trace& trace, Log& log, bool simulatedAds, bool openLinks = false);

// Whether OpenLink would hand this URL to the browser (https and mailto only, no
// spaces or control characters).
bool IsOpenableLink(const std::string& url);

// The form of an openable link that is handed on: a mailto link keeps only its
// "subject" and "body" fields (a query such as ?attach= or ?cc= is dropped, so a
// link cannot make the mail program attach a file or copy someone in); other links
// are unchanged.
std::string LinkAsOpened(const std::string& url);

}  // namespace purrlo
