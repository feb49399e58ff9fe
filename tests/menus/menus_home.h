#pragma once
// A pet home with the real menu overlays: reaching their scripts and texts by name.
#include <string>

#include "home/pet_home.h"
#include "l10n/jezici.h"
#include "platform/language_file.h"
#include "platform/resources.h"
#include "shell/links.h"

namespace purrlo::testing {

// The entry of a language file as the game shows it before shaping.
inline std::string Entry(const std::string& group, const std::string& language, int n) {
    return TekstUnosa(group, language, n, false).value_or("?");
}

class MenusHome : public PetHome {
public:
    using PetHome::PetHome;
    ~MenusHome() { Linkovi::Postavi(Linkovi{}); }

    GameObject* Object(const std::string& name) { return game.engine().world().FindIncludingInactive(name); }
    // The text shown by a child of a named object ("SettingsEkran", "Karta/Naslov").
    std::string Text(const std::string& object, const std::string& child = "") {
        GameObject* o = Object(object);
        if (o && !child.empty()) o = o->FindChild(child);
        TextRenderer* t = o ? o->Get<TextRenderer>() : nullptr;
        return t ? t->text : "<missing>";
    }
    TextRenderer* Renderer(const std::string& object, const std::string& child = "") {
        GameObject* o = Object(object);
        if (o && !child.empty()) o = o->FindChild(child);
        return o ? o->Get<TextRenderer>() : nullptr;
    }
    // Press on one object, release on another (one frame each).
    void PressRelease(const std::string& a, const std::string& b) { Run("press @" + a + "\nrelease @" + b); }
    void OpenSettings() {
        Tap("DugmeSettings");
        game.Frames(1);
    }
    // Which of the 19 flags are shown.
    std::vector<int> FlagsShown() {
        std::vector<int> shown;
        for (size_t i = 0; i < kJezici.size(); ++i)
            if (active((std::string("Zastava") + kJezici[i].fajl).c_str())) shown.push_back(static_cast<int>(i));
        return shown;
    }
};

}  // namespace purrlo::testing
