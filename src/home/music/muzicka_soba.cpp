// The music room (room 6 of the pet home): a stage to dance on, the back button, the
// drop-down song list and the six song players; and the main screen's hooks into it.
#include <string>

#include "care/care_delovi.h"
#include "home/glavniEkran.h"
#include "home/music/glavniEkranMuzika.h"
#include "home/music/musicEkran.h"
#include "platform/engine.h"
#include "platform/scene_parts.h"
#include "platform/world.h"
#include "shell/scene_layers.h"

namespace purrlo {

namespace {

using care::Dete;
using care::Slika;

// Beats a minute of each song (the dance follows them); the lullaby sways at its bar's pulse.
constexpr float kTempo[6] = {150, 100, 128, 92, 112, 56};
// In world units. A row's name may take 4.3 - 1.1 = 3.2 of it and the bar's title 4.3 - 1.7 = 2.6,
// which leaves room for the icon and, in the bar, the arrow.
constexpr float kSirinaListe = 4.3f;
constexpr Color kTekstBoja{0.3f, 0.12f, 0.3f, 1};

// The name serves both as object name and as picture file, so one cannot be changed without the
// other. v is the side of the picture and of the touch area alike.
GameObject& Dugme(GameObject& roditelj, const std::string& ime, Vec3 pos, float v) {
    GameObject& o = Dete(roditelj, ime, pos, kLayerUI);
    Slika(o, "art/home/buttons/" + ime, {v, v}, {1, 0.56f, 0.76f, 1}, 60);
    o.Add<TouchCollider>().size = {v, v};
    auto& a = o.Add<Animation>();
    a.AddClip(Resources::LoadClip("anim/home/click_Button"));
    a.AddClip(Resources::LoadClip("anim/home/click_Button1"));
    return o;
}

// A row of the list: the song's round icon and its name on a pill, all of it the button.
TextRenderer& Red(GameObject& roditelj, const std::string& ime, const std::string& ikona, float y, int red) {
    GameObject& o = Dete(roditelj, ime, {0, y, -0.05f}, kLayerUI);
    o.Add<TouchCollider>().size = {kSirinaListe, 0.74f};
    auto& pilula = o.Add<RectRenderer>();
    pilula.size = {kSirinaListe, 0.66f};
    pilula.cornerRadius = 0.33f;
    pilula.color = {1, 0.95f, 0.98f, 0.96f};
    // The row's layers count up from red: with 65 the pill is at 65, the icon gets 66 and the name
    // 67, between the plate at 64 and the bar at 70.
    pilula.sortingOrder = red;
    GameObject& ik = Dete(o, "Ikona", {-kSirinaListe / 2 + 0.4f, 0, -0.02f}, kLayerUI);
    Slika(ik, ikona, {0.62f, 0.62f}, {1, 0.56f, 0.76f, 1}, red + 1);
    GameObject& t = Dete(o, "Naziv", {0.3f, 0, -0.02f}, kLayerUI);
    auto& tr = AddText(t, "", 0.28f, kTekstBoja, red + 2);
    tr.maxWidth = kSirinaListe - 1.1f;
    // Istakni finds the pill through this text's parent, so no object may be put between the two.
    return tr;
}

GameObject& SpisakPesama(GameObject& kontrole, glavniEkranMuzika& m) {
    GameObject& meni = Dete(kontrole, "PadajuciMeni", {1.2f, 3.85f, 0}, kLayerUI);
    auto& anim = meni.Add<Animator>();
    anim.controller = Resources::LoadController("anim/music/song_list.controller");
    m.PadajuciAnim = &anim;

    // The bar: what plays now; a press opens or closes the list.
    GameObject& traka = Dete(meni, "DugggmePesmaAktivna", {}, kLayerUI);
    traka.Add<TouchCollider>().size = {kSirinaListe, 0.8f};
    auto& pilula = traka.Add<RectRenderer>();
    pilula.size = {kSirinaListe, 0.78f};
    pilula.cornerRadius = 0.39f;
    pilula.color = {1, 0.56f, 0.76f, 1};
    pilula.sortingOrder = 70;
    GameObject& ik = Dete(traka, "Ikona", {-kSirinaListe / 2 + 0.42f, 0, -0.02f}, kLayerUI);
    Slika(ik, "art/home/buttons/DugggmePesmaAktivna", {0.7f, 0.7f}, {1, 0.56f, 0.76f, 1}, 71);
    GameObject& ime = Dete(traka, "ImePesme", {0.05f, 0, -0.02f}, kLayerUI);
    auto& it = AddText(ime, "", 0.3f, Color::White(), 72);
    it.bold = true;
    it.maxWidth = kSirinaListe - 1.7f;
    m.ImePesme = &it;

    GameObject& col = Dete(meni, "ColCarrols", {kSirinaListe / 2 - 0.42f, 0, -0.03f}, kLayerUI);
    col.Add<TouchCollider>().size = {0.8f, 0.8f};
    GameObject& strelica = Dete(col, "StrelicaPadajuci", {}, kLayerUI);
    // The scale of a closed list; when it opens, Lista turns y to -2, which flips the arrow.
    strelica.localScale = {2, 2, 2};
    Slika(strelica, "art/music/arrow", {0.24f, 0.16f}, Color::White(), 73);
    m.StrelicaPadajuci = &strelica;

    GameObject& lista = Dete(meni, "Lista", {0, -0.45f, 0}, kLayerUI);
    auto& pozadina = Dete(lista, "Pozadina", {0, -2.55f, 0.02f}, kLayerUI).Add<RectRenderer>();
    // Centred at -2.55, it spans y -0.05 to -5.05, enough for the last pill, whose lower edge is
    // at -4.5 - 0.33 = -4.83.
    pozadina.size = {kSirinaListe + 0.24f, 5.0f};
    pozadina.cornerRadius = 0.35f;
    pozadina.color = {0.45f, 0.25f, 0.55f, 0.92f};
    pozadina.sortingOrder = 64;
    for (int k = 0; k < 6; ++k) {
        std::string n = std::to_string(k + 1);
        // Row k must land at index k, because titles and highlighting use the index as the song
        // number. Names count from 1: k = 5 gives DugmePesma6 at y -4.5.
        m.naziviUListi.push_back(&Red(lista, "DugmePesma" + n, "art/home/buttons/DugmePesma" + n, -0.5f - 0.8f * k, 65));
    }
    lista.SetActive(false);
    return meni;
}

GameObject* NapraviMuzickuSobu(Engine& e) {
    World& w = e.world();
    GameObject* glavni = w.FindIncludingInactive("Glavni");
    if (!glavni) return nullptr;
    // The component is added only if the main screen has none yet: a second one would split the
    // songs from the one the hooks find.
    auto& m = glavni->Get<glavniEkranMuzika>() ? *glavni->Get<glavniEkranMuzika>() : glavni->Add<glavniEkranMuzika>();

    GameObject& koren = w.Create("MuzickaSobaDeo");
    GameObject& poz = Dete(koren, "Pozadina", {0, 1.25f, 4}, kLayerDefault);
    Slika(poz, "art/home/bg_room6", {19.2f, 10.8f}, {0.5f, 0.35f, 0.65f, 1}, -100);

    GameObject& kon = Dete(koren, "Kontrole", {}, kLayerUI);
    Dugme(kon, "DugmeBackCarols", {0, 4.3f, 0}, 1.05f);
    GameObject& meni = SpisakPesama(kon, m);

    GameObject& pesme = Dete(koren, "Pesmica", {}, kLayerDefault);
    for (int k = 0; k < 6; ++k) {
        GameObject& p = Dete(pesme, "Pesma" + std::to_string(k + 1), {}, kLayerDefault);
        auto& s = p.Add<AudioSource>();
        s.mixerGroup = "Muzika";
        s.volume = 0.85f;
        // The lists grow together, one entry a song, so that index k picks the player and the
        // tempo of the same song.
        m.Pesmica.push_back(&s);
        m.zvuciPesama.push_back("sounds/songs/" + std::to_string(k + 1));
        m.tempoPesama.push_back(kTempo[k]);
    }

    GameObject& st = Dete(Dete(koren, "Stanje", {}, kLayerUI), "MusicRoom", {}, kLayerUI);
    // Disabling this component ends the music, since musicEkran calls UgasiCarols from OnDisable.
    auto& me = st.Add<musicEkran>();
    me.muzika = &m;
    me.lista = &meni;
    // Half the list plus a margin: 4.3 / 2 + 0.1 = 2.25. LateUpdate takes off another 0.1, so
    // unless x is held at 0 the bar ends 0.2 short of the camera's half width.
    me.polaSirineListe = kSirinaListe / 2 + 0.1f;
    if (GameObject* hud = w.FindIncludingInactive("HudCamera")) me.HudCamera = hud->Get<Camera>();
    GameObject& naslov = Dete(st, "NaslovSobe6", {0, 4.75f, 0}, kLayerUI);
    AddText(naslov, "Music Room", 0.36f, {1, 0.95f, 0.82f, 1}, 15);
    return &koren;
}

glavniEkranMuzika* Muzika(glavniEkran& ge) {
    auto* m = ge.gameObject().Get<glavniEkranMuzika>();
    // Filled in on demand, since the room's builder does not set it; an animator already stored is
    // kept.
    if (m && !m->MackaAnim.get()) m->MackaAnim = ge.MackaAnim;
    return m;
}

// Initialising this constant does the registering, so the builder is reached by its key and needs
// no direct call.
const bool kSoba = ScenePartRegistry::Register("home/room/6", &NapraviMuzickuSobu);
// The returned true only gives the constant a value; the work is filling glavniEkran::dodaci,
// through which the main screen calls the room without knowing glavniEkranMuzika.
const bool kKuke = [] {
    auto& d = glavniEkran::dodaci;
    d.pokreniCarols = [](glavniEkran& ge) { if (auto* m = Muzika(ge)) m->PokreniCarols(); };
    d.ugasiCarols = [](glavniEkran& ge) { if (auto* m = Muzika(ge)) m->UgasiCarols(); };
    // The reason "dugme" counts as a change, so even a press on the current song switches the
    // dance and sends the list up.
    d.pustiPesmu = [](glavniEkran& ge, int k) { if (auto* m = Muzika(ge)) m->PustiPesmu(k, "dugme"); };
    d.padajuciMeni = [](glavniEkran& ge) { if (auto* m = Muzika(ge)) m->PadajuciMeni(); };
    d.podigniListu = [](glavniEkran& ge) { if (auto* m = Muzika(ge)) m->PodigniListu(); };
    return true;
}();

}  // namespace
}  // namespace purrlo
