/*
 * Turns presses, drags and clicks on the settings overlay into stored settings and keeps what is
 * drawn in step with the store. Otvoren reads the stored language, volumes and switches, draws
 * them, hides what the platform or the links do not offer, and then lays out the rest. Klik finds
 * a button's action in a table by object name, while Pritisnut and Drzi turn a pointer position
 * into a volume. BrojJezik is the position in the language list from which the next press of the
 * language button steps on.
 */
#include "menus/settingsCeoEkran.h"

#include <algorithm>

#include "game/mic_consent.h"
#include "l10n/xmlParser.h"
#include "menus/MeniTekstovi.h"
#include "platform/capture.h"
#include "platform/services.h"
#include "platform/store.h"
#include "platform/text_shaping.h"
#include "shell/links.h"
#include "shell/podesavanja.h"

namespace purrlo::menus {

namespace {
// Both numbers are positions in kJezici, so a change in the order of that list must be matched
// here.
constexpr int kIndeksTajlandski = 17;  // drawn in the Thai font
constexpr int kIndeksArapski = 6;      // shaped, drawn in the Arabic font
void Prikazi(const ObjectRef& o, bool da) {
    if (GameObject* g = o.get()) g->SetActive(da);
}
}  // namespace

// Fills two parallel arrays, so one index gives both the display name and the file name. kJezici
// may hold at most 19 entries, the length of both arrays.
settingsCeoEkran::settingsCeoEkran() {
    for (size_t i = 0; i < kJezici.size(); ++i) {
        Imena[i] = kJezici[i].prikaz;
        ImenaLok[i] = kJezici[i].fajl;
    }
}

void settingsCeoEkran::Messages(MessageTable& t) {
    t.On("PromeniJezik", &settingsCeoEkran::PromeniJezik);
    t.On("RasporediDugmice", &settingsCeoEkran::RasporediDugmice);
}

// Only a stored 1 counts as on. A missing key reads as 2 and so shows the empty box. The same
// state goes out as "UpaliHead" or "UgasiHead".
void settingsCeoEkran::Start() {
    CheckBool = store().GetInt("KeepOnScreen", 2) == 1;
    Prikazi(CheckOn, CheckBool);
    Prikazi(CheckOff, !CheckBool);
    Send("Komunikacija", "PodesiChatHead", std::string(CheckBool ? "UpaliHead" : "UgasiHead"));
}

int settingsCeoEkran::PrikazaniJezik() const {
    const std::string jezik = store().GetString("jezik");
    for (size_t i = 0; i < ImenaLok.size(); ++i)
        if (ImenaLok[i] == jezik) return static_cast<int>(i);
    return 0;
}

void settingsCeoEkran::Otvoren() {
    // A damaged "brojJezika" would step past the list; and when "jezik" names a
    // language the button steps on from that one, so the name, the flag and both
    // stored values always agree.
    int broj = store().GetInt("brojJezika", BrojJezik);
    BrojJezik = broj >= 0 && broj < static_cast<int>(ImenaLok.size()) ? broj : 0;
    const std::string jezik = store().GetString("jezik");
    if (std::find(ImenaLok.begin(), ImenaLok.end(), jezik) != ImenaLok.end()) BrojJezik = PrikazaniJezik();
    PrikaziJezik(PrikazaniJezik());

    PrikaziKlizac(klizacMuzika, JacinaMuzike(store()));
    PrikaziKlizac(klizacEfekti, JacinaEfekata(store()));
    PrikaziPrekidace();
    Prikazi(dugmeMoreGames, Linkovi::Get().Podesen("MoreGamesLink"));
    Prikazi(dugmePrivacy, Linkovi::Get().Podesen("Privacy"));
    const PlatformHooks* hooks = engine().services().hooks.get();
    // With no platform hooks the row stays; it is hidden only when the hooks answer that reminders
    // do not outlive the game.
    Prikazi(redPodsetnici, !hooks || hooks->RemindersOutliveTheGame());
    // Comes last because the layout skips inactive objects, so the hiding above must be done
    // first.
    RasporediDugmice();
}

// Stacks the active rows, then hangs the button grid under them. With the default sizes and three
// rows they land at 0.75, -0.10 and -0.95, and the grid starts at -2.35; with one row hidden it
// starts at -1.50.
void settingsCeoEkran::RasporediDugmice() {
    float y = redoviVrh;
    for (auto& r : redovi) {
        GameObject* red = r.get();
        if (!red || !red->activeSelf()) continue;
        red->localPosition.y = y;
        y -= redoviKorak;
    }
    // After the loop y is one step below the last row, so that step is added back before the gap
    // is taken off.
    mrezaPocetak.y = y + redoviKorak - mrezaIspod;
    int i = 0;
    for (auto& r : mreza) {
        GameObject* d = r.get();
        if (!d || !d->activeSelf()) continue;
        // i counts shown buttons, not list positions: its parity picks the column and its half the
        // row. The third shown button (i = 2) opens the second row on the left; mrezaKorak.y is
        // negative, so rows go down.
        d->localPosition.x = mrezaPocetak.x + mrezaKorak.x * static_cast<float>(i % 2);
        d->localPosition.y = mrezaPocetak.y + mrezaKorak.y * static_cast<float>(i / 2);
        ++i;
    }
}

// indeks must be a valid position in Imena, which is read without a check. Both callers ensure it,
// one by searching the list and the other by taking a remainder.
void settingsCeoEkran::PrikaziJezik(int indeks) {
    for (size_t i = 0; i < IkoniceJezici.size(); ++i) Prikazi(IkoniceJezici[i], static_cast<int>(i) == indeks);
    TextRenderer* t = ImeJezika.get();
    if (!t) return;
    t->text = Imena[static_cast<size_t>(indeks)];
    if (indeks == kIndeksTajlandski) {
        t->font = taiFont;
        t->material = taiMaterijal;
    } else {
        // One text object serves all the languages, so the ordinary font has to be put back when
        // stepping on from Thai.
        t->font = ObicanFont;
        t->material = ObicanFontMaterijal;
    }
    if (indeks == kIndeksArapski) {
        t->text = ShapeArabic(t->text);
        t->font = arapskiFont;  // shaped letters are presentation forms, only this font has them
    }
}

// The step wraps round: with nineteen languages, 18 is followed by 0. Both keys are stored before
// the two reloads at the end, so whatever reads the store during a reload finds the new language.
void settingsCeoEkran::PromeniJezik() {
    BrojJezik = (BrojJezik + 1) % static_cast<int>(ImenaLok.size());
    PrikaziJezik(BrojJezik);
    store().SetString("jezik", ImenaLok[static_cast<size_t>(BrojJezik)]);
    store().SetInt("brojJezika", BrojJezik);
    Log("Izabran je jezik " + ImenaLok[static_cast<size_t>(BrojJezik)]);
    if (!JezikSkripta.get())  // the loader is made after the overlays
        if (GameObject* x = engine().world().FindIncludingInactive("xml")) JezikSkripta = x->Get<xmlParser>();
    if (auto* x = JezikSkripta.get()) x->PromeniJezik();
    if (auto* m = MeniJezik.get()) m->PromeniJezik();
}

void settingsCeoEkran::PrikaziKlizac(const Klizac& k, float v) {
    if (GameObject* d = k.dugmence.get()) d->localPosition.x = (v - 0.5f) * k.sirina;
    if (GameObject* p = k.popuna.get()) {
        p->localPosition.x = (v - 1) * k.sirina * 0.5f;
        // The lower bound keeps the bar's width above zero when the volume is 0.
        if (auto* r = p->Get<RectRenderer>()) r->size.x = std::max(0.001f, v * k.sirina);
    }
}

void settingsCeoEkran::PrikaziPrekidace() {
    Prikazi(podsetniciKvacica, PodsetniciUkljuceni(store()));
    Prikazi(slusaKvacica, mikrofon::SlusanjeUkljuceno(store()));
}

void settingsCeoEkran::Pritisnut(const std::string& ime) {
    // Treating the press as a drag lets a plain tap on the track set the volume.
    if (ime == "KlizacMuzika" || ime == "KlizacEfekti") Drzi(ime, input().mousePosition());
}

void settingsCeoEkran::Drzi(const std::string& ime, Vec2 ekran) {
    const bool muzika = ime == "KlizacMuzika";
    if (!muzika && ime != "KlizacEfekti") return;
    const Klizac& k = muzika ? klizacMuzika : klizacEfekti;
    GameObject* traka = k.traka.get();
    Camera* cam = Kamera();
    // The width is a divisor below; written this way the test turns away a NaN as well as zero and
    // negative widths.
    if (!traka || !cam || !(k.sirina > 0)) return;
    const float x = cam->ScreenToWorldPoint({ekran.x, ekran.y, 10}).x - traka->position().x;
    // A pointer 0.6 right of the middle of a track 3 wide gives 0.6 / 3 + 0.5 = 0.7. Positions
    // past either end are held at 0 or 1.
    const float v = std::clamp(x / k.sirina + 0.5f, 0.f, 1.f);
    if (muzika) PostaviJacinuMuzike(store(), v);
    else PostaviJacinuEfekata(store(), v);
    PrikaziKlizac(k, v);
}

void settingsCeoEkran::Klik(const std::string& ime) {
    using S = settingsCeoEkran;
    struct Dugme {
        const char* ime;
        bool zvuk;  // the click sound first
        void (*radnja)(S&);
    };
    // The table is static and shared, so it holds no object: the actions capture nothing and get
    // the screen as an argument. The names must equal the object names given when the scene is
    // built. A name not listed, such as a slider's, does nothing.
    static const Dugme kDugmici[] = {
        {"DuggmmeJezik", true, [](S& s) { s.PromeniJezik(); }},
        {"DugmmeShareContact", true, [](S& s) { s.UpaliEkran(3); }},
        {"DugmmeCredits", true, [](S& s) { s.UpaliEkran(9); }},
        {"DuggmmeHowToPlay", true, [](S& s) { s.UpaliEkran(2); }},
        {"DugmmeMoreGames", true, [](S& s) { s.engine().Send("Komunikacija", "MoreGamesLink"); }},
        {"DugmmePrivacy", false, [](S& s) { s.Privatnost(); }},
        {"SignInGoogle", false, [](S& s) { s.Send("GooglePlay", "LogujSenaLeaderBord"); }},
        {"SignOutGoogle", false, [](S& s) { s.Send("GooglePlay", "IzlogujSe"); }},
        {"DugmmePodsetnici", true, [](S& s) { s.PromeniPodsetnike(); }},
        {"DugmmeSlusa", true, [](S& s) { s.PromeniSlusa(); }},
    };
    for (const Dugme& d : kDugmici) {
        if (ime != d.ime) continue;
        if (d.zvuk) ZvukKlika();
        d.radnja(*this);
        return;
    }
}

// The two steps are independent: the dialog needs an ad service, the page needs hooks and a
// configured address, and either may happen without the other.
void settingsCeoEkran::Privatnost() {
    if (auto* ads = engine().services().ads.get()) ads->ShowPrivacyDialog();
    const std::string& url = Linkovi::Get().Adresa("Privacy");
    if (auto* h = engine().services().hooks.get(); h && !url.empty()) h->OpenLink("privacy policy", url);
}

void settingsCeoEkran::PromeniPodsetnike() {
    // The new state is the opposite of the stored one, not of the mark on screen, and the marks
    // are redrawn from the store afterwards.
    const bool ukljuceni = !PodsetniciUkljuceni(store());
    PostaviPodsetnike(store(), ukljuceni);
    // Switched off: the reminder left last time goes too.
    if (auto* h = engine().services().hooks.get(); h && !ukljuceni) h->CancelNotification();
    PrikaziPrekidace();
}

void settingsCeoEkran::PromeniSlusa() {
    // Switching on is the player's agreement to the microphone as well (and where the
    // platform asks the player itself, a new question to it).
    const bool ukljuci = !mikrofon::SlusanjeUkljuceno(store());
    mikrofon::PodesiSlusanje(store(), ukljuci);
    if (ukljuci) Microphone::Instance().AskPermission();
    PrikaziPrekidace();
}

}  // namespace purrlo::menus
