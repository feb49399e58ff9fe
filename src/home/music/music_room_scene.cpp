// The music room (room 6 of the pet home): a stage to dance on, the back button, the
// drop-down song list and the six song players; and the main screen's hooks into it.
#include <string>

#include "game/scene_kit.h"
#include "game/scene_layers.h"
#include "home/glavniEkran.h"
#include "home/music/glavniEkranMuzika.h"
#include "home/music/musicEkran.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/scene_parts.h"
#include "platform/world.h"

namespace purrlo {

namespace {

// Beats a minute of each song (the dance follows them); the lullaby sways at its bar's pulse.
constexpr float kTempo[6] = {150, 100, 128, 92, 112, 56};
constexpr float kSirinaListe = 4.3f;
constexpr Color kRoze{1, 0.56f, 0.76f, 1};
constexpr Color kTekstBoja{0.3f, 0.12f, 0.3f, 1};

// A row of the list: the song's round icon and its name on a pill, all of it the button.
TextRenderer& Red(GameObject& lista, int k) {
    // Objects and art are numbered from 1, songs from 0: song 0 is DugmePesma1.
    std::string n = std::to_string(k + 1);
    // Rows stand 0.8 apart and their touch boxes are 0.74 high, so the boxes don't overlap. The
    // last row, k = 5, sits at -4.5; its lower edge, -4.83, still lies on the panel, which ends at
    // -5.05.
    GameObject& o = kit::Child(lista, {"DugmePesma" + n, {0, -0.5f - 0.8f * k, -0.05f}});
    kit::AddTouchBox(o, {kSirinaListe, 0.74f});
    // The same colour as Istakni gives a row that isn't playing; change both together.
    kit::AddRect(o, {.size = {kSirinaListe, 0.66f}, .color = {1, 0.95f, 0.98f, 0.96f}, .order = 65, .cornerRadius = 0.33f});
    GameObject& ik = kit::Child(o, {"Ikona", {-kSirinaListe / 2 + 0.4f, 0, -0.02f}});
    kit::AddSprite(ik, {.art = "art/home/buttons/DugmePesma" + n, .size = {0.62f, 0.62f}, .fallback = kRoze, .order = 66});
    // Istakni colours the row through this object's parent, so the name must stay a direct child
    // of the row.
    GameObject& t = kit::Child(o, {"Naziv", {0.3f, 0, -0.02f}});
    return kit::AddText(t, {.size = 0.28f, .color = kTekstBoja, .order = 67, .maxWidth = kSirinaListe - 1.1f});
}

GameObject& SpisakPesama(GameObject& kontrole, glavniEkranMuzika& m) {
    // The x of 1.2 lasts only until musicEkran::LateUpdate places the menu; without a HudCamera it
    // stays.
    GameObject& meni = kit::Child(kontrole, {"PadajuciMeni", {1.2f, 3.85f, 0}});
    auto& anim = meni.Add<Animator>();
    anim.controller = Resources::LoadController("anim/music/song_list.controller");
    m.PadajuciAnim = &anim;

    // The bar: what plays now; a press opens or closes the list.
    GameObject& traka = kit::Child(meni, {"DugggmePesmaAktivna"});
    kit::AddTouchBox(traka, {kSirinaListe, 0.8f});
    kit::AddRect(traka, {.size = {kSirinaListe, 0.78f}, .color = kRoze, .order = 70, .cornerRadius = 0.39f});
    GameObject& ik = kit::Child(traka, {"Ikona", {-kSirinaListe / 2 + 0.42f, 0, -0.02f}});
    kit::AddSprite(ik, {.art = "art/home/buttons/DugggmePesmaAktivna", .size = {0.7f, 0.7f}, .fallback = kRoze, .order = 71});
    GameObject& ime = kit::Child(traka, {"ImePesme", {0.05f, 0, -0.02f}});
    m.ImePesme = &kit::AddText(ime, {.size = 0.3f, .color = Color::White(), .order = 72, .maxWidth = kSirinaListe - 1.7f, .bold = true});

    // The arrow's own touch box, centred at 1.73, spans 1.33 to 2.13 and so lies within the bar,
    // whose edge is at 2.15.
    GameObject& col = kit::Child(meni, {"ColCarrols", {kSirinaListe / 2 - 0.42f, 0, -0.03f}});
    kit::AddTouchBox(col, {0.8f, 0.8f});
    GameObject& strelica = kit::Child(col, {"StrelicaPadajuci"});
    strelica.localScale = {2, 2, 2};
    kit::AddSprite(strelica, {.art = "art/music/arrow", .size = {0.24f, 0.16f}, .fallback = Color::White(), .order = 73});
    m.StrelicaPadajuci = &strelica;

    GameObject& lista = kit::Child(meni, {"Lista", {0, -0.45f, 0}});
    GameObject& ploca = kit::Child(lista, {"Ploca", {0, -2.55f, 0.02f}});
    kit::AddRect(ploca, {.size = {kSirinaListe + 0.24f, 5.0f}, .color = {0.45f, 0.25f, 0.55f, 0.92f}, .order = 64, .cornerRadius = 0.35f});
    // Song k must land at index k, since Istakni compares the index with trenutnaPesma.
    for (int k = 0; k < 6; ++k) m.naziviUListi.push_back(&Red(lista, k));
    lista.SetActive(false);
    return meni;
}

GameObject* BuildMuzickaSoba(Engine& e) {
    World& w = e.world();
    GameObject* glavni = w.FindIncludingInactive("Glavni");
    if (!glavni) return nullptr;
    // The component sits on Glavni because Muzika looks for it on the main screen's object. One
    // already there is reused.
    auto* postoji = glavni->Get<glavniEkranMuzika>();
    auto& m = postoji ? *postoji : glavni->Add<glavniEkranMuzika>();

    GameObject& koren = kit::Root(w, {"MuzickaSobaDeo"});
    GameObject& poz = kit::Child(koren, {"Pozadina", {0, 1.25f, 4}, kLayerDefault});
    kit::AddSprite(poz, {.art = "art/home/bg_room6", .size = kit::kRoomBackgroundSize, .fallback = {0.5f, 0.35f, 0.65f, 1}, .order = -100});

    GameObject& kon = kit::Child(koren, {"Kontrole", {}, kLayerUI});
    kit::Button(kon, {.name = "DugmeBackCarols", .position = {0, 4.3f, 0}});
    GameObject& meni = SpisakPesama(kon, m);

    GameObject& pesme = kit::Child(koren, {"Pesmica", {}, kLayerDefault});
    // Player and tempo are added in the same pass, so index k means the same song in both lists.
    // The count of six is repeated in kTempo, in the rows of SpisakPesama and in brojkeZaPesme: a
    // new song needs them all.
    for (int k = 0; k < 6; ++k) {
        GameObject& p = kit::Child(pesme, {"Pesma" + std::to_string(k + 1)});
        auto& s = p.Add<AudioSource>();
        s.mixerGroup = Mixer::kMusicGroup;
        s.volume = 0.85f;
        m.Pesmica.push_back(&s);
        s.clip = Resources::LoadSound("sounds/songs/" + std::to_string(k + 1));  // made when first needed
        m.tempoPesama.push_back(kTempo[k]);
    }

    // When this object is switched off, musicEkran::OnDisable silences the songs; the component
    // that plays them is on Glavni, outside the room's own objects.
    GameObject& st = kit::Child(kit::Child(koren, {"Stanje", {}, kLayerUI}), {"MusicRoom"});
    auto& me = st.Add<musicEkran>();
    me.muzika = &m;
    me.lista = &meni;
    me.polaSirineListe = kSirinaListe / 2 + 0.1f;
    if (GameObject* hud = w.FindIncludingInactive("HudCamera")) me.HudCamera = hud->Get<Camera>();
    kit::AddTitle(st, {.name = "NaslovSobe6", .text = "Music Room"});
    return &koren;
}

// Finds the songs' component for a hook; if there is none it returns null and the hook does
// nothing. The cat's animator is filled in here, and tried again at each call while it is empty.
glavniEkranMuzika* Muzika(glavniEkran& ge) {
    auto* m = ge.gameObject().Get<glavniEkranMuzika>();
    if (m && !m->MackaAnim.get()) m->MackaAnim = ge.MackaAnim;
    return m;
}

const bool kSoba = ScenePartRegistry::Register("home/room/6", &BuildMuzickaSoba);
const bool kKuke = [] {
    auto& d = glavniEkran::dodaci;
    d.pokreniCarols = [](glavniEkran& ge) { if (auto* m = Muzika(ge)) m->PokreniCarols(); };
    d.ugasiCarols = [](glavniEkran& ge) { if (auto* m = Muzika(ge)) m->UgasiCarols(); };
    // The reason differs from kPrviPut, so a press also changes the dance, even on the song that
    // is playing.
    d.pustiPesmu = [](glavniEkran& ge, int k) { if (auto* m = Muzika(ge)) m->PustiPesmu(k, "dugme"); };
    d.padajuciMeni = [](glavniEkran& ge) { if (auto* m = Muzika(ge)) m->PadajuciMeni(); };
    d.podigniListu = [](glavniEkran& ge) { if (auto* m = Muzika(ge)) m->PodigniListu(); };
    return true;
}();

}  // namespace
}  // namespace purrlo
