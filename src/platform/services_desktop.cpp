// The outside services as the desktop has them: links open in the browser, and
// everything the desktop lacks (advert networks, recording, notifications, the
// leaderboard) is a call that is traced and logged, never a pretended success.
#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/notifications.h"
#include "platform/render.h"
#include "platform/services.h"
#include "platform/spawn.h"
#include "platform/trace.h"

namespace purrlo {

namespace {

// Builds the desktop set of services, in which each action is written to the trace first and then
// carried out, simulated or logged as unavailable. The shared base holds the trace and log
// references, and the advert, video and hook classes inherit it privately beside their public
// interface. The simulated advert is the one service that runs over time: a request starts it,
// repeated Update calls keep its card in view, and the last of them sends the closing events and
// the callback. Links pass a check and are then cut down before they reach the browser, and
// reminders go to a scheduler that exists only when links may be opened.
class ServiceBase {
protected:
    // Keeps the name pointer and both references without copying, so the name must be a string
    // literal or live as long, and the trace and log must outlive the service.
    ServiceBase(const char* name, Trace& t, Log& l) : name_(name), trace_(t), log_(l) {}
    void Traced(const std::string& call, const std::string& args = "") {
        trace_.Emit("service", std::string(name_) + " " + call + (args.empty() ? "" : " " + args));
    }
    const char* name_;
    Trace& trace_;
    Log& log_;
};

// ---- Adverts ----

class DesktopAds : public AdvertService, ServiceBase {
public:
    DesktopAds(Trace& t, Log& l) : ServiceBase("ads", t, l) {}
    void ShowNative() override { Missing("ShowNative"); }
    void ShowPrivacyDialog() override { Missing("ShowPrivacyDialog"); }
    bool RewardedVideoAvailable() const override { return false; }
    // The callback is dropped without being called and no advert event is sent, so a caller gets
    // no reward and should ask RewardedVideoAvailable first.
    void ShowRewardedVideo(std::function<void()>) override { Missing("ShowRewardedVideo"); }

private:
    void Missing(const std::string& call) {
        Traced(call);
        log_.Write("no advert network on the desktop (" + call + ")");
    }
};

// Headless runs can exercise the advert flow of the hub: a plain card stands in for
// the video, and the callbacks arrive as a real network would send them.
class SimulatedAds : public AdvertService, ServiceBase {
public:
    static constexpr float kShowSeconds = 3;
    static constexpr int kCardLayer = 31;  // no scene uses it; the card's cameras see it while it shows

    SimulatedAds(Trace& t, Log& l) : ServiceBase("ads", t, l) {}
    ~SimulatedAds() override = default;

    void ShowNative() override {
        Traced("ShowNative");
        log_.Write("no advert network on the desktop (ShowNative)");
    }
    void ShowPrivacyDialog() override {
        Traced("ShowPrivacyDialog");
        log_.Write("no advert network on the desktop (ShowPrivacyDialog)");
    }
    bool RewardedVideoAvailable() const override { return true; }

    void ShowRewardedVideo(std::function<void()> watched) override {
        Traced("ShowRewardedVideo");
        // One video at a time: a second request is still traced, but its callback is discarded and
        // the running advert keeps its own callback and elapsed time.
        if (showing_) {
            log_.Write("simulated advert already showing; the second request is ignored");
            return;
        }
        showing_ = true;
        elapsed_ = 0;
        watched_ = std::move(watched);
        Tell(AdvertEvent::Shown);
        Tell(AdvertEvent::SoundOff);
        MakeCard();
    }

    // Counts the time up and ends the advert on the first call that reaches kShowSeconds. With
    // steps of 0.5 s the first five calls only place the card again, and the sixth reaches 3.0,
    // which is no longer below the limit, and finishes. A negative step counts as 0, so the time
    // never runs backwards.
    void Update(float unscaledDt) override {
        if (!showing_) return;
        elapsed_ += std::max(0.f, unscaledDt);
        if (elapsed_ < kShowSeconds) {
            PlaceCard();
            return;
        }
        showing_ = false;
        RemoveCard();
        Tell(AdvertEvent::Watched);
        Tell(AdvertEvent::SoundOn);
        Tell(AdvertEvent::Closed);
        // The callback is moved out and the member cleared before it runs. As showing_ is already
        // false, the callback may request another video, and the new callback stored by that
        // request is not wiped afterwards.
        auto done = std::move(watched_);
        watched_ = nullptr;
        if (done) done();
    }

private:
    void Tell(AdvertEvent ev) {
        if (onEvent) onEvent(ev);
    }

