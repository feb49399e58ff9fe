/*
 * Turns text commands into engine frames of one fixed length. RunScript feeds lines to RunLine,
 * which splits off the words, picks a command and hands the longer ones to Pointer, SetStore,
 * Print or Mic. Every frame goes through FrameWith, which puts input into the engine, runs it,
 * then mixes sound and moves the microphone and the clock on by the same time step. Commands that
 * only change or read state, such as tilt, clock, set and print, run no frame, so the game sees
 * their effect in the frames of a later command. Answers go to the engine's trace, and errors come
 * back as a Result.
 */
#include "platform/headless.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <sstream>

#include "platform/animation.h"
#include "platform/float_text.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/capture.h"
#include "platform/engine.h"
#include "platform/flags.h"
#include "platform/render.h"
#include "platform/trace.h"

namespace purrlo {

namespace {
using Result = HeadlessRunner::Result;
using Status = HeadlessRunner::Status;

// Used for a line's form: each such return comes before the command has run a frame or changed
// anything.
Result Bad(std::string m) { return {Status::Malformed, std::move(m)}; }
Result Fail(std::string m) { return {Status::Failed, std::move(m)}; }

// Words are cut at whitespace with no regard for quotes, so a value that may hold spaces has to be
// taken with RestAfterWords instead.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// A thousand years of minutes: far enough for any test, and no overflow of the clock.
constexpr long long kMostClockMinutes = 1000LL * 366 * 24 * 60;

// The whole word must be a number: "12x" is refused because parsing stops before the end, and a
// value too big for long long is refused through the error code. `v` may have been written even
// when the answer is false, as 12 is for "12x".
bool ParseInt(const std::string& s, long long& v) {
    const char* b = s.data();
    const char* e = b + s.size();
    // from_chars does not accept a leading plus, so it is stepped over here; "clock +5" depends on
    // this.
    if (b != e && *b == '+') ++b;
    auto r = std::from_chars(b, e, v);
    return b != e && r.ec == std::errc() && r.ptr == e;
}

// Unlike ParseInt, this leaves `v` untouched unless the whole word was accepted.
bool ParseFloat(const std::string& s, float& v) {
    const char* b = s.data();
    const char* e = b + s.size();
    if (b != e && *b == '+') ++b;
    auto r = ParseFloatText(std::string_view(b, static_cast<size_t>(e - b)));
    if (b == e || !r) return false;
    v = *r;
    return true;
}

// The text after the first `skip` words of the line.
std::string RestAfterWords(const std::string& line, int skip) {
    // Each round skips the blanks before a word, then the word itself. For `set store k string a
    // b` and a skip of 4, `i` ends at the `a`, and the two spaces inside the value survive.
    size_t i = 0;
    for (int w = 0; w < skip; ++w) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    }
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    size_t end = line.size();
    while (end > i && std::isspace(static_cast<unsigned char>(line[end - 1]))) --end;
    return line.substr(i, end - i);
}

// "text with \"escapes\"" -> its value; false when the quoting is broken.
bool Unquote(const std::string& s, std::string& out) {
    // The size check comes first because a lone quote mark would otherwise pass as both the
    // opening and the closing one.
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') return false;
    out.clear();
    for (size_t i = 1; i + 1 < s.size(); ++i) {
        char c = s[i];
        if (c == '"') return false;
        if (c != '\\') { out += c; continue; }
        // A backslash right before the closing quote has nothing to escape. In the four characters
        // `"a\"` it stands at i = 2, and 2 + 2 reaches the size, so the text is refused.
        if (i + 2 >= s.size()) return false;
        char n = s[++i];
        switch (n) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case '\\': out += '\\'; break;
            case '"': out += '"'; break;
            default: return false;
        }
    }
    return true;
}

}  // namespace

// A frame time of zero or less becomes 1/60, so dt_ is above zero wherever Wait, drag and the wait
// limit divide by it.
HeadlessRunner::HeadlessRunner(Engine& engine, ManualClock* clock, float frameSeconds)
    : engine_(engine), clock_(clock), dt_(frameSeconds > 0 ? frameSeconds : 1.f / 60) {
    // Only stored here and called when a picture is first needed, so a caller can replace it after
    // construction and a run that draws nothing makes no drawer.
    makeDrawer = [](int w, int h) { return MakeOffscreenDrawer(w, h); };
    // Until a script says otherwise a headless run has no microphone.
    Microphone::Instance().SetDevice(nullptr);
    Microphone::Instance().asksPermissionAtStart = false;
}

