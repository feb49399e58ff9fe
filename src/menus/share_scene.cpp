// Builds share and contact (screen 3): a button per outside page and the note that
// says what "Share" did.
#include "menus/meni_kit.h"
#include "menus/shareContacrtEkran.h"
#include "platform/resources.h"
#include "platform/scene_parts.h"

namespace purrlo::menus {

namespace {

struct Stavka {
    const char* ime;
    const char* ikona;
    int natpis;
};
// The names must be those shareContacrtEkran::Poruka knows, and the order is the order on the
// card, since Otvoren stacks the buttons as they were added.
constexpr Stavka kStavke[] = {
    {"1FaceLike", "art/menus/icon_like", 63}, {"2FollowUs", "art/menus/icon_follow", 64},
    {"3Share", "art/menus/icon_share", 65},   {"4MailUS", "art/menus/icon_mail", 66},
    {"5RateUS", "art/menus/icon_rate", 67},
};

GameObject* BuildShareContact(Engine& e) {
    Gradnja g(e, "ShareContactEkran", kRedEkrana);
    g.Zatamni();
    auto& s = g.root().Add<shareContacrtEkran>();
    s.HudCamera = g.hud();
    s.tekstovi = &g.tekstovi();
    // Built at the tall size. Otvoren swaps the picture and the size to suit the buttons shown,
    // which is why all three pictures are loaded here.
    GameObject& karta = g.Karta("art/menus/panel", s.velicinaVisoke);
    s.karta = &karta;
    s.visoka = Resources::LoadSprite("art/menus/panel");
    s.niska = Resources::LoadSprite("art/menus/panel_short");
    s.najmanja = Resources::LoadSprite("art/menus/dialog");
    s.naslov = &g.Natpis(karta, "Naslov", {0, 5.3f, -0.1f}, Lok(64), 0.52f, 5.6f, kBela, true).gameObject();
    // The height of 0 is a placeholder until Otvoren stacks the buttons.
    for (const Stavka& st : kStavke)
        s.dugmici.push_back(&g.Dugme(karta, st.ime, {0, 0, -0.2f}, {4.8f, 0.98f}, Lok(st.natpis),
                                     "art/menus/pill_blue", st.ikona));
    // The text given here is a starting one; Podeli points it at the copied or the not-copied
    // entry before showing it.
    TextRenderer& poruka = g.Natpis(karta, "PorukaKopirano", {0, -3.3f, -0.1f}, Men(kKopirano), 0.3f, 5.8f,
                                    {0.18f, 0.49f, 0.2f, 1}, true);
    s.poruka = &poruka.gameObject();
    // Klik tests for this exact name before it looks among the page buttons.
    s.zatvori = &g.Dugme(karta, "ContactDuugmmeClose", {0, -5.05f, -0.2f}, {3.0f, 0.9f}, Lok(71));
    return &g.root();
}

const bool kRegistered = ScenePartRegistry::Register("home/overlay/3", &BuildShareContact);

}  // namespace

}  // namespace purrlo::menus