    void MakeCard() {
        Engine* e = Engine::current();
        // Without a running engine there is no card, but the advert still runs its time and sends
        // its events.
        if (!e) return;
        GameObject& card = e->world().Create("SimulatedAdvertCard");
        card.layer = kCardLayer;
        auto& rect = card.Add<RectRenderer>();
        rect.color = {0.12f, 0.14f, 0.22f, 1};
        rect.sortingLayer = "UI";
        rect.sortingOrder = 30000;
        auto& text = card.Add<TextRenderer>();
        text.text = "Simulated advert";
        text.color = Color::White();
        // One order above the rectangle in the same sorting layer, so the text is drawn over the
        // background and not hidden by it.
        text.sortingLayer = "UI";
        text.sortingOrder = 30001;
        e->world().DontDestroyOnLoad(&card);
        card_ = ObjectRef(&card);
        PlaceCard();
    }

    // Keeps the card over the whole view of the camera that draws last, whatever
    // scene is loaded meanwhile.
    void PlaceCard() {
        Engine* e = Engine::current();
        GameObject* card = card_.get();
        if (!e || !card) return;
        // Picks the enabled camera on an active object with the greatest depth; on equal depths
        // the later one in the list wins, because of the >= in the test.
        Camera* top = nullptr;
        for (Camera* c : e->cameras())
            if (c->enabled && c->gameObject().activeInHierarchy() && (!top || c->depth >= top->depth)) top = c;
        if (!top) return;
        // Set at each placement because a newly loaded scene can bring another top camera whose
        // mask lacks this layer. The unsigned 1u matters, as layer 31 is the top bit of a 32-bit
        // mask.
        top->cullingMask |= 1u << kCardLayer;
        // Half a unit beyond the near plane, so the card is not clipped and little can stand in
        // front of it.
        float dist = top->nearClip + 0.5f;
        // Half the height of the view at the card's distance. An orthographic view has the same
        // height at any distance; a perspective one widens with it, so a near plane of 0.3 and a
        // 60 degree field give 0.8 * tan(30°), about 0.46.
        float halfH = top->orthographic ? top->orthographicSize
                                        : dist * std::tan(top->fieldOfView * 0.5f * kDegToRad);
        float aspect = top->aspect() > 0 ? top->aspect() : 9.f / 16.f;
        Vec3 at = top->gameObject().position() + Vec3{0, 0, dist};
        card->SetPosition(at);
        card->localEulerAngles = {0, 0, 0};
        card->localScale = {1, 1, 1};
        // The extra 2 percent covers the edges against rounding. An orthographic size of 5 at an
        // aspect of 9/16 gives a card about 5.74 wide and 10.2 high.
        if (auto* r = card->Get<RectRenderer>()) r->size = {halfH * 2 * aspect * 1.02f, halfH * 2 * 1.02f};
        if (auto* t = card->Get<TextRenderer>()) t->characterSize = halfH * 0.08f;
    }

    void RemoveCard() {
        Engine* e = Engine::current();
        // The card may already be gone, or never have been made, so both the engine and the
        // reference are checked before destroying it.
        if (GameObject* card = card_.get(); e && card) e->world().Destroy(card);
        card_ = ObjectRef();
    }

    bool showing_ = false;
    float elapsed_ = 0;
    std::function<void()> watched_;
    ObjectRef card_;
};

// ---- Video recording ----

class DesktopVideo : public VideoRecordingService, ServiceBase {
public:
    DesktopVideo(Trace& t, Log& l) : ServiceBase("video", t, l) {}
    bool IsSupported() const override { return false; }
    bool IsRecordingSupported() const override { return false; }
    bool StartRecording() override {
        Missing("StartRecording");
        return false;
    }
    void StopRecording() override { Missing("StopRecording"); }
    bool IsRecording() const override { return false; }
    // Key and value are quoted separately, so the trace shows where one ends and the other begins
    // even when they contain spaces.
    void SetMetadata(const std::string& key, const std::string& value) override {
        Missing("SetMetadata", QuoteForTrace(key) + " " + QuoteForTrace(value));
    }
    void ShowShareDialog() override { Missing("ShowShareDialog"); }
    void ShowRecordedVideos() override { Missing("ShowRecordedVideos"); }

private:
    void Missing(const std::string& call, const std::string& args = "") {
        Traced(call, args);
        log_.Write("recording is not available on this build (" + call + ")");
    }
};

// ---- Platform hooks ----

// Only secure web links and mail links go to the browser; anything else could start
// a program or send the player somewhere unencrypted.
bool IsOpenableUrl(const std::string& url) {
    if (url.empty() || url.size() > 4096) return false;
    // Read as unsigned so that bytes of 0x80 and above, as in UTF-8 text, pass; as negative signed
    // values they would count as below the space and be refused.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    std::string lower;
    for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.rfind("https://", 0) == 0 || lower.rfind("mailto:", 0) == 0;
}

class DesktopHooks : public PlatformHooks, ServiceBase {
public:
    DesktopHooks(Trace& t, Log& l, bool openLinks) : ServiceBase("hooks", t, l), openLinks_(openLinks) {
        // Stays null in a headless run, so the notification calls must test it before use.
        if (openLinks_) reminders_ = MakeUserTimerScheduler(l);
    }

