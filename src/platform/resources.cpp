#include "platform/resources.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <unordered_map>

#include "platform/engine.h"
#include "platform/sdl/sdl_internal.h"

namespace purrlo {

namespace fs = std::filesystem;

namespace {

// Folds ASCII letters only; the bytes of UTF-8 letters pass unchanged, so an accented letter must
// match in its exact case.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

enum class Kind { Dir, File, Other };

struct Cache {
    std::string root = PURRLO_SOURCE_ASSETS;
    // Folder (real path) -> lower-case entry name -> real entry names, sorted.
    std::unordered_map<std::string, std::map<std::string, std::vector<std::string>>> listings;
    std::unordered_map<std::string, Kind> kinds;  // folder + '/' + entry of a listing -> what it is
    // Two levels: spriteRequests spares a repeated request the walk through the folders, while
    // sprites lets "art/bed" and "art/Bed.svg" share one asset when both resolve to the same file.
    std::map<std::string, Sprite> sprites;  // key: resolved path + '\n' + pixels per unit
    std::map<std::string, Sprite> spriteRequests;  // key: asked path + '\n' + pixels per unit
    std::map<std::string, ClipPtr> clips;
    std::map<std::string, ControllerPtr> controllers;
    std::map<std::string, ClipRef> sounds;
    bool bakeSounds = false;
};

Cache& C() {
    static Cache c;
    return c;
}

const std::map<std::string, std::vector<std::string>>& Listing(const std::string& dir) {
    auto& listings = C().listings;
    auto it = listings.find(dir);
    if (it != listings.end()) return it->second;
    std::map<std::string, std::vector<std::string>> entries;
    std::error_code ec;
    for (fs::directory_iterator d(dir, ec), end; !ec && d != end; d.increment(ec)) {
        const std::string name = d->path().filename().string();
        entries[Lower(name)].push_back(name);
        // What each entry is comes with the listing: no look at the disk per entry later.
        std::error_code kindError;
        const Kind kind = d->is_directory(kindError) ? Kind::Dir : d->is_regular_file(kindError) ? Kind::File : Kind::Other;
        C().kinds[dir + "/" + name] = kindError ? Kind::Other : kind;
    }
    for (auto& [k, names] : entries) std::sort(names.begin(), names.end());
    return listings.emplace(dir, std::move(entries)).first->second;
}

// The entries of `dir` named `name` without regard to case: the exact name first.
std::vector<std::string> Candidates(const std::string& dir, const std::string& name) {
    std::vector<std::string> out;
    const auto& listing = Listing(dir);
    auto it = listing.find(Lower(name));
    if (it == listing.end()) return out;
    const auto& names = it->second;
    // With "Bed.svg" and "bed.svg" in the folder, asking for "bed.svg" gives that one first, while
    // "BED.svg" has no exact match and gives both in sorted order.
    if (std::find(names.begin(), names.end(), name) != names.end()) out.push_back(name);
    for (const auto& n : names)
        if (n != name) out.push_back(n);
    return out;
}

// Splits a relative resource path; nullopt when it is absolute or climbs out of the root.
std::optional<std::vector<std::string>> Components(const std::string& path) {
    if (path.empty() || path[0] == '/' || path[0] == '\\' || path.find('\0') != std::string::npos)
        return std::nullopt;
    std::vector<std::string> parts;
    std::string cur;
    // Ends one part, at each separator and once more after the last character. Empty parts and "."
    // vanish, so "art//./home\bed" gives {"art", "home", "bed"}. Any ".." refuses the whole path,
    // even one that would stay inside the root.
    auto push = [&]() -> bool {
        if (cur == "..") return false;
        if (!cur.empty() && cur != ".") parts.push_back(cur);
        cur.clear();
        return true;
    };
    for (char ch : path) {
        if (ch == '/' || ch == '\\') {
            if (!push()) return std::nullopt;
        } else {
            cur += ch;
        }
    }
    if (!push() || parts.empty()) return std::nullopt;
    return parts;
}

// Asked only of names a listing gave (Candidates), so the listing's answer is there.
bool IsDir(const std::string& p) {
    if (auto it = C().kinds.find(p); it != C().kinds.end()) return it->second == Kind::Dir;
    std::error_code ec;
    return fs::is_directory(p, ec);
}
bool IsFile(const std::string& p) {
    if (auto it = C().kinds.find(p); it != C().kinds.end()) return it->second == Kind::File;
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Read in one piece where the size is known: streaming through a stringstream costs
// the browser build a good part of a scene's loading.
std::optional<std::string> ReadFile(const std::string& full) {
    std::ifstream in(full, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size >= 0 && in.seekg(0)) {
        std::string data(static_cast<size_t>(size), '\0');
        in.read(data.data(), size);
        if (in.gcount() == size && in.peek() == std::ifstream::traits_type::eof()) return data;
        if (in.bad()) return std::nullopt;
        in.clear();  // it changed size while being read: read it again as a stream
        if (!in.seekg(0)) return std::nullopt;
    } else {
        in.clear();
        in.seekg(0);
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

void Missing(const std::string& kind, const std::string& path) {
    LogResourceProblem("missing:" + path, "resource not found: " + kind + " \"" + path + "\"");
}

}  // namespace

// Reports each key once. Without a current engine the keys are remembered here and the line goes
// to stderr; that memory is separate from the engine's log.
void LogResourceProblem(const std::string& key, const std::string& line) {
    if (Engine* e = Engine::current()) {
        e->log().Once(key, line);
        return;
    }
    static std::set<std::string> seen;
    if (seen.insert(key).second) std::fprintf(stderr, "%s\n", line.c_str());
}

void Resources::SetRoot(const std::string& root) {
    // Cached sprite requests are keyed by the asked path alone, so without this they would go on
    // answering with files of the old root.
    ClearCache();
    C().root = root;
}

const std::string& Resources::root() { return C().root; }

std::optional<std::string> Resources::Resolve(const std::string& path, std::initializer_list<const char*> exts) {
    auto parts = Components(path);
    if (!parts) {
        LogResourceProblem("unsafe:" + path, "resource path refused (absolute or outside the assets): \"" + path + "\"");
        return std::nullopt;
    }
    // "assets/" and "assets" must give the same joined paths, since those are the cache keys. The
    // size test keeps a root of "/" from becoming empty.
    std::string dir = C().root;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return Find(dir, *parts, 0, exts);
}

// Walks down the folders; where two differ only in case ("Home" and "home"), both are tried.
std::optional<std::string> Resources::Find(const std::string& dir, const std::vector<std::string>& parts, size_t i,
                                           std::initializer_list<const char*> exts) {
    if (i + 1 < parts.size()) {
        for (const auto& n : Candidates(dir, parts[i]))
            if (IsDir(dir + "/" + n))
                if (auto f = Find(dir + "/" + n, parts, i + 1, exts)) return f;
        return std::nullopt;
    }
    // Last part: the name as given wins over the name with an extension, and extensions are tried
    // in the caller's order. A nullopt from here sends the caller's loop on to its next folder
    // candidate.
    for (const auto& n : Candidates(dir, parts[i]))
        if (IsFile(dir + "/" + n)) return dir + "/" + n;
    for (const char* e : exts)
        for (const auto& n : Candidates(dir, parts[i] + e))
            if (IsFile(dir + "/" + n)) return dir + "/" + n;
    return std::nullopt;
}

namespace {
Resources::TextSource& TextSourceSlot() {
    static Resources::TextSource source;
    return source;
}
}  // namespace

void Resources::SetTextSource(TextSource source) { TextSourceSlot() = std::move(source); }

std::optional<std::string> Resources::LoadText(const std::string& path) {
    // An installed source answers alone: no file is tried after it and its nullopt isn't reported
    // here.
    if (const auto& source = TextSourceSlot()) return source(path);
    auto full = Resolve(path, {".xml", ".txt"});
    std::optional<std::string> text = full ? ReadFile(*full) : std::nullopt;
    if (!text) Missing("text", path);
    return text;
}

Sprite Resources::LoadSprite(const std::string& path, float pixelsPerUnit) {
    // Written as a negation so that NaN falls back to 100 along with zero and negative values.
    if (!(pixelsPerUnit > 0)) pixelsPerUnit = 100;
    // Animation tracks ask for their sprites every frame: answer repeats from memory.
    std::string request = path + "\n" + std::to_string(pixelsPerUnit);
    auto& requests = C().spriteRequests;
    if (auto it = requests.find(request); it != requests.end()) return it->second;
    Sprite s = LoadSpriteUncached(path, pixelsPerUnit);
    // A nullptr is stored as well, so a missing sprite asked for every frame costs one search
    // until ClearCache.
    requests[request] = s;
    return s;
}

namespace {
// The size of a well-formed SVG whose root gives width and height in plain pixels
// ("120" or "120px"), read without building the SVG room's whole document (loading a
// scene reads many); anything else is left to it.
bool PlainSvgSize(const std::string& text, double& w, double& h) {
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size())) return false;
    pugi::xml_node root = doc.document_element();
    if (std::string(root.name()) != "svg") return false;
    // Whatever strtod leaves unread must be nothing or "px": "120px" passes, "100%" and "10mm"
    // don't. A missing attribute reads as "", where no number is found, and isfinite turns down
    // "inf".
    auto pixels = [](const char* v, double& out) {
        char* end = nullptr;
        out = std::strtod(v, &end);
        return end != v && (*end == 0 || std::string(end) == "px") && out > 0 && std::isfinite(out);
    };
    return pixels(root.attribute("width").value(), w) && pixels(root.attribute("height").value(), h);
}
}  // namespace

namespace {
// A resolved file's path under the assets root ("art/home/Bed.svg"), as Resolve put
// the root's folder before it; "" for any other path.
std::string UnderRoot(const std::string& full) {
    std::string dir = Resources::root();
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    dir += '/';
    return full.compare(0, dir.size(), dir) == 0 ? full.substr(dir.size()) : std::string();
}
}  // namespace

Sprite Resources::LoadSpriteUncached(const std::string& path, float pixelsPerUnit) {
    auto full = Resolve(path, {".svg"});
    if (!full) {
        Missing("sprite", path);
        return nullptr;
    }
    std::string key = *full + "\n" + std::to_string(pixelsPerUnit);
    auto& sprites = C().sprites;
    if (auto it = sprites.find(key); it != sprites.end()) return it->second;

    auto data = ReadFile(*full);
    if (!data) {
        Missing("sprite", path);
        return nullptr;
    }
    double w = 0, hgt = 0;
    if (!PlainSvgSize(*data, w, hgt)) {
        float fw = 0, fh = 0;
        std::string error;
        if (!sdl::SvgSize(*data, fw, fh, error)) {
            LogResourceProblem("svg:" + *full, "sprite \"" + path + "\" is not a usable SVG: " +
                                                   (error.empty() ? std::string("unknown error") : error));
            sprites[key] = nullptr;
            return nullptr;
        }
        w = fw;
        hgt = fh;
    }
    if (!(w > 0) || !(hgt > 0)) {
        LogResourceProblem("svg:" + *full, "sprite \"" + path + "\" has no size");
        sprites[key] = nullptr;
        return nullptr;
    }
    auto s = std::make_shared<SpriteAsset>();
    s->path = UnderRoot(*full);
    if (s->path.empty()) s->path = path;
    s->svgData = std::move(*data);
    s->widthPx = static_cast<float>(w);
    s->heightPx = static_cast<float>(hgt);
    s->pixelsPerUnit = pixelsPerUnit;
    sprites[key] = s;
    return s;
}

namespace {
// Clips, controllers and sounds are parsed once per file: a resolved path maps to what
// its text gave, nullptr included, so a bad file is reported once and not re-read.
template <class T, class Parse>
T LoadCached(std::map<std::string, T>& cache, const std::optional<std::string>& full, const char* kind,
             const std::string& path, Parse parse) {
    // There is no resolved path to file a miss under, so each further request searches again.
    if (!full) {
        Missing(kind, path);
        return nullptr;
    }
    if (auto it = cache.find(*full); it != cache.end()) return it->second;
    auto text = ReadFile(*full);
    T loaded = text ? parse(*text) : nullptr;
    cache[*full] = loaded;
    return loaded;
}
}  // namespace

ClipPtr Resources::LoadClip(const std::string& path) {
    return LoadCached(C().clips, Resolve(path, {".xml"}), "animation clip", path,
                      [&](const std::string& text) { return ParseClip(text, path); });
}

ControllerPtr Resources::LoadController(const std::string& path) {
    // For "home/cat" this tries "cat", then "cat.xml", then "cat.controller.xml".
    return LoadCached(C().controllers, Resolve(path, {".xml", ".controller.xml"}), "animation controller", path,
                      [&](const std::string& text) -> ControllerPtr {
                          ControllerPtr parsed = ParseController(text, path);
                          if (!parsed) return nullptr;
                          // The clips live beside the controller file.
                          auto c = std::make_shared<AnimatorController>(*parsed);
                          std::string folder;
                          if (auto slash = path.find_last_of('/'); slash != std::string::npos)
                              folder = path.substr(0, slash + 1);
                          // Loads each named clip once, however many states and blends share it. A
                          // clip that fails to load gets no entry, so a name in a state may be
                          // absent from clips.
                          auto want = [&](const std::string& name) {
                              if (!name.empty() && !c->clips.count(name))
                                  if (ClipPtr clip = LoadClip(folder + name)) c->clips[name] = clip;
                          };
                          for (const auto& st : c->states) want(st.clip);
                          for (const auto& bl : c->blends) want(bl.clip);
                          return c;
                      });
}

ClipRef Resources::LoadSound(const std::string& path) {
    return LoadCached(C().sounds, Resolve(path, {".xml"}), "sound", path, [&](const std::string& text) -> ClipRef {
        // A readable description is synthesised when first played (see DeferredClip);
        // an unreadable one at once, so it is reported and left out as before.
        pugi::xml_document doc;
        if (!doc.load_string(text.c_str()) || std::string(doc.document_element().name()) != "sound")
            return SynthesizeClip(text, path);
        // Songs are made as they are played and let go after: kept, they would take
        // most of the game's memory.
        constexpr double kLongSound = 20;  // seconds
        const bool long_ = doc.document_element().attribute("length").as_double(0) > kLongSound ||
                           (!doc.document_element().attribute("length") &&
                            SynthesizedSamples(text) > static_cast<size_t>(kLongSound * kSampleRate));
        ClipRef clip = long_ ? PlayedClip(text, path, C().bakeSounds) : DeferredClip(text, path, C().bakeSounds);
        clip->name = doc.document_element().attribute("name").as_string(path.c_str());
        return clip;
    });
}

// Read when a sound is first loaded: clips already cached keep the setting they were made with.
void Resources::BakeSoundsAhead(bool on) { C().bakeSounds = on; }

void Resources::BakeSoundForNextScene(const std::string& path) {
    if (C().bakeSounds) LoadSound(path);
}

void Resources::ReadControllerForNextScene(const std::string& path) {
    if (C().bakeSounds) LoadController(path);
}

void Resources::ClearCache() {
    Cache& c = C();
    c.listings.clear();
    c.kinds.clear();
    c.sprites.clear();
    c.spriteRequests.clear();
    c.clips.clear();
    c.controllers.clear();
    c.sounds.clear();
}

}  // namespace purrlo