HeadlessRunner::~HeadlessRunner() = default;

// Runs one frame with the input that `events` adds. BeginFrame has to come first, since it clears
// the last frame's edges and would wipe new events. Key releases left over from the previous frame
// go in before the new events, so pressing the same key in two commands running gives a release
// and then a fresh press.
template <class Fn>
void HeadlessRunner::FrameWith(Fn&& events) {
    Input& in = engine_.input();
    in.BeginFrame();
    for (auto& k : pendingKeyUps_) in.KeyUp(k);
    pendingKeyUps_.clear();
    events(in);
    engine_.Frame(dt_);
    // A gameplay recording sees the frames drawn, as in a window.
    if (FrameSink* sink = engine_.frameSink; sink && sink->WantsFrame(engine_.time().realtimeSinceStartup())) {
        // Made once, at the screen size of that moment, and shared with the screenshot command.
        if (!drawer_ && makeDrawer) drawer_ = makeDrawer(engine_.screen().width, engine_.screen().height);
        if (drawer_) drawer_->DrawFrame(engine_);
    }
    // No audio device here: the frame's sound is mixed in step, so emitters end,
    // and read back their output, as they would on a device.
    Mixer::Instance().MixFrame(dt_);
    // The scripted microphone hears the frame's time; the game reads it next frame.
    Microphone::Instance().Tick(dt_);
    // Moved on last, so the game sees the time at which its frame began.
    if (clock_) clock_->AddSeconds(dt_);
}

// The stop is checked after a frame, so a count above zero runs at least one; zero or less runs
// none.
void HeadlessRunner::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        FrameWith([](Input&) {});
        // A quit ends the frames of this command (the window stops at once too).
        if (engine_.quitRequested || stopAsked) break;
    }
}

void HeadlessRunner::Wait(float seconds) {
    if (seconds <= 0) return;
    // Rounded to the nearest whole frame: at 1/60 s, 0.5 s gives 30 frames, while 0.005 s is 0.3
    // of a frame and gives none.
    Frames(static_cast<int>(std::lround(seconds / dt_)));
}

GameObject* HeadlessRunner::FindTarget(const std::string& target) const {
    if (target.empty()) return nullptr;
    if (target.back() != '*') return engine_.world().Find(target);
    std::string prefix = target.substr(0, target.size() - 1);
    // The walk goes on to the end, but only the first match is kept. A bare "*" leaves an empty
    // prefix, which fits any name.
    GameObject* found = nullptr;
    engine_.world().ForEach(
        [&](GameObject& o) {
            if (!found && o.name.compare(0, prefix.size(), prefix) == 0) found = &o;
        },
        false);
    return found;
}

std::optional<Vec2> HeadlessRunner::ScreenPointOf(const GameObject& obj) const {
    // Stays null when no camera shows the layer. The range check guards the shift, which is
    // undefined for a negative count or one of 32 and more.
    const Camera* pick = nullptr;
    for (Camera* c : engine_.cameras())  // increasing depth: the last match is the highest
        if (obj.layer >= 0 && obj.layer < 32 && (c->cullingMask & (1u << obj.layer))) pick = c;
    if (!pick) return std::nullopt;
    Vec3 p = obj.position();
    // The collider's centre is in the object's own space, so it goes through the object's
    // transform before the camera projects it.
    if (auto* col = obj.Get<TouchCollider>()) p = obj.TransformPoint({col->center.x, col->center.y, 0});
    Vec3 s = pick->WorldToScreenPoint(p);
    return Vec2{s.x, s.y};
}

bool HeadlessRunner::ResolvePoint(const std::string& target, Vec2& out, Result& err) const {
    // Drops the leading '@'. Callers have checked that at least one character follows it.
    std::string name = target.substr(1);
    GameObject* obj = FindTarget(name);
    if (!obj) {
        err = Fail("no active object named " + name);
        return false;
    }
    auto p = ScreenPointOf(*obj);
    if (!p) {
        err = Fail("no camera shows " + obj->name);
        return false;
    }
    out = *p;
    return true;
}