    void OpenLink(const std::string& what, const std::string& url) override {
        Traced("OpenLink", QuoteForTrace(what) + " " + QuoteForTrace(url));
        // Done on every call, ahead of the early returns, so that helpers left from earlier links
        // are dealt with even when this link is refused.
        children_.Reap();
        if (!IsOpenableUrl(url)) {
            log_.Write("link " + what + " refused: only http, https and mailto links are opened");
            return;
        }
        if (!openLinks_) {
            log_.Write("link " + what + " not opened in a headless run: " + url);
            return;
        }
        // The reduced form is both what xdg-open receives and what the log records; the trace
        // above keeps the link as it was asked for.
        const std::string opened = LinkAsOpened(url);
        Spawned s = SpawnProgram({"xdg-open", opened});
        if (!s.started()) {
            log_.Write("could not open link " + what + ": xdg-open failed to start (" + std::to_string(s.error) + ")");
            return;
        }
        children_.Add(s.pid);
        log_.Write("opened link " + what + " in the browser: " + opened);
    }

    void CheckInternet() override {
        Traced("CheckInternet");
        log_.Write("no internet check on the desktop; no answer will come");
    }
    void SetFloatingHead(bool on) override {
        Traced("SetFloatingHead", on ? "true" : "false");
        log_.Write(std::string("floating head (") + (on ? "on" : "off") + "): not available on the desktop");
    }
    void ScheduleNotification(int secondsFromNow, const std::string& text) override {
        Traced("ScheduleNotification", std::to_string(secondsFromNow) + " " + QuoteForTrace(text));
        if (reminders_) reminders_->Schedule(secondsFromNow, text);
        else log_.Once("hooks-reminders", "reminders are not scheduled in a headless run");
    }
    void CancelNotification() override {
        Traced("CancelNotification");
        if (reminders_) reminders_->Cancel();
    }
    bool CopyToClipboard(const std::string& text) override {
        Traced("CopyToClipboard", QuoteForTrace(text));
        // With a system clipboard set, its answer is the result and copiedText is left untouched,
        // even on a refusal.
        if (systemClipboard) {
            if (systemClipboard(text)) return true;
            log_.Write("the clipboard refused the text");
            return false;
        }
        copiedText = text;  // a headless run has only this in-memory clipboard
        return true;
    }
    void SubmitScore(const std::string& board, int score) override {
        Traced("SubmitScore", QuoteForTrace(board) + " " + std::to_string(score));
        log_.Write("score " + std::to_string(score) + " for " + board + ": not available on the desktop");
    }
    void AnalyticsEvent(const std::string& name) override {
        Traced("AnalyticsEvent", QuoteForTrace(name));
        log_.Write("analytics event " + QuoteForTrace(name) + ": not available on the desktop");
    }

private:
    bool openLinks_;
    Children children_;  // xdg-open hands the link on and ends
    std::unique_ptr<NotificationScheduler> reminders_;
};

}  // namespace

bool IsOpenableLink(const std::string& url) { return IsOpenableUrl(url); }

// Lowers only the scheme and the field names for comparison, and copies the kept fields with their
// original case and escapes. For example "mailto:x?cc=y&Subject=Hi" becomes "mailto:x?Subject=Hi".
std::string LinkAsOpened(const std::string& url) {
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    if (lower(url.substr(0, 7)) != "mailto:") return url;
    const size_t q = url.find('?');
    // No query, so only a fragment is cut off; when there is no '#', find gives npos and substr
    // returns the whole link.
    if (q == std::string::npos) return url.substr(0, url.find('#'));
    std::string out = url.substr(0, q);
    // Takes what lies between '?' and a following '#'. Without a '#', the count computed from npos
    // is still huge, and substr stops at the end of the link.
    const std::string query = url.substr(q + 1, url.find('#', q) - q - 1);
    char sep = '?';
    size_t start = 0;
    // The last field sets end to the query's size, so start becomes size + 1 and the loop ends.
    // Empty fields, as in "a&&b" or an empty query, match neither name and are skipped.
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string field = query.substr(start, end - start);
        const std::string name = lower(field.substr(0, field.find('=')));
        if (name == "subject" || name == "body") {
            // The separator is '?' until a field has been kept and '&' from then on, so dropped
            // fields leave no stray marks and a query with nothing kept adds no '?'.
            out += sep + field;
            sep = '&';
        }
        start = end + 1;
    }
    return out;
}

// The services keep references to the trace and log, so both must outlive the returned set. The
// two flags are independent: simulated adverts can be combined with real links.
Services MakeDesktopServices(Trace& trace, Log& log, bool simulatedAds, bool openLinks) {
    Services s;
    if (simulatedAds) s.ads = std::make_unique<SimulatedAds>(trace, log);
    else s.ads = std::make_unique<DesktopAds>(trace, log);
    s.video = std::make_unique<DesktopVideo>(trace, log);
    s.hooks = std::make_unique<DesktopHooks>(trace, log, openLinks);
    return s;
}

}  // namespace purrlo
