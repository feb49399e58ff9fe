/*
 * Shows the outside-page buttons that can do something, fits the card to their number and answers
 * their clicks. Otvoren decides which buttons are shown, then picks the card and stacks title,
 * buttons and note from its top edge. Klik turns a button name into a message through Poruka and
 * sends it on, or copies the share text when no share page is set. Prepisi changes a text by its
 * entry number, so it survives a language change.
 */
#include "menus/shareContacrtEkran.h"

#include "menus/MeniTekstovi.h"
#include "platform/services.h"
#include "shell/links.h"

namespace purrlo::menus {

const char* shareContacrtEkran::Poruka(const std::string& dugme) {
    static const std::pair<const char*, const char*> kPoruke[] = {
        {"1FaceLike", "FaceLike"}, {"2FollowUs", "FollowUS"}, {"3Share", "Share"},
        {"4MailUS", "MailUS"},     {"5RateUS", "RateUS"},
    };
    for (const auto& [d, poruka] : kPoruke)
        if (dugme == d) return poruka;
    return "";
}

void shareContacrtEkran::Otvoren() {
    // "Share" can fall back on the clipboard, which needs the platform hooks; the other buttons
    // need a configured page.
    const bool clipboard = engine().services().hooks != nullptr;
    int n = 0;
    for (auto& r : dugmici) {
        GameObject* d = r.get();
        if (!d) continue;
        const std::string poruka = Poruka(d->name);
        d->SetActive(Linkovi::Get().Podesen(poruka) || (poruka == "Share" && clipboard));
        n += d->activeSelf();
    }
    // With the default limits one button takes the smallest card, two the short one and three or
    // more the tall one. If the smallest card has no picture, one button gets the short card.
    const bool najmanja_ = n <= najviseZaNajmanju && najmanja;
    const bool niska_ = !najmanja_ && n <= najviseZaNisku;
    const Vec2 vel = najmanja_ ? velicinaNajmanje : niska_ ? velicinaNiske : velicinaVisoke;
    // Half the card's height is its top edge, from which everything is placed. On the short card,
    // 6.4 high, that is 3.2: the title goes to 2.6 and the close button to -2.35.
    const float vrh = vel.y / 2;
    if (GameObject* k = karta.get()) {
        if (auto* s = k->Get<SpriteRenderer>()) {
            s->sprite = najmanja_ ? najmanja : niska_ ? niska : visoka;
            s->size = vel;
        } else if (auto* r = k->Get<RectRenderer>()) {
            r->size = vel;
        }
        if (auto* c = k->Get<TouchCollider>()) c->size = vel;
    }
    const bool pracenje = Linkovi::Get().Podesen("FaceLike") || Linkovi::Get().Podesen("FollowUS");
    Prepisi(naslov.get(), pracenje ? naslovPracenje : naslovOpsti);
    if (GameObject* t = naslov.get()) t->localPosition.y = vrh - 0.6f;
    if (GameObject* z = zatvori.get()) z->localPosition.y = -vrh + 0.85f;
    // The shown buttons close up under the title, so a missing page leaves no gap.
    float y = vrh - 1.95f;
    for (auto& r : dugmici) {
        GameObject* d = r.get();
        if (!d || !d->activeSelf()) continue;
        d->localPosition.y = y;
        y -= razmak;
    }
    if (auto* p = poruka.get()) {
        // y is already one pitch below the last button, so adding 0.4 of the pitch leaves the note
        // 0.6 of a pitch under it.
        p->localPosition.y = y + razmak * 0.4f;  // just under the last button
        p->SetActive(false);
    }
}

void shareContacrtEkran::Klik(const std::string& ime) {
    if (ime == "ContactDuugmmeClose") {
        ZvukKlika();
        UpaliEkran(1);
        return;
    }
    const std::string poruka = Poruka(ime);
    if (poruka.empty()) return;
    ZvukKlika();
    if (poruka == "Share" && !Linkovi::Get().Podesen(poruka)) Podeli();
    else Send("Komunikacija", poruka);
}

void shareContacrtEkran::Prepisi(GameObject* o, int broj) {
    MeniTekstovi* t = tekstovi.get();
    if (!t || !o) return;
    // The overlay's texts are the menus' texts: point this one at the entry and reload.
    for (auto& m : t->mesta)
        if (m.tekst.get() == o->Get<TextRenderer>()) m.broj = broj;
    t->PromeniJezik();
}

void shareContacrtEkran::Podeli() {
    PlatformHooks* h = engine().services().hooks.get();
    MeniTekstovi* t = tekstovi.get();
    // Missing hooks or texts count as a failed copy, so the player is told either way.
    const bool kopirano = h && t && h->CopyToClipboard(t->Tekst(kTekstDeljenja));
    GameObject* p = poruka.get();
    if (!p) return;
    Prepisi(p, kopirano ? kKopirano : kNijeKopirano);
    p->SetActive(true);
    // Without this, a second press within three seconds would have its note hidden early by the
    // first press's timer.
    CancelInvoke("SkloniPoruku");
    // The timer keeps an ObjectRef, not a raw pointer, and tests it, since the note may be gone
    // when the time is up.
    Invoke("SkloniPoruku", 3.f, [r = ObjectRef(p)] {
        if (auto* o = r.get()) o->SetActive(false);
    });
}

}  // namespace purrlo::menus