// kind: 0 press, 1 move, 2 release, 3 tap
Result HeadlessRunner::Pointer(const std::vector<std::string>& t, int kind) {
    // Both forms end in one point and one finger. A named target uses finger 0; only the
    // coordinate form can choose another.
    Vec2 p;
    long long finger = 0;
    if (t.size() >= 2 && t[1].size() > 1 && t[1][0] == '@') {
        if (t.size() != 2) return Bad("expected " + t[0] + " @Name");
        Result err;
        if (!ResolvePoint(t[1], p, err)) return err;
    } else {
        if (kind == 3) return Bad("expected tap @Name");
        if (t.size() != 3 && t.size() != 4) return Bad("expected " + t[0] + " X Y [FINGER] or " + t[0] + " @Name");
        if (!ParseFloat(t[1], p.x) || !ParseFloat(t[2], p.y)) return Bad("X and Y must be numbers");
        if (t.size() == 4 && (!ParseInt(t[3], finger) || finger < 0 || finger > 9))
            return Bad("FINGER must be a whole number 0-9");
    }
    int f = static_cast<int>(finger);
    switch (kind) {
        case 0: FrameWith([&](Input& in) { in.PointerDown(f, p); }); break;
        case 1: FrameWith([&](Input& in) { in.PointerMove(f, p); }); break;
        case 2: FrameWith([&](Input& in) { in.PointerUp(f, p); }); break;
        default:
            // A tap takes two frames, so the game sees the press and the release apart. The point
            // was found once, so the release lands there even if the object moves in the first
            // frame.
            FrameWith([&](Input& in) { in.PointerDown(f, p); });
            FrameWith([&](Input& in) { in.PointerUp(f, p); });
    }
    return {};
}

Result HeadlessRunner::SetStore(const std::string& line, const std::vector<std::string>& t) {
    // Four words are enough here because a string value may be left out, which stores an empty
    // string; int and float ask for the fifth word themselves.
    if (t.size() < 4) return Bad("expected set store KEY int|float|string VALUE");
    if (t[1] != "store") return Bad("only \"set store\" is known");
    const std::string& key = t[2];
    const std::string& type = t[3];
    std::string rest = RestAfterWords(line, 4);
    Store& store = engine_.store();
    if (type == "int") {
        long long v;
        // ParseInt reads a long long, so the range is checked before the cast to int could change
        // the value.
        if (t.size() != 5 || !ParseInt(t[4], v) || v < INT32_MIN || v > INT32_MAX) return Bad("VALUE must be an int");
        store.SetInt(key, static_cast<int>(v));
    } else if (type == "float") {
        float v;
        if (t.size() != 5 || !ParseFloat(t[4], v)) return Bad("VALUE must be a number");
        store.SetFloat(key, v);
    } else if (type == "string") {
        std::string v = rest;
        // Quotes are optional, but a value that opens with one must be properly quoted. Without
        // them the text is stored as written, backslashes included.
        if (!rest.empty() && rest.front() == '"' && !Unquote(rest, v)) return Bad("broken quoted string");
        store.SetString(key, v);
    } else {
        return Bad("type must be int, float or string");
    }
    store.Flush();
    return {};
}

// Something that cannot be found is answered with "missing" and still counts as Ok; only a badly
// formed command is an error.
Result HeadlessRunner::Print(const std::vector<std::string>& t) {
    if (t.size() < 2) return Bad("expected print WHAT");
    const std::string& what = t[1];
    Trace& tr = engine_.trace();
    World& w = engine_.world();
    if (what == "scene") {
        if (t.size() != 2) return Bad("expected print scene");
        tr.Emit("print", "scene " + std::to_string(engine_.currentScene()));
        return {};
    }
    if (what == "audio") {
        if (t.size() != 2) return Bad("expected print audio");
        tr.Emit("print", "audio " + FormatFloatForTrace(RecentAudioRms()));
        return {};
    }
    if (t.size() != 3) return Bad("expected print " + what + " NAME");
    const std::string& name = t[2];
    std::string answer;
    if (what == "store") {
        auto v = engine_.store().Get(name);
        answer = v ? FormatStoreValue(*v) : "missing";
    } else if (what == "active") {
        // Several objects may share a name: any shown one answers true.
        answer = w.Find(name) ? "true" : w.FindIncludingInactive(name) ? "false" : "missing";
    } else if (what == "text") {
        GameObject* o = w.Find(name);
        if (!o) o = w.FindIncludingInactive(name);
        auto* tx = o ? o->Get<TextRenderer>() : nullptr;
        answer = tx ? QuoteForTrace(tx->text) : "missing";
    } else if (what == "param") {
        answer = "missing";
        // The first object visited whose animator has the parameter gives the answer, and the rest
        // are passed over.
        bool done = false;
        w.ForEach([&](GameObject& o) {
            if (done) return;
            auto* a = o.Get<Animator>();
            if (!a || !a->HasParameter(name)) return;
            done = true;
            int type = 1;  // float unless the controller says otherwise
            if (a->controller) {
                auto it = a->controller->defaults.find(name);
                // The position of the type held in the controller's default picks the getter: 0
                // reads an integer, 2 a bool, and anything else a float.
                if (it != a->controller->defaults.end()) type = static_cast<int>(it->second.index());
            }
            if (type == 0) answer = std::to_string(a->GetInteger(name));
            else if (type == 2) answer = a->GetBool(name) ? "true" : "false";
            else answer = FormatFloatForTrace(a->GetFloat(name));
        });
    } else if (what == "screen") {
        GameObject* o = FindTarget(name);
        // "missing" covers both no such active object and one that no camera shows.
        auto p = o ? ScreenPointOf(*o) : std::nullopt;
        if (p) answer = std::to_string(std::lround(p->x)) + " " + std::to_string(std::lround(p->y));
        else answer = "missing";
    } else if (what == "flag") {
        auto v = Flags::Print(name);
        answer = v ? *v : "missing";
    } else {
        return Bad("unknown print " + what);
    }
    tr.Emit("print", what + " " + name + " " + answer);
    return {};
}

