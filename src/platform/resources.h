#pragma once
// Shipped resources under the assets folder, found by path without regard to
// letter case ("lokiksoksmastermind/Engleski" finds "LokIksOksMasterMind/Engleski.xml").
// A missing resource is reported as missing (nullopt / nullptr), never a crash.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/render.h"

namespace purrlo {

class Resources {
public:
    // Root folder of the assets (found next to the executable or in the source tree).
    static void SetRoot(const std::string& root);
    static const std::string& root();
    // Resolves a relative path case-insensitively; tries the given extensions when the
    // path has none (e.g. {".xml", ".txt"}). Returns the real full path.
    static std::optional<std::string> Resolve(const std::string& path, std::initializer_list<const char*> exts = {});
    // Text resource ("Lokalizacija/Engleski" -> the file's contents).
    static std::optional<std::string> LoadText(const std::string& path);
    // Where text resources come from instead of the asset folder, for the fuzzers
    // (which feed arbitrary bytes as every language file); empty: the folder.
    using TextSource = std::function<std::optional<std::string>(const std::string& path)>;
    static void SetTextSource(TextSource source);
    // SVG sprite, cached ("art/home/bed" or "art/home/bed.svg").
    static Sprite LoadSprite(const std::string& path, float pixelsPerUnit = 100);
    // Outfit-style textures ("Odela/Textura3") are sprites too.
    static Sprite LoadTexture(const std::string& path) { return LoadSprite(path); }
    static ClipPtr LoadClip(const std::string& path);                // "anim/click_Button"
    static ControllerPtr LoadController(const std::string& path);    // "anim/cat.controller"
    static ClipRef LoadSound(const std::string& path);               // "sounds/click"
    // Sounds loaded from now on are synthesised ahead on a background thread (the
    // window build); otherwise each is synthesised when first played.
    static void BakeSoundsAhead(bool on);
    // While sounds are baked ahead (the window and browser builds; a headless run loads
    // each resource when first asked): loads a sound the next scene plays at once, so it
    // is being made while this scene runs (the pet home's bed, during the loader), or an
    // animation controller the next scene's build would read.
    static void BakeSoundForNextScene(const std::string& path);
    static void ReadControllerForNextScene(const std::string& path);
    static void ClearCache();

private:
    static Sprite LoadSpriteUncached(const std::string& path, float pixelsPerUnit);
    static std::optional<std::string> Find(const std::string& dir, const std::vector<std::string>& parts, size_t i,
                                           std::initializer_list<const char*> exts);
};

// Reports a problem with a resource or a data file once per key: to the current
// engine's log, or to stderr when no engine runs.
void LogResourceProblem(const std::string& key, const std::string& line);

}  // namespace purrlo
