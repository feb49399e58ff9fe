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
    // The shown buttons close up, so a missing page leaves no gap.
    float y = vrhDugmica;
    const bool clipboard = engine().services().hooks != nullptr;
    for (auto& r : dugmici) {
        GameObject* d = r.get();
        if (!d) continue;
        const std::string poruka = Poruka(d->name);
        const bool vidljiv = Linkovi::Get().Podesen(poruka) || (poruka == "Share" && clipboard);
        d->SetActive(vidljiv);
        if (!vidljiv) continue;
        d->localPosition.y = y;
        y -= razmak;
    }
    if (auto* p = poruka.get()) {
        p->localPosition.y = y + razmak * 0.35f;  // just under the last button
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

void shareContacrtEkran::Podeli() {
    PlatformHooks* h = engine().services().hooks.get();
    MeniTekstovi* t = tekstovi.get();
    const bool kopirano = h && t && h->CopyToClipboard(t->Tekst(kTekstDeljenja));
    GameObject* p = poruka.get();
    if (!p) return;
    // The note is one of the menus' texts: point it at the right entry and reload.
    if (t) {
        for (auto& m : t->mesta)
            if (m.tekst.get() == p->Get<TextRenderer>()) m.broj = kopirano ? kKopirano : kNijeKopirano;
        t->PromeniJezik();
    }
    p->SetActive(true);
    CancelInvoke("SkloniPoruku");
    Invoke("SkloniPoruku", 3.f, [r = ObjectRef(p)] {
        if (auto* o = r.get()) o->SetActive(false);
    });
}

}  // namespace purrlo::menus