Result HeadlessRunner::RunLine(const std::string& line) {
    auto t = Split(line);
    // Split never yields an empty word, so reading the first character is fine once the list is
    // known not to be empty.
    if (t.empty() || t[0][0] == '#') return {};
    const std::string& cmd = t[0];

    if (cmd == "wait") {
        float s;
        if (t.size() != 2 || !ParseFloat(t[1], s) || s < 0) return Bad("expected wait SECONDS");
        // Keeps the frame count well inside an int before Wait casts it; the frames command has
        // the same limit of 100000000.
        if (s / dt_ > 1e8f) return Bad("wait is too long");
        Wait(s);
        return {};
    }
    if (cmd == "frames") {
        long long n;
        if (t.size() != 2 || !ParseInt(t[1], n) || n < 0 || n > 100000000) return Bad("expected frames N");
        Frames(static_cast<int>(n));
        return {};
    }
    if (cmd == "press") return Pointer(t, 0);
    if (cmd == "move") return Pointer(t, 1);
    if (cmd == "release") return Pointer(t, 2);
    if (cmd == "tap") return Pointer(t, 3);
    if (cmd == "drag") {
        float s;
        if (t.size() != 4 || t[1].size() < 2 || t[1][0] != '@' || t[2].size() < 2 || t[2][0] != '@' ||
            !ParseFloat(t[3], s) || s < 0)
            return Bad("expected drag @A @B SECONDS");
        Vec2 a, b;
        Result err;
        // Both ends are found before the press, so a missing target fails without running a frame,
        // and the path stays fixed if the objects move during the drag.
        if (!ResolvePoint(t[1], a, err) || !ResolvePoint(t[2], b, err)) return err;
        FrameWith([&](Input& in) { in.PointerDown(0, a); });
        // At least one move is made, even for 0 seconds. At 1/60 s, a drag of 0.5 s makes 30 moves
        // with k going from 1/30 to 1, so the last lands on B; with the press and the release that
        // is 32 frames.
        int n = std::max(1, static_cast<int>(std::lround(s / dt_)));
        for (int i = 1; i <= n; ++i) {
            float k = static_cast<float>(i) / static_cast<float>(n);
            Vec2 p = a + (b - a) * k;
            FrameWith([&](Input& in) { in.PointerMove(0, p); });
        }
        FrameWith([&](Input& in) { in.PointerUp(0, b); });
        return {};
    }
    if (cmd == "key") {
        if (t.size() != 2) return Bad("expected key back|KEYNAME");
        if (t[1] == "back") {
            FrameWith([](Input& in) { in.Back(); });
        } else {
            std::string k = t[1];
            FrameWith([&](Input& in) { in.KeyDown(k); });
            // Queued after the key's own frame has run, so the release comes at the start of the
            // next frame, whichever command causes it.
            pendingKeyUps_.push_back(k);
        }
        return {};
    }
    if (cmd == "tilt") {
        float x;
        if (t.size() != 2 || !ParseFloat(t[1], x)) return Bad("expected tilt X (-1..1)");
        // Values outside the range are clamped, not refused.
        engine_.input().SetTilt(Clamp(x, -1, 1));
        return {};
    }
    if (cmd == "app") {
        if (t.size() != 2 || (t[1] != "pause" && t[1] != "resume")) return Bad("expected app pause|resume");
        engine_.ApplicationPause(t[1] == "pause");
        return {};
    }
    if (cmd == "clock") {
        long long m;
        // The sign is required because M is a shift from the present time: "clock +90" moves it 90
        // minutes on, and "clock 90" is refused.
        if (t.size() != 2 || (t[1][0] != '+' && t[1][0] != '-') || !ParseInt(t[1], m) ||
            m > kMostClockMinutes || m < -kMostClockMinutes)
            return Bad("expected clock +M or clock -M, M at most " + std::to_string(kMostClockMinutes));
        if (!clock_) return Fail("this run has no settable clock");
        clock_->AddMinutes(m);
        return {};
    }
    if (cmd == "screenshot") {
        if (t.size() != 2) return Bad("expected screenshot FILE.png");
        if (!drawer_ && makeDrawer) drawer_ = makeDrawer(engine_.screen().width, engine_.screen().height);
        // A picture that cannot be written is only logged; the command still returns Ok and the
        // script goes on.
        if (!drawer_ || !drawer_->SaveScreenshot(engine_, t[1]))
            engine_.log().Write("screenshot " + t[1] + " could not be written");
        return {};
    }
    if (cmd == "set") return SetStore(line, t);
    if (cmd == "delete") {
        if (t.size() != 3 || t[1] != "store") return Bad("expected delete store KEY");
        engine_.store().DeleteKey(t[2]);
        engine_.store().Flush();
        return {};
    }
    if (cmd == "print") return Print(t);
    if (cmd == "mic") return Mic(line, t);
    return Bad("unknown command " + cmd);
}

