/*
 * Wraps the desktop hooks for a browser page: links and reminders are answered here, and the other
 * calls go on to the wrapped object. OpenLink traces the request, checks the address and passes it
 * to window.open through a small JavaScript function. Reminder calls leave only a trace, plus a
 * log line when one is asked for.
 */
#include "platform/web/web_services.h"

#include <emscripten.h>

#include "platform/log.h"
#include "platform/trace.h"

// A new tab (or the mail program) for the link; 0 when the browser blocked it.
EM_JS(int, purrlo_open_window, (const char* url), {
    const w = window.open(UTF8ToString(url), "_blank", "noopener");
    return w === null ? 0 : 1;
});

namespace purrlo {

namespace {

// Owns the wrapped hooks but only borrows the trace and the log, which must outlive it.
class BrowserHooks final : public PlatformHooks {
public:
    BrowserHooks(std::unique_ptr<PlatformHooks> desktop, Trace& t, Log& l) : desktop_(std::move(desktop)), trace_(t), log_(l) {}

    void OpenLink(const std::string& what, const std::string& url) override {
        trace_.Emit("service", "hooks OpenLink " + QuoteForTrace(what) + " " + QuoteForTrace(url));
        // Tested after the trace line, so a refused link still shows there with its address, while
        // the log gives only its name.
        if (!IsOpenableLink(url)) {
            log_.Write("link " + what + " refused: only http, https and mailto links are opened");
            return;
        }
        // noopener windows come back as null even when opened; a blocked pop-up looks the same.
        const std::string opened = LinkAsOpened(url);
        // The pointer is needed only during the call: UTF8ToString makes a JavaScript string of
        // the bytes.
        purrlo_open_window(opened.c_str());
        log_.Write("asked the browser to open link " + what + ": " + opened);
    }
    // Matches ScheduleNotification below, which sets no timer.
    bool RemindersOutliveTheGame() const override { return false; }
    void ScheduleNotification(int secondsFromNow, const std::string& text) override {
        trace_.Emit("service", "hooks ScheduleNotification " + std::to_string(secondsFromNow) + " " + QuoteForTrace(text));
        log_.Write("reminder in " + std::to_string(secondsFromNow) + " s " + QuoteForTrace(text) +
                   ": a browser page cannot remind after its tab is closed; nothing is scheduled");
    }
    void CancelNotification() override {
        trace_.Emit("service", "hooks CancelNotification");
    }
    bool CopyToClipboard(const std::string& text) override { return desktop_->CopyToClipboard(text); }
    void CheckInternet() override { desktop_->CheckInternet(); }
    void SetFloatingHead(bool on) override { desktop_->SetFloatingHead(on); }
    void SubmitScore(const std::string& board, int score) override { desktop_->SubmitScore(board, score); }
    void AnalyticsEvent(const std::string& name) override { desktop_->AnalyticsEvent(name); }

private:
    std::unique_ptr<PlatformHooks> desktop_;
    Trace& trace_;
    Log& log_;
};

}  // namespace

// Takes over the desktop hooks, which must not be null because the forwarding methods use them
// directly.
std::unique_ptr<PlatformHooks> MakeBrowserHooks(std::unique_ptr<PlatformHooks> desktop, Trace& trace, Log& log) {
    return std::make_unique<BrowserHooks>(std::move(desktop), trace, log);
}

}  // namespace purrlo
