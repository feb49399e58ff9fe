/*
 * Turns the text of settings/links.txt into a table of page names and addresses and answers
 * lookups in it. The table sits in one process-wide optional, filled by the first Get or by
 * Postavi, whichever comes first; after that the file is not read again. Names are checked against
 * kLinks and addresses by IsOpenableLink before they are stored, so Adresa can hand them out as
 * they are.
 */
#include "shell/links.h"

#include <optional>

#include "platform/resources.h"
#include "platform/services.h"

namespace purrlo {

namespace {

std::string Trim(std::string_view s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return std::string(s.substr(a, b - a + 1));
}

std::optional<Linkovi>& Tabela() {
    static std::optional<Linkovi> t;
    return t;
}

}  // namespace

const LinkEntry* FindLink(std::string_view message) {
    for (const auto& l : kLinks)
        if (l.message == message) return &l;
    return nullptr;
}

Linkovi Linkovi::Procitaj(const std::string& tekst, std::vector<std::string>* problemi) {
    Linkovi l;
    auto problem = [&](const std::string& p) { if (problemi) problemi->push_back(p); };
    size_t pos = 0;
    int red = 0;
    // The <= lets a last line without a newline be read too: for "A=b" kraj is 3, pos becomes 4
    // and the loop ends.
    while (pos <= tekst.size()) {
        size_t kraj = tekst.find('\n', pos);
        if (kraj == std::string::npos) kraj = tekst.size();
        std::string linija = Trim(std::string_view(tekst).substr(pos, kraj - pos));
        pos = kraj + 1;
        ++red;
        if (linija.empty() || linija[0] == '#') continue;
        // Only the first '=' splits the line; later ones stay in the address.
        size_t jednako = linija.find('=');
        if (jednako == std::string::npos) {
            problem("line " + std::to_string(red) + " has no '='");
            continue;
        }
        std::string ime = Trim(linija.substr(0, jednako));
        std::string adresa = Trim(linija.substr(jednako + 1));
        if (!FindLink(ime)) {
            problem("line " + std::to_string(red) + ": unknown page \"" + ime + "\"");
            continue;
        }
        // A known name with nothing after the '=' adds no entry and is not reported as a problem.
        if (adresa.empty()) continue;
        if (!IsOpenableLink(adresa)) {
            problem(ime + ": only https and mailto addresses are used");
            continue;
        }
        l.adrese_.emplace_back(ime, adresa);
    }
    return l;
}

const Linkovi& Linkovi::Get() {
    auto& t = Tabela();
    if (!t) {
        std::vector<std::string> problemi;
        if (auto tekst = Resources::LoadText("settings/links.txt")) t = Procitaj(*tekst, &problemi);
        else t = Linkovi{};
        for (auto& p : problemi) LogResourceProblem("links:" + p, "settings/links.txt: " + p);
    }
    return *t;
}

void Linkovi::Postavi(Linkovi l) { Tabela() = std::move(l); }

const std::string& Linkovi::Adresa(std::string_view message) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kNema;
    // When a name was given twice, the earlier line wins.
    for (auto& [ime, adresa] : adrese_)
        if (ime == message) return adresa;
    return kNema;
}

}  // namespace purrlo
