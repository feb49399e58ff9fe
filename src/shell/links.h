#pragma once
// The outside pages the hub can open, all in one place. This build has no store
// page, social pages or mail address of its own yet, so every address is empty; an
// empty address makes the hub say in the log that the link is not configured
// instead of opening a made-up one.
#include <string_view>

namespace purrlo {

struct LinkEntry {
    std::string_view message;  // hub message that opens it
    std::string_view what;     // what it is, for the log and the platform hook
    std::string_view url;      // "" = not configured on this build
};

inline constexpr LinkEntry kLinks[] = {
    {"RateLink", "store page (rating)", ""},
    {"MoreGamesLink", "other games page", ""},
    {"FaceLike", "social page (like)", ""},
    {"FollowUS", "social page (follow)", ""},
    {"Share", "share sheet", ""},
    {"MailUS", "mail to the makers", ""},
    {"RateUS", "store page (rate us)", ""},
};

inline const LinkEntry* FindLink(std::string_view message) {
    for (const auto& l : kLinks)
        if (l.message == message) return &l;
    return nullptr;
}

}  // namespace purrlo
