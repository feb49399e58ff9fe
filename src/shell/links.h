#pragma once
// The outside pages the game can open, from the small settings file shipped with it
// (assets/settings/links.txt), read once at start and never from the store or any
// received text. Only https and mailto addresses are taken; a page without one is
// "not configured", and the buttons that would open it are hidden.
#include <string>
#include <string_view>
#include <vector>

namespace purrlo {

struct LinkEntry {
    std::string_view message;  // hub message that opens it ("Privacy": the settings' button)
    std::string_view what;     // what it is, for the log and the platform hook
};

inline constexpr LinkEntry kLinks[] = {
    {"RateLink", "store page (rating)"},    {"MoreGamesLink", "other games page"},
    {"FaceLike", "social page (like)"},     {"FollowUS", "social page (follow)"},
    {"Share", "share page"},                {"MailUS", "mail to the makers"},
    {"RateUS", "store page (rate us)"},     {"Privacy", "privacy policy"},
};

const LinkEntry* FindLink(std::string_view message);

class Linkovi {
public:
    // The shipped file's table; read the first time it is asked for.
    static const Linkovi& Get();
    // Replaces the table (tests, or a build that ships another file).
    static void Postavi(Linkovi l);
    // Reads "NAME = ADDRESS" lines; `problemi` gets one line per entry not taken.
    static Linkovi Procitaj(const std::string& tekst, std::vector<std::string>* problemi);

    // The address of a page, "" when it is not configured.
    const std::string& Adresa(std::string_view message) const;
    bool Podesen(std::string_view message) const { return !Adresa(message).empty(); }

private:
    std::vector<std::pair<std::string, std::string>> adrese_;
};

}  // namespace purrlo
