// Scene 8, Tic Tac Toe: the game screen (top bar, difficulty row or turn markers,
// the board with its marks and lines, the result message and the totals), the
// statistics screen and the themes screen, one camera drawing and picking them all.
#include "l10n/IksOksXML.h"
#include "game/layout.h"
#include "game/scene_kit.h"
#include "minigames/common/gradnja.h"
#include "minigames/common/ekrani.h"
#include "minigames/tictactoe/GamePlay.h"
#include "minigames/tictactoe/GlavnaSve.h"
#include "minigames/tictactoe/Manager.h"
#include "minigames/tictactoe/Manager2P.h"
#include "minigames/tictactoe/StartScript.h"
#include "minigames/tictactoe/StatsSkripta.h"
#include "minigames/tictactoe/Teme.h"
#include "l10n/jezici.h"
#include "platform/animation.h"
#include "platform/store.h"
#include "platform/engine.h"
#include "platform/resources.h"

namespace purrlo::tictactoe {

namespace {

const mini::Gradnja kG{"art/tictactoe/", "anim/tictactoe/"};
constexpr Color kTamno{0.29f, 0.17f, 0.10f, 1};
constexpr Color kBelo{1, 1, 1, 1};
constexpr float kCelija = 2.1f;   // cell pitch on the board
constexpr float kTablaY = 0.35f;  // board centre
constexpr float kRedTezina = 4.45f, kTraka = 5.7f;
// The statistics and themes panels' title icon and close button, inside the dashed border.
constexpr Vec3 kNaslovPanela{0, 4.7f, 0}, kZatvoriPanel{2.5f, 4.75f, 0};
constexpr float kCrtaGrida = 5.1f;  // just inside the board art's grid lines (5.14 long)
constexpr float kTekstPilule = 1.12f;  // a difficulty word's width on its 1.5 pill

// Adds the picture on a button's face as a square child named "Ikona". The calls below pass an
// `order` one above that of the object under it, so the icon is drawn over it.
GameObject& Ikona(GameObject& dugme, const std::string& art, Vec3 pos, float size, int order) {
    return kG.Slika(dugme, "Ikona", art, pos, {size, size}, order);
}

AudioSource& Zvuk(GameObject& parent, const std::string& ime) {
    return mini::Zvuk(parent, ime, "sounds/tictactoe/" + ime);
}

// Borrowed pointers to the audio sources under the "Zvuci" object. Both controllers and the themes
// screen use the same button sound, so it is not created twice.
struct Zvuci {
    AudioSource *potez, *pobeda, *poraz, *dugme, *easy, *medium, *hard;
};

Zvuci NapraviZvuke(World& w) {
    GameObject& z = w.Create("Zvuci");
    // Positional, in the order of the struct's fields; they share one type, so a swapped pair
    // would still compile and play the wrong sound.
    return {&Zvuk(z, "potez"), &Zvuk(z, "pobeda"), &Zvuk(z, "poraz"), &Zvuk(z, "dugme"),
            &Zvuk(z, "easy"),  &Zvuk(z, "medium"), &Zvuk(z, "hard")};
}

// The board: cells with their X and O pictures, and the eight strike-through lines.
TablaObjekti NapraviTablu(GameObject& ekran, IzgledTable& izgled) {
    TablaObjekti t;
    GameObject& tabla = kG.Slika(ekran, "Tabla", "board_home", {0, kTablaY, 0}, {6.7f, 6.7f}, 0);
    izgled.tabla = tabla.Get<SpriteRenderer>();  // nullptr when drawn as the fallback shape
    for (int i = 0; i < 9; ++i) {
        // Column i % 3 runs left to right and row i / 3 top to bottom: cell 5 lands at (2.1, 0)
        // and cell 6 at (-2.1, -2.1), relative to the board's centre.
        const float x = static_cast<float>(i % 3 - 1) * kCelija, y = static_cast<float>(1 - i / 3) * kCelija;
        // Manager::Klik reads the cell index from the last character of this name.
        GameObject& polje = tabla.AddChild("Polje" + std::to_string(i));
        polje.localPosition = {x, y, -0.1f};
        // A box of 2.0 on a pitch of 2.1 leaves a gap of 0.1, so neighbouring boxes do not
        // overlap.
        kit::AddTouchBox(polje, {kCelija - 0.1f, kCelija - 0.1f});
        for (int o = 0; o < 2; ++o) {
            GameObject& znak = kG.Slika(polje, o ? "O" : "X", o ? "o_yarn" : "x_yarn", {0, 0, 0}, {1.65f, 1.65f}, 5);
            kG.Klipovi(znak, {"znak_pojava"});
            // Must start hidden: Uvedi plays the entrance clip only on an object it finds
            // inactive.
            znak.SetActive(false);
            (o ? t.PoljaYPolja : t.PoljaXPolja)[static_cast<size_t>(i)] = &znak;
            (o ? izgled.oksevi : izgled.iksevi).push_back(znak.Get<SpriteRenderer>());
        }
    }
    // Rows 0-2, columns 0-2, diagonal 0-4-8, diagonal 2-4-6.
    for (int k = 0; k < 8; ++k) {
        // The parent carries position, angle and clip, the child "Crta" the art, so the length
        // below runs along the parent's own x axis.
        GameObject& l = tabla.AddChild("Linija" + std::to_string(k));
        l.localPosition = {0, 0, -0.2f};
        // Across the grid's lines, never past them.
        float duzina = kCrtaGrida;
        if (k < 3) l.localPosition.y = static_cast<float>(1 - k) * kCelija;
        else if (k < 6) {
            l.localPosition.x = static_cast<float>(k - 4) * kCelija;
            l.localEulerAngles = {0, 0, 90};
        } else {
            // 5.1 times 1.4 is 7.14, while the exact diagonal of a 5.1 square is about 7.21.
            duzina = kCrtaGrida * 1.4f;  // corner to corner, a little short of the grid box
            // 0-4-8 falls from the upper left to the lower right, 2-4-6 rises from the lower left.
            l.localEulerAngles = {0, 0, k == 6 ? -45.f : 45.f};
        }
        GameObject& crta = kG.Slika(l, "Crta", "line", {0, 0, 0}, {duzina, 0.42f}, 8);
        kG.Klipovi(l, {"linija_crtanje"});
        izgled.linije.push_back(crta.Get<SpriteRenderer>());
        l.SetActive(false);
        // The slot has to equal the index into kLinije, because ProveriKrajIgre shows the object
        // at the index PrvaLinija returns.
        t.Linije[static_cast<size_t>(k)] = &l;
    }
    return t;
}

// The result message under the board: the winner's symbol and "wins!", or "Draw!".
void NapraviPoruku(GameObject& ekran, TablaObjekti& t, IzgledTable& izgled, bool rtl, TextRenderer*& pobedio,
                   TextRenderer*& nereseno) {
    // Spans y from about -4.63 to -3.28, between the board's lower edge at -3.0 and the totals,
    // whose badges reach up to -4.95 before any edge following. Order 20 puts it over marks and
    // lines.
    GameObject& p = kG.Slika(ekran, "Poruka", "message", {0, -3.95f, 0}, {5.8f, 1.35f}, 20);
    kG.Klipovi(p, {"poruka_pojava"});
    // Both symbols share one place; PrikaziPoruku shows the winner's alone, and neither on a draw.
    GameObject& x = kG.Slika(p, "PorukaX", "x_yarn", {-1.75f, 0.02f, 0}, {0.95f, 0.95f}, 22);
    GameObject& o = kG.Slika(p, "PorukaY", "o_yarn", {-1.75f, 0.02f, 0}, {0.95f, 0.95f}, 22);
    izgled.iksevi.push_back(x.Get<SpriteRenderer>());
    izgled.oksevi.push_back(o.Get<SpriteRenderer>());
    // The winner's symbol sparkles while it shows (never on a draw).
    for (GameObject* znak : {&x, &o}) {
        kit::ParticleDef iskre = kit::Sparkles();
        iskre.rate = 18;
        iskre.speed = 1.1f;
        iskre.box = {0.6f, 0.6f};
        iskre.order = 24;
        kit::AddParticles(kit::Child(*znak, {"Iskre"}), iskre);
    }
    // Right to left, the symbol follows the word.
    if (rtl) {
        x.localPosition.x = o.localPosition.x = 1.75f;
    }
    // The word is moved 0.45 away from the symbol's side; "Draw!" has no symbol, so it is centred
    // and may be wider.
    pobedio = &mini::Natpis(p, "PobedioText", "wins!", {rtl ? -0.45f : 0.45f, 0, 0}, 0.62f, kTamno, 22, 3.4f);
    nereseno = &mini::Natpis(p, "NereshenoText", "Draw!", {0, 0, 0}, 0.62f, kTamno, 22, 4.8f);
    t.Poruka = &p;
    t.PorukaX = &x;
    t.PorukaY = &o;
    t.PobedioText = &pobedio->gameObject();
    t.NereshenoText = &nereseno->gameObject();
    p.SetActive(false);
}

// The three totals at the bottom: X wins, O wins, draws.
void NapraviRezultate(GameObject& ekran, TablaObjekti& t, IzgledTable& izgled) {
    GameObject& red = ekran.AddChild("Rezultati");
    red.localPosition = {0, -5.45f, 0};
    const char* znakovi[] = {"x_yarn", "o_yarn", "draw"};
    for (int i = 0; i < 3; ++i) {
        GameObject& b = kG.Slika(red, "Rezultat" + std::to_string(i), "score_badge", {(i - 1) * 2.3f, 0, 0},
                              {2.1f, 1.0f}, 10);
        GameObject& z = kG.Slika(b, "Znak", znakovi[i], {-0.55f, 0, 0}, {0.7f, 0.7f}, 11);
        // Only the X and O symbols follow the theme; the draw symbol joins neither list.
        if (i == 0) izgled.iksevi.push_back(z.Get<SpriteRenderer>());
        if (i == 1) izgled.oksevi.push_back(z.Get<SpriteRenderer>());
        t.Rezultati[static_cast<size_t>(i)] = &mini::Natpis(b, "Broj", "0", {0.35f, 0, 0}, 0.55f, kTamno, 11, 1.0f);
    }
}

// A built screen and its translatable texts. The position in `tekstovi` is the slot number, so an
// absent text is held by nullptr instead of being left out.
struct Ekran {
    GameObject* root;
    std::vector<TextRenderer*> tekstovi;
};

// Builds the bars, the board, the message and the totals, then both controllers, and wires them
// together. `izgledOut` hands out the theme applier, which the themes screen needs later.
Ekran NapraviIgru(World& w, Camera& cam, const Zvuci& z, bool rtl, IzgledTable*& izgledOut) {
    GameObject& ekran = w.Create("EkranIgra");
    auto& izgled = ekran.Add<IzgledTable>();
    izgled.kamera = &cam;
    izgledOut = &izgled;
    Ekran out{&ekran, {}};

    GameObject& traka = ekran.AddChild("GornjaTraka");
    // This script handles "Stats" and "Themes"; the home button on the same bar is handled by
    // Manager::Klik under the name "ExitDugme".
    auto& gp = traka.Add<GamePlay>();
    Ikona(kG.Dugme(traka, "ExitDugme", "button_round", {-2.95f, kTraka, 0}, {0.95f, 0.95f}, 30), "icon_home",
          {0, 0.03f, 0}, 0.52f, 31);
    Ikona(kG.Dugme(traka, "Stats", "button_round", {1.95f, kTraka, 0}, {0.95f, 0.95f}, 30), "icon_stats",
          {0, 0.03f, 0}, 0.52f, 31);
    Ikona(kG.Dugme(traka, "Themes", "button_round", {2.95f, kTraka, 0}, {0.95f, 0.95f}, 30), "icon_themes",
          {0, 0.03f, 0}, 0.55f, 31);

    // One player: the difficulty row with its marker, and the button to two players.
    GameObject& single = ekran.AddChild("GornjiSingle");
    // Starts on the first pill and is drawn one order below the buttons; PostaviOznaku moves it
    // but keeps the z given here.
    GameObject& obelezi = kG.Slika(single, "Obelezi", "marker", {-2.43f, kRedTezina, 0.1f}, {1, 1.05f}, 29);
    std::array<ObjectRef, 4> tezine;
    const char* imena[] = {"Easy", "Medium", "Hard", "Expert"};
    const char* pilule[] = {"pill_easy", "pill_medium", "pill_hard", "pill_expert"};
    const int red = kit::NewRow();
    for (int i = 0; i < 4; ++i) {
        // Pills stand at x -2.43, -0.81, 0.81 and 2.43: steps of 1.62 for a width of 1.5 leave
        // 0.12 free. Klik looks their names up in kTezineImena.
        GameObject& d = kG.Dugme(single, imena[i], pilule[i], {-2.43f + 1.62f * i, kRedTezina, 0}, {1.5f, 0.78f}, 30);
        // Inside the pill's rim with room to spare, however long the word.
        TextRenderer& t = mini::Natpis(d, "Tekst", imena[i], {0, 0.02f, -0.01f}, 0.36f, kBelo, 32, kTekstPilule);
        t.sizeGroup = red;
        out.tekstovi.push_back(&t);
        tezine[static_cast<size_t>(i)] = &d;
    }
    GameObject& dvaPL = kG.Dugme(single, "2PL", "pill_mode", {-0.5f, kTraka, 0}, {2.9f, 0.85f}, 30);
    Ikona(dvaPL, "icon_two", {-1.02f, 0.02f, 0}, 0.62f, 31);
    TextRenderer& dvaTekst = mini::Natpis(dvaPL, "Tekst", "Two Players", {0.32f, 0.02f, -0.01f}, 0.34f, kBelo, 32, 1.95f);

    // Two players: back to one player, and whose turn it is.
    GameObject& multi = ekran.AddChild("GornjiMulti");
    // Same place and size as "2PL": the parents GornjiSingle and GornjiMulti take turns, and
    // DvaIgraca switches from the first to the second.
    GameObject& jedanPL = kG.Dugme(multi, "1PL", "pill_mode", {-0.5f, kTraka, 0}, {2.9f, 0.85f}, 30);
    Ikona(jedanPL, "icon_one", {0, 0.02f, 0}, 0.66f, 31);
    GameObject& turnX = kG.Slika(multi, "TurnZnakX", "turn", {-1.7f, kRedTezina, 0}, {2.6f, 0.95f}, 30);
    GameObject& turnY = kG.Slika(multi, "TurnZnakY", "turn", {1.7f, kRedTezina, 0}, {2.6f, 0.95f}, 30);
    for (GameObject* tz : {&turnX, &turnY}) {
        GameObject& znak = kG.Slika(*tz, "Znak", tz == &turnX ? "x_yarn" : "o_yarn", {0, 0, -0.01f}, {0.75f, 0.75f}, 31);
        (tz == &turnX ? izgled.iksevi : izgled.oksevi).push_back(znak.Get<SpriteRenderer>());
        kG.Klipovi(*tz, {"potez_puls"});
    }
    multi.SetActive(false);

    // The next two builders add to this value, so it has to be complete before the controllers
    // copy it below; later additions would reach neither.
    TablaObjekti tabla = NapraviTablu(ekran, izgled);
    TextRenderer *pobedio = nullptr, *nereseno = nullptr;
    NapraviPoruku(ekran, tabla, izgled, rtl, pobedio, nereseno);
    NapraviRezultate(ekran, tabla, izgled);
    // On a taller screen the bars stand at its edges, the board in the middle.
    for (GameObject* o : {&traka, &single, &multi, ekran.FindChild("Rezultati")}) {
        auto& f = o->Add<FollowScreenEdge>();
        f.top = o != ekran.FindChild("Rezultati");
        f.kamera = &cam;
    }
    // Slots: Easy, Medium, Hard, Expert, "wins!" x2, "Draw!" x2, two players.
    out.tekstovi.insert(out.tekstovi.end(), {pobedio, nullptr, nereseno, nullptr, &dvaTekst});

    // The controllers are children of the screen, so hiding it for statistics or themes stops them
    // too; Manager::OnEnable picks up a turn or result left open.
    GameObject& sp = ekran.AddChild("Singleplayer");
    auto& m = sp.Add<Manager>();
    GameObject& mp = ekran.AddChild("Multiplayer");
    auto& m2 = mp.Add<Manager2P>();
    // Each controller gets its own copy of the references, but they point at the same scene
    // objects, so both draw on one visible board.
    m.tabla = m2.tabla = tabla;
    m.Tezine = tezine;
    m.Obelezi = &obelezi;
    m.Multiplayer = &mp;
    m.GornjiSingle = &single;
    m.GornjiMulti = &multi;
    m.zvukPotez = z.potez;
    m.zvukPobedioSi = z.pobeda;
    m.zvukIzgubioSi = z.poraz;
    m.DugmeZvuk = z.dugme;
    m.ZvukEasy = z.easy;
    m.ZvukMedium = z.medium;
    m.ZvukHard = z.hard;
    m2.TurnZnakX = &turnX;
    m2.TurnZnakY = &turnY;
    m2.Singleplayer = &sp;
    m2.SingleGornji = &single;
    m2.GornjiMulti = &multi;
    m2.zvukPotez = z.potez;
    m2.DugmeZvuk = z.dugme;
    sp.SetActive(false);  // the top bar wakes it
    mp.SetActive(false);
    gp.Singleplayer = &sp;
    return out;
}

// One row of the statistics table: its label and the three counts.
StartScript::Trojka Red(GameObject& tabela, const std::string& ime, float y, TextRenderer*& natpis,
                        const std::string& tekst, int velicina) {
    // The label comes back through `natpis`, which each call overwrites, so a caller that needs it
    // later has to keep it before building the next row.
    GameObject& r = kG.Slika(tabela, ime, "stats_row", {0, y, 0}, {5.8f, 0.82f}, 62);
    natpis = &mini::Natpis(r, "Naziv", tekst, {-1.4f, 0, -0.01f}, 0.36f, kTamno, 63, 2.5f);
    natpis->sizeGroup = velicina;
    StartScript::Trojka t;
    for (int i = 0; i < 3; ++i)
        t[static_cast<size_t>(i)] = &mini::Natpis(r, "Broj" + std::to_string(i), "0", {0.7f + 0.9f * i, 0, -0.01f}, 0.4f,
                                            kTamno, 63, 0.9f);
    return t;
}

Ekran NapraviStatistiku(World& w, StartScript& start) {
    GameObject& ekran = w.Create("EkranStatistika");
    ekran.Add<StatsSkripta>();
    Ekran out{&ekran, {}};
    kG.Slika(ekran, "Panel", "panel", {0, 0, 0.5f}, {6.9f, 11.6f}, 60);
    Ikona(kG.Slika(ekran, "Naslov", "button_round", kNaslovPanela, {1.0f, 1.0f}, 62), "icon_stats", {0, 0.03f, 0}, 0.6f, 63);
    Ikona(kG.Dugme(ekran, "CloseStats", "button_round", kZatvoriPanel, {0.8f, 0.8f}, 63), "icon_close",
          {0, 0.03f, 0}, 0.45f, 64);
    GameObject& tabela = ekran.AddChild("Statistika");
    tabela.localPosition.y = -0.2f;  // the column heads clear the title and close button
    // Column heads: X wins, O wins, draws.
    const char* glave[] = {"x_yarn", "o_yarn", "draw"};
    for (int i = 0; i < 3; ++i) kG.Slika(tabela, std::string("Glava") + glave[i], glave[i], {0.7f + 0.9f * i, 4.0f, 0},
                                      {0.6f, 0.6f}, 63);
    TextRenderer* n = nullptr;
    std::vector<TextRenderer*> natpisi;
    const int nazivi = kit::NewRow();  // the row names read at one size
    // The totals row has no word: its label stays empty and only carries the icon.
    start.Total = Red(tabela, "Total", 3.1f, n, "", nazivi);
    Ikona(n->gameObject(), "icon_total", {0, 0, -0.01f}, 0.6f, 64);
    const char* tezine[] = {"Easy", "Medium", "Hard", "Expert"};
    StartScript::Trojka* polja[] = {&start.Easy, &start.Medium, &start.Hard, &start.Expert};
    for (int i = 0; i < 4; ++i) {
        *polja[i] = Red(tabela, std::string("Red") + tezine[i], 2.15f - 0.92f * i, n, tezine[i], nazivi);
        natpisi.push_back(n);
    }
    Ikona(kG.Dugme(tabela, "DugmeReset1Play", "button_round", {2.45f, -1.75f, 0}, {0.8f, 0.8f}, 63), "icon_reset",
          {0, 0.03f, 0}, 0.45f, 64);
    start.TwoPlayers = Red(tabela, "RedDvaIgraca", -3.05f, n, "Two Players", nazivi);
    // Kept apart from `natpisi`, because its slot is the ninth, after four that this screen leaves
    // empty.
    TextRenderer* dva = n;
    Ikona(kG.Dugme(tabela, "DugmeReset2Play", "button_round", {2.45f, -4.05f, 0}, {0.8f, 0.8f}, 63), "icon_reset",
          {0, 0.03f, 0}, 0.45f, 64);
    start.Statistika = &tabela;
    // A second set of the difficulty and two-player words for this screen.
    out.tekstovi = {natpisi[0], natpisi[1], natpisi[2], natpisi[3], nullptr, nullptr, nullptr, nullptr, dva};
    ekran.SetActive(false);
    return out;
}

GameObject& NapraviTeme(World& w, IzgledTable& izgled, AudioSource& zvuk) {
    GameObject& ekran = w.Create("EkranTeme");
    auto& teme = ekran.Add<Teme>();
    kG.Slika(ekran, "Panel", "panel", {0, 0, 0.5f}, {6.9f, 11.6f}, 60);
    Ikona(kG.Slika(ekran, "Naslov", "button_round", kNaslovPanela, {1.0f, 1.0f}, 62), "icon_themes", {0, 0.03f, 0}, 0.62f, 63);
    Ikona(kG.Dugme(ekran, "CloseThemes", "button_round", kZatvoriPanel, {0.8f, 0.8f}, 63), "icon_close",
          {0, 0.03f, 0}, 0.45f, 64);
    // Rests on the first theme's place and is drawn below the buttons; its 3.05 shows as a rim of
    // 0.175 around a button of 2.7.
    GameObject& oznaka = kG.Slika(ekran, "Oznaka", "theme_ring", {-1.55f, 2.0f, 0.1f}, {3.05f, 3.05f}, 61);
    for (size_t i = 0; i < kTeme.size(); ++i) {
        const Tema& t = kTeme[i];
        // Two by two: themes 0 and 1 at y 2.0, 2 and 3 at -1.6, even numbers on the left.
        const Vec3 p{i % 2 ? 1.55f : -1.55f, i < 2 ? 2.0f : -1.6f, 0};
        // Drops 14 characters, the length of the "art/tictactoe/" prefix that kG already holds. A
        // path in kTeme shorter than that would make substr throw std::out_of_range.
        GameObject& d = kG.Dugme(ekran, t.ime, std::string(t.tabla).substr(14), p, {2.7f, 2.7f}, 62);
        kG.Slika(d, "X", std::string(t.iks).substr(14), {-0.45f, 0.45f, -0.01f}, {0.75f, 0.75f}, 63);
        kG.Slika(d, "O", std::string(t.oks).substr(14), {0.45f, -0.45f, -0.01f}, {0.75f, 0.75f}, 63);
    }
    teme.izgled = &izgled;
    teme.Oznaka = &oznaka;
    teme.DugmeZvuk = &zvuk;
    ekran.SetActive(false);
    return ekran;
}

// Builds the whole scene with all three screens left inactive. The order matters: NapraviTeme
// dereferences `izgled`, which NapraviIgru sets, and `start` must exist before NapraviStatistiku
// stores its rows there.
void BuildTicTacToe(Engine& e) {
    World& w = e.world();
    Camera& cam = mini::GlavnaKamera(w, {.background = kTeme[0].pozadina, .hud = false, .okvir = {7.2f, 12.8f}});
    GameObject& poz = kit::Root(w, {"Pozadina", {0, 0, 5}});
    kit::AddSprite(poz, {.art = "art/tictactoe/background", .size = {26, 14}, .order = -50, .tint = {1, 1, 1, 0.55f}});
    mini::Pokrij(poz, cam, {26, 14});

    const Zvuci z = NapraviZvuke(w);
    auto& start = w.Create("Start").Add<StartScript>();
    IzgledTable* izgled = nullptr;
    // Read once while building, so a language change afterwards does not move the message's symbol
    // until the scene is built again.
    const bool rtl = e.store().GetString("jezik") == kArapski;
    Ekran igra = NapraviIgru(w, cam, z, rtl, izgled);
    Ekran stat = NapraviStatistiku(w, start);
    GameObject& teme = NapraviTeme(w, *izgled, *z.dugme);
    start.Themes = &teme;
    start.SvePocetak = igra.root;
    start.Singleplayer = igra.root->FindChild("Singleplayer");
    start.Multiplayer = igra.root->FindChild("Multiplayer");
    igra.root->SetActive(false);

    auto& glavna = w.Create("GLAVNI").Add<GlavnaSve>();
    // The position is the screen number of UkljuciEkran: GamePlay sends "0" for statistics and "2"
    // for themes.
    glavna.Ekrani = {stat.root, igra.root, &teme};

    // The texts in the player's language: the game screen's, then the statistics'.
    for (const Ekran* ek : {&igra, &stat}) {
        auto& xml = w.Create(ek == &igra ? "JezikIgra" : "JezikStatistika").Add<IksOksXML>();
        // Empty slots are passed on too; skipping them would shift the later texts into wrong
        // slots.
        for (TextRenderer* t : ek->tekstovi) xml.Tekstovi.push_back(t);
    }
}

// Initialising this constant registers the scene during static initialisation, so no other code
// has to name BuildTicTacToe, which is local to this unit.
const bool kRegistered = [] {
    SceneRegistry::Register(8, "Tic Tac Toe", &BuildTicTacToe);
    return true;
}();

}  // namespace

}  // namespace purrlo::tictactoe
