/*
 * Runs one game of guesses on the board, from drawing the code to starting the end sequence. Start
 * picks and places the hidden code; after that Update turns a tap into Klik, which fills the first
 * free hole, takes a peg back or submits a full row to KrajLinije. indekslinija is the row being
 * filled and rises with each submitted row. kraj is true while guesses are taken, and it is
 * cleared just before Won or Lost is called here, so a game does not end twice. The score passes
 * from game to game through the stored "skor".
 */
#include "minigames/mastermind/Galavana.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "minigames/common/konvencije.h"
#include "minigames/mastermind/pogodak.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/store.h"
#include "platform/time.h"

namespace purrlo::mastermind {

namespace {
constexpr int kZvukDugme = 1, kZvukPeg = 2, kZvukLinija = 3, kZvukPobeda = 4, kZvukPoraz = 5;
constexpr float kPauzaKraja = 2;

bool Vidljiv(const ObjectRef& r) {
    GameObject* o = r.get();
    return o && o->activeInHierarchy();
}
void Pokazi(const ObjectRef& r, bool on) {
    if (GameObject* o = r.get()) o->SetActive(on);
}
void Tekst(const Ref<TextRenderer>& r, int v) {
    if (TextRenderer* t = r.get()) t->text = std::to_string(v);
}
void Tekst(const std::array<Ref<TextRenderer>, 2>& r, int v) {
    for (const auto& t : r) Tekst(t, v);
}
}  // namespace

void Galavana::Messages(MessageTable& t) {
    t.On("KrajLinije", &Galavana::KrajLinije);
    t.On("Won", &Galavana::Won);
    t.On("Lost", &Galavana::Lost);
}

void Galavana::Zvuk(int n) const { Send("ZvuciMaster", "PustiZvuk", n); }

void Galavana::Start() {
    if (store().HasKey("skor")) {
        // A damaged stored score starts the run within the shown range.
        poeni = std::clamp(store().GetInt("skor"), 0, kNajvisePoena);
        Tekst(skor, poeni);
    } else {
        store().SetInt("skor", 0);
        Tekst(skor, 0);
    }
    // The slots are drawn independently, so a colour can occur more than once in the code.
    for (int& k : kombinacija) k = random().Range(0, kBrojBoja);
    for (int i = 0; i < kBrojSlotova; ++i) {
        GameObject* sablon = sabloni[static_cast<size_t>(kombinacija[i])].get();
        if (!sablon || !TatkoZaKombinaciju) continue;
        GameObject& kugla = engine().world().Instantiate(*sablon, TatkoZaKombinaciju.get());
        // These offsets are relative to the parent the scene gives, at (-1.2, -0.808): slot 0
        // lands at x -1.726 and slot 3 at 3.038 on the board, in line with the guess holes, at
        // height 9.0.
        kugla.localPosition = {static_cast<float>(i) * 1.588f - 0.526f, 9.808f, 0};
        kugla.SetActive(true);
    }
    store().SetInt("izdruge", 1);
}

bool Galavana::KrajVidljiv() const { return Vidljiv(KrajHolder) || Vidljiv(KrajHolder2); }

void Galavana::Pauziraj() {
    store().SetInt("klik", Kliknuto ? 1 : 0);
    mini::Pauziraj(*this, HUD.get(), HolderPauza.get());
}

// Runs after the frame's updates. If the overlay closes before this script's Update, the value
// from the previous frame still blocks that Update, so the tap that closed the overlay can't also
// place a peg.
void Galavana::LateUpdate() { pauzaBila_ = Vidljiv(HolderPauza); }

void Galavana::Update() {
    // The pause overlay owns the input while it is open, and in the frame it closed.
    if (pauzaBila_ || Vidljiv(HolderPauza)) return;
    const Input& in = input();
    if (in.backPressed() && !Vidljiv(YouWon) && !Vidljiv(YouLost)) {
        if (kraj && !KrajVidljiv()) Pauziraj();  // an end under way waits for its panel
        return;
    }
    if (GameObject* o = PustenNa(*this, kamera)) Klik(o);
    // A solved eighth line has already cleared kraj inside KrajLinije, so only a failed one
    // reaches Lost.
    if (indekslinija >= kBrojLinija && !Vidljiv(YouWon) && kraj) {
        kraj = false;
        Lost();
    }
}

void Galavana::Klik(GameObject* o) {
    if (!o) return;
    if (o == DugmePauza.get()) {
        if (!kraj || KrajVidljiv()) return;
        Pauziraj();
        Zvuk(kZvukDugme);
        return;
    }
    // Once an end sequence has begun the board takes no more guesses.
    if (!kraj || indekslinija >= kBrojLinija) return;
    for (int f = 0; f < kBrojBoja; ++f)
        if (o == dugmiciboje[static_cast<size_t>(f)].get()) StaviBoju(f);
    // Only slots of the current row are marked in postavljeno, so the old references that earlier
    // rows leave in Zabrisanje can't match. Taking back slot 1 of a full row leaves a gap, which
    // the next colour fills.
    for (int j = 0; j < kBrojSlotova; ++j)
        if (postavljeno[j] && o == Zabrisanje[j].get()) {
            Pokazi(DugmeOK, false);
            postavljeno[j] = false;
            engine().world().Destroy(o);
            Zabrisanje[j] = {};
            Zvuk(kZvukPeg);
            break;
        }
    const bool pun = std::all_of(postavljeno.begin(), postavljeno.end(), [](bool b) { return b; });
    if (pun && o != DugmeOK.get()) Pokazi(DugmeOK, true);
    if (o == DugmeOK.get() && Vidljiv(DugmeOK)) {
        Kliknuto = true;
        Pokazi(DugmeOK, false);
        DugmeOK->localPosition = {-3.06f, static_cast<float>(indekslinija + 1) * 1.98f - 1.3f, 0};
        KrajLinije();
        Zvuk(kZvukLinija);
    }
}

void Galavana::StaviBoju(int f) {
    int j = 0;
    while (j < kBrojSlotova && postavljeno[j]) ++j;
    GameObject* sablon = sabloni[static_cast<size_t>(f)].get();
    GameObject* red = TatkoLinija[static_cast<size_t>(indekslinija)].get();
    if (j == kBrojSlotova || !sablon || !red) return;
    GameObject& peg = engine().world().Instantiate(*sablon, red);
    peg.localPosition = pozicije[j];
    peg.SetActive(true);
    if (Animation* a = peg.Get<Animation>(); a && a->Has("peg_pojava")) a->Play("peg_pojava");
    Zabrisanje[j] = &peg;
    boje[j] = f;
    postavljeno[j] = true;
    Zvuk(kZvukPeg);
}

void Galavana::KrajLinije() {
    // A message can call this as well as Klik, so the full row and the line limit are checked
    // again.
    if (!std::all_of(postavljeno.begin(), postavljeno.end(), [](bool b) { return b; })) return;
    if (indekslinija >= kBrojLinija) return;
    // Raised before scoring, so from here on it is the 1-based number of the line just played, as
    // PoeniPosle and TackiceLinije expect, and also the index of the next row.
    ++indekslinija;
    const Odgovor o = Oceni(kombinacija, boje);
    iznakipoz = o.crni;
    samoznak = o.beli;
    if (iznakipoz == kBrojSlotova) {
        const auto t = static_cast<int64_t>(std::floor(time().timeSinceLevelLoad()));
        poeni = PoeniPosle(poeni, indekslinija, t);
        store().SetInt("skor", poeni);
        Tekst(skor, poeni);
        if (kraj) {
            kraj = false;
            Won();
        }
    }
    Log("pogodjenih i mesta i znaka : " + std::to_string(iznakipoz) + "    a pogodjenih samo znaka : " +
        std::to_string(samoznak));
    TackiceLinije(indekslinija, o);
    if (GameObject* r = OznakaReda.get()) {
        GameObject* red = indekslinija < kBrojLinija ? TatkoLinija[static_cast<size_t>(indekslinija)].get() : nullptr;
        r->SetActive(red && kraj);
        if (red) r->localPosition = {r->localPosition.x, red->localPosition.y, r->localPosition.z};
    }
    iznakipoz = samoznak = 0;
    // Clearing the flags alone opens the next row; the played pegs stay on the board.
    postavljeno.fill(false);
}

void Galavana::TackiceLinije(int n, Odgovor o) {
    // n counts from 1. For n = 3 dy is 3.96, so the upper pair sits at y -1.89 and the lower at
    // -2.64.
    const float dy = razlikavelikay * static_cast<float>(n - 1);
    const Vec3 mesta[kBrojSlotova] = {
        {tackica1x, tackica1y + razlikamalay + dy, 0},
        {tackica1x + razlikamalax, tackica1y + razlikamalay + dy, 0},
        {tackica1x, tackica1y + dy, 0},
        {tackica1x + razlikamalax, tackica1y + dy, 0},
    };
    GameObject* roditelj = ParentZaTackice.get();
    // Shared by both calls of stavi, so the white pegs follow the black ones. It also advances
    // when a template is missing, which keeps the places in step.
    int slot = 0;
    auto stavi = [&](const ObjectRef& sablon, int koliko) {
        for (int i = 0; i < koliko && slot < kBrojSlotova; ++i, ++slot) {
            if (!sablon || !roditelj) continue;
            GameObject& t = engine().world().Instantiate(*sablon.get(), roditelj);
            t.localPosition = mesta[slot];
            t.SetActive(true);
        }
    };
    stavi(crnaTackica, o.crni);
    stavi(belaTackica, o.beli);
}

void Galavana::Won() { StartSequence("Won", WonSekvenca()); }
void Galavana::Lost() { StartSequence("Lost", LostSekvenca()); }

// The outcome is stored when the sequence starts, so that nothing done during the
// board's 2 s farewell (a pause, Quit, Restart, closing the app) can undo a win or a loss.
Sequence Galavana::WonSekvenca() {
    if (GameObject* t = Tabla.get())
        if (Animation* a = t->Get<Animation>()) a->Play("AnimacijaZaTablu");
    store().IncrementInt("pobede");
    poeni = std::min(poeni, kNajvisePoena);
    store().SetInt("skor", poeni);
    const int najbolji = std::max(store().GetInt("high"), poeni);
    // A run that beats the best score keeps it even if the player never loses.
    if (poeni > store().GetInt("high")) store().SetInt("high", poeni);
    Send("Komunikacija", "SkorZaMastermind", najbolji);
    co_await Wait(kPauzaKraja);
    Pokazi(DugmeOK, false);
    Pokazi(DugmePauza, false);  // nothing left to pause
    Pokazi(KrajHolder, true);
    Zvuk(kZvukPobeda);
    Tekst(HighScoreText, najbolji);
    Tekst(ScoreText, poeni);
}

Sequence Galavana::LostSekvenca() {
    if (GameObject* t = Tabla.get())
        if (Animation* a = t->Get<Animation>()) a->Play("AnimacijaZaTablu");
    poeni = std::min(poeni, kNajvisePoena);
    // With nothing stored even a score of 0 is a record; an equal score is not.
    const bool rekord = !(store().HasKey("high") && store().GetInt("high") >= poeni);
    const int najbolji = rekord ? poeni : store().GetInt("high");
    if (rekord) {
        store().SetInt("high", poeni);
        Send("Komunikacija", "SkorZaMastermind", poeni);
    }
    // A loss ends the run, so the next game starts from 0; poeni keeps its value for the panel.
    store().SetInt("skor", 0);
    co_await Wait(kPauzaKraja);
    Pokazi(DugmeOK, false);
    Pokazi(DugmePauza, false);
    Pokazi(KrajHolder2, true);
    Zvuk(kZvukPoraz);
    Tekst(HighScoreText, najbolji);
    Tekst(ScoreText, poeni);
}

// The argument is ignored, so either value opens the overlay unless the game is ending or the
// overlay is already open.
void Galavana::OnApplicationPause(bool) {
    if (!kraj || KrajVidljiv() || Vidljiv(HolderPauza)) return;
    store().SetInt("klik", Kliknuto ? 1 : 0);
    Pokazi(HolderPauza, true);
}

}  // namespace purrlo::mastermind