Result HeadlessRunner::Mic(const std::string& line, const std::vector<std::string>& t) {
    if (t.size() < 2) return Bad("expected mic FILE.wav|silence|none");
    Microphone& mic = Microphone::Instance();
    if (t.size() == 2 && t[1] == "none") {
        mic.SetDevice(nullptr);
        return {};
    }
    if (t.size() == 2 && t[1] == "silence") {
        // A device with no samples, unlike "none", which leaves the microphone without a device.
        mic.SetDevice(std::make_unique<ScriptedCaptureDevice>());
        return {};
    }
    std::vector<float> samples;
    std::string error;
    // The path is the rest of the line, so it may hold spaces. The device is replaced only after
    // the file has been read, so a failure keeps the one in use.
    if (!ReadWavFile(RestAfterWords(line, 1), samples, error)) return Fail(error);
    mic.SetDevice(std::make_unique<ScriptedCaptureDevice>(std::move(samples)));
    return {};
}

float HeadlessRunner::RecentAudioRms() const {
    std::vector<float> recent(static_cast<size_t>(std::lround(0.1 * kSampleRate)));
    Mixer::Instance().GetOutputData(recent);
    double sum = 0;
    for (float v : recent) sum += static_cast<double>(v) * v;
    const double rms = std::sqrt(sum / static_cast<double>(recent.size()));
    return rms < 1e-6 ? 0.f : static_cast<float>(rms);
}

Result HeadlessRunner::RunScript(std::istream& in, int& failedLine) {
    failedLine = 0;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // getline leaves the '\r' of a Windows line ending, which would otherwise stay at the end
        // of the line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Result r = RunLine(line);
        // Checked before the stop and the quit, so a line that fails is reported even if the run
        // was also asked to end.
        if (!r.ok()) {
            failedLine = number;
            return r;
        }
        // Comes before the game's own quit, so when both are set the trace names the signal.
        // Either way the result is Ok and failedLine stays 0.
        if (stopAsked) {
            engine_.trace().Emit("quit", "stopped by a signal; lines after " + std::to_string(number) + " not run");
            return {};
        }
        if (engine_.quitRequested) {
            // The game quit (the Back key's quit): the run ends here, like the window.
            engine_.trace().Emit("quit", "the game quit; lines after " + std::to_string(number) + " not run");
            return {};
        }
    }
    // Reached when the input ends without a stop seen in the loop, which covers a signal that
    // comes after the last line's check or during an empty script.
    if (stopAsked) engine_.trace().Emit("quit", "stopped by a signal; lines after " + std::to_string(number) + " not run");
    return {};
}

}  // namespace purrlo
