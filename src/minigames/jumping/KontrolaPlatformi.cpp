/*
 * Builds the course band by band above the climbing cat. Start lays the opening rows or shows the
 * tutorial; after that an accepted Presao5Metra call handles the band 15 units above the given
 * height, either continuing a running series (PomeranjeBrojka, SlovaBrojka, FederSkela) or drawing
 * a kind with IzvuciVrstu for Gradi. The family methods choose a layout by height and chance and
 * end in Postavi, which takes hidden platforms from the pools. PrethodnaPlatforma and
 * prethodnaPrethodna carry the history between calls, so the order of their updates matters.
 */
#include "minigames/jumping/KontrolaPlatformi.h"

#include <cmath>
#include <cstdlib>

#include "minigames/jumping/PoVisini.h"
#include "minigames/jumping/Pudla.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/store.h"
#include "platform/time.h"

namespace purrlo::jumping {

namespace {

constexpr const char* kTutorijalKljuc = "Tutorijal";
// Rows are counted from 1, so the first lies at -5 + 0.8 = -4.2 and the second at -3.4.
constexpr float kPocetak = -5, kRedovi = 0.8f;

using V = Vrsta;
// A column-placed point of a shape.
constexpr Tacka C(V v, int kolona, float y, int pomoc = 0) { return Tacka{v, 0, y, pomoc, kolona}; }

}  // namespace

bool KontrolaPlatformi::Leti() const {
    Pudla* p = PudlicaSkripta.get();
    return p && p->Leti();
}

bool KontrolaPlatformi::LetiBezFedera() const {
    Pudla* p = PudlicaSkripta.get();
    return p && (p->ElisaUkljucena || p->OdskocnaAktivna || p->RaketaAktivna);
}

bool KontrolaPlatformi::Ozivljava() const {
    Pudla* p = PudlicaSkripta.get();
    return p && p->Ozivljavanje;
}

// Range leaves out its upper bound: Kolona(0, 6) draws one of columns 0 to 5.
float KontrolaPlatformi::Kolona(int a, int b) { return Kolona(random().Range(a, b)); }

void KontrolaPlatformi::Start() {
    // Set before Pocetak, whose rows and PodMacku already need the column positions.
    PozicijeX = Pozicije16_9;
    Pocetak();
}

void KontrolaPlatformi::Pocetak() {
    GameObject* tutorijal = Tutorijal.get();
    if (!store().HasKey(kTutorijalKljuc) && tutorijal) {
        // Storing the key makes later runs skip the tutorial. The return leaves out the usual
        // rows, since the hand-made section takes their place.
        store().SetString(kTutorijalKljuc, "aaa");
        tutorijal->SetActive(true);
        return;
    }
    // Without its hand-made section a first run gets the usual rows, so the cat
    // never starts above nothing.
    if (!store().HasKey(kTutorijalKljuc)) store().SetString(kTutorijalKljuc, "aaa");
    for (int i = 1; i <= kPocetnihRedova; ++i) {
        const float y = kPocetak + kRedovi * static_cast<float>(i);
        const int levo = random().Range(0, 3), desno = random().Range(3, 6);
        Postavi(V::Obicne, Kolona(levo), y, 1);
        Postavi(V::Obicne, Kolona(desno), y, 1);
        if (i == 1) PodMacku(levo, desno, y);
    }
}

// The cat starts inside the second row, which it cannot land on (it is not falling
// yet): when the first row has nothing within its reach, one more platform goes there,
// so that every climb begins with a landing. It carries no item (no random draw).
void KontrolaPlatformi::PodMacku(int levo, int desno, float y) {
    Pudla* p = PudlicaSkripta.get();
    const float x = p ? p->gameObject().position().x : 0;
    auto doseze = [&](int k) { return std::fabs(Kolona(k) - x) < Pudla::kPadBocno; };
    if (doseze(levo) || doseze(desno)) return;
    // The nearest column; of two as near, the one not beside the row's own platforms.
    auto daljina = [&](int k) {
        const bool sused = std::abs(k - levo) <= 1 || std::abs(k - desno) <= 1;
        // The 0.001 only breaks ties. With levo 1, desno 5 and columns 2 and 3 equally near, 2
        // stands beside 1 and gets the extra, so 3 is chosen; a tie that remains goes to the lower
        // index.
        return std::fabs(Kolona(k) - x) + (sused ? 1e-3f : 0);
    };
    int izbor = 0;
    for (int k = 1; k < static_cast<int>(PozicijeX.size()); ++k)
        if (daljina(k) < daljina(izbor)) izbor = k;
    Postavi(V::Obicne, Kolona(izbor), y, kBezPredmeta);
}

// The one way from a layout to the pools. Only ordinary platforms take the item code; for other
// kinds it is dropped. A missing pool is skipped, and a pool with no hidden child leaves a gap in
// the layout.
void KontrolaPlatformi::Postavi(Vrsta v, float x, float y, int pomoc) {
    const Vec3 p{x, y, 0};
    switch (v) {
        case V::Obicne: if (auto* b = Obicne.get()) b->NamestiNaPoziciji(p, pomoc); break;
        case V::Lazne: if (auto* b = Lazne.get()) b->NamestiNaPoziciji(p); break;
        case V::Lazne2: if (auto* b = Lazne2.get()) b->NamestiNaPoziciji(p); break;
        case V::LevoDesno: if (auto* b = LevoDesno.get()) b->NamestiNaPoziciji(p); break;
        case V::LevoDesno2: if (auto* b = LevoDesno2.get()) b->NamestiNaPoziciji(p); break;
        case V::GoreDole: if (auto* b = GoreDole.get()) b->NamestiNaPoziciji(p); break;
        case V::Prekidaci: if (auto* b = Prekidaci.get()) b->NamestiNaPoziciji(p); break;
    }
}

void KontrolaPlatformi::Oblik(const char* ime, std::initializer_list<Tacka> tacke, float Q) {
    Nazovi(ime);
    // A column of 0 or more wins over x. With Q = 115 the point {-1.6, 2} lands at (-1.6, 117),
    // while C(v, 5, 2.66) takes the x of column 5 and y 117.66.
    for (const Tacka& t : tacke) Postavi(t.vrsta, t.kolona >= 0 ? Kolona(t.kolona) : t.x, Q + t.y, t.pomoc);
}

// ---- the selector ----

int KontrolaPlatformi::IzvuciVrstu(float P) {
    if (P >= 550 && P < 570) return 13;
    // Each pair is a height limit and the number of kinds open below it. At P = 100 n is 2, so r
    // is 0 or 1; at 180 n is 5; past the last limit all 14 numbers can come.
    const int n = PoVisini(P, {{75, 1}, {125, 2}, {166, 3}, {200, 5}, {270, 7}, {350, 8}, {400, 10}, {450, 11}, {550, 12}},
                           14);
    const int r = random().Range(0, n);
    // Above 300 a drawn 0 is split again: 0 to 32 gives 9 and 66 to 99 gives 0, both ordinary in
    // Gradi, and the 33 values between give 11, the spring platform.
    if (P > 300 && r == 0) {
        const int s = random().Range(0, 100);
        return s < 33 ? 9 : s > 65 ? 0 : 11;
    }
    // A drawn 1 becomes 9 (ordinary) for 33 of 100 values, 12 (left-right) for the next 33 and
    // stays 1 (false platforms) for the last 34.
    if (r == 1) {
        const int s = random().Range(0, 100);
        return s < 33 ? 9 : s <= 65 ? 12 : 1;
    }
    return r;
}

// Decides what goes into one band. The first matching case wins: a running chain, a letter series,
// the second half of a spring pair, then flight or revival, and last a fresh draw. Ordinary rows
// stand in for a series' own shape while the cat flies.
void KontrolaPlatformi::Presao5Metra(float P) {
    const float Q = P + 15;
    const float sada = time().timeSinceLevelLoad();
    if (sada - vreme <= kRazmakPoziva) return;  // this band stays empty
    vreme = sada;

    if (PomeranjeBrojka > 0) {
        prethodnaPrethodna = PrethodnaPlatforma;
        if (Leti()) {
            // In flight the chain is given up: rows are laid and its count goes straight to zero.
            // Otherwise the call only counts down and lays nothing.
            GenerishiObicneDokLeti(Q);
            PomeranjeBrojka = 0;
            NapraviJedan(P + 2);
        } else {
            --PomeranjeBrojka;
        }
        return;
    }
    // Counts down before choosing, so a count of 3 gives O, O and then L. A waiting spring pair
    // goes first.
    if (SlovaBrojka > 0 && FederSkela < 1) {
        prethodnaPrethodna = PrethodnaPlatforma;
        --SlovaBrojka;
        if (Leti()) GenerishiObicneDokLeti(Q);
        else if (SlovaBrojka == 0) ObicneSlovoL(Q);
        else ObicneSlovoO(Q);
        return;
    }
    if (FederSkela >= 1) {
        prethodnaPrethodna = PrethodnaPlatforma;
        --FederSkela;
        // The band before placed a spring, so the narrower flight test is used: only the three
        // flags in LetiBezFedera replace this half with ordinary rows.
        if (LetiBezFedera()) GenerishiObicneDokLeti(Q);
        else GenerisiLazneSpec22(Q);
        return;
    }
    int kind = kNema;
    if (Leti() || Ozivljava()) {
        GenerishiObicneDokLeti(Q);
        if (prethodnaPrethodna == 5 || prethodnaPrethodna == 6) NapraviJedan(P + 5);
    } else {
        kind = IzvuciVrstu(P);
    }
    // After a 5 the drawn kind gives way to 10, three platforms in column 5; the draw itself has
    // still been made.
    if (kind != kNema && PrethodnaPlatforma == 5) kind = 10;
    // Must come before Gradi, which can write the new kind over PrethodnaPlatforma.
    prethodnaPrethodna = PrethodnaPlatforma;
    if (kind != kNema) Gradi(kind, Q);
}

void KontrolaPlatformi::Gradi(int kind, float Q) {
    switch (kind) {
        // Kinds 5, 7, 8 and 9 build the same rows as 0 and are remembered as 0, so later checks
        // cannot tell them apart.
        case 0: case 5: case 7: case 8: case 9:
            GenerishiObicne(Q);
            PrethodnaPlatforma = 0;
            break;
        case 1:
            GenerishiLazne(Q);
            PrethodnaPlatforma = 1;
            break;
        case 2:
            GenerishiPrekidaci(Q);
            PrethodnaPlatforma = 2;
            break;
        case 3: {
            const int p = PrethodnaPlatforma;
            if (p == 5 || p == 6 || p == 7 || p == 9) {
                GenerishiObicne(Q);
                PrethodnaPlatforma = 0;
            } else {
                GenerishiGoreDole(Q);
                PrethodnaPlatforma = 3;
            }
            break;
        }
        case 4:
            if (random().Range(0, 100) <= 49) GenerishiLevoDesno(Q);
            else GenerishiLevoDesno2(Q);
            PrethodnaPlatforma = 4;
            break;
        case 6: case 13:
            GenerishiLevoDesno2(Q);
            prethodnaPrethodna = 13;
            break;
        case 10:
            GenerishiObicnePoslePomeranje(Q);
            PrethodnaPlatforma = 0;
            break;
        case 11:
            // Books the second half of the pair: the next accepted call, unless a chain is
            // running, goes to the FederSkela case.
            FederSkela = 1;
            GenerisiLazneSpec21(Q);
            break;
        case 12:
            GenerishiLevoDesno(Q);
            PrethodnaPlatforma = 12;
            break;
        default: break;
    }
}

// ---- ordinary family ----

void KontrolaPlatformi::GenerishiObicne(float Q) {
    Log("Generishe obicne");
    int r;
    // The height moves the draw, and the steps of 25 below pick the layout. Under 100 only the
    // dense one can come; at Q = 200 r is 25 to 99, so normal, hard and ultra are equally likely;
    // from 350 on r is 50 to 299 and 200 of its 250 values give a shape.
    if (Q < 100) r = random().Range(0, 25);
    else if (Q < 155) r = random().Range(0, 75);
    else if (Q < 250) r = random().Range(25, 100);
    else if (Q < 300) r = random().Range(25, 150);
    else if (Q < 350) r = random().Range(50, 200);
    else r = random().Range(50, 300);

    if (r <= 24) {
        Nazovi("GenerishiGusteObicne");
        for (int i = 0; i < 5; ++i) {
            const float y = Q + static_cast<float>(i);
            // The column is drawn into a variable first because C++ leaves the order of argument
            // evaluation open; with both draws inside the call, their order could differ between
            // compilers.
            const float x0 = Kolona(0, 2);
            // Range(-1, 1) gives -1 or 0: no item or a random one. The middle platform of the row
            // carries none.
            Postavi(V::Obicne, x0, y, random().Range(-1, 1));
            Postavi(V::Obicne, Kolona(2, 4), y, -1);
            const float x2 = Kolona(4, 6);
            Postavi(V::Obicne, x2, y, random().Range(-1, 1));
        }
    } else if (r <= 49) {
        Nazovi("GenerishiNormalObicne");
        for (int i = 0; i < 5; ++i) {
            const float y = Q + static_cast<float>(i);
            Postavi(V::Obicne, Kolona(0, 3), y, 1);
            Postavi(V::Obicne, Kolona(3, 6), y, 1);
        }
    } else if (r <= 74) {
        Nazovi("GenerishiHardObicne");
        for (int i = 0; i < 3; ++i) Postavi(V::Obicne, Kolona(0, 6), Q + 1.5f * static_cast<float>(i), 7);
    } else if (r <= 99) {
        Nazovi("GenerishiUltraObicne");
        Postavi(V::Obicne, Kolona(0, 6), Q, 1);
        Postavi(V::Obicne, Kolona(0, 6), Q + 2, 5);
        Postavi(V::Obicne, Kolona(0, 6), Q + 4, 8);
    } else {
        // Nine shapes of equal chance. Codes of 21 and more name a kind by code - 21: 29 is 8
        // (Stit) and 30 is 9 (Monster).
        switch (random().Range(0, 9)) {
            case 0:
                Oblik("ObicneKvadrat", {{V::Obicne, 0, 0}, {V::Obicne, 0, 4}, C(V::Obicne, 0, 1.33f), C(V::Obicne, 5, 2.66f)}, Q);
                break;
            case 1:
                Oblik("ObicneSrce",
                      {{V::Obicne, 0, 0, 29}, {V::Obicne, -1, 1}, {V::Obicne, 1, 1}, {V::Obicne, -1.6f, 2},
                       {V::Obicne, 1.6f, 2}, {V::Obicne, -1, 2.8f, 30}, {V::Obicne, 1, 2.8f}, {V::Obicne, 0, 2.2f}},
                      Q);
                break;
            case 2:
                Oblik("ObicneX",
                      {{V::Obicne, -2, 0, 30}, {V::Obicne, 2, 0, 29}, {V::Obicne, -1, 1}, {V::Obicne, 1, 1},
                       {V::Obicne, 0, 2}, {V::Obicne, -1, 3}, {V::Obicne, 1, 3}, {V::Obicne, -2, 4, 29},
                       {V::Obicne, 2, 4, 30}},
                      Q);
                break;
            case 3:
                Oblik("ObicneShiljak",
                      {C(V::Obicne, 0, 0, 29), C(V::Obicne, 2, 1, 1), C(V::Obicne, 4, 2, 1), C(V::Obicne, 4, 3, 1),
                       C(V::Obicne, 2, 4, 1), C(V::Lazne, 1, 0.5f), C(V::Lazne, 3, 1.5f), C(V::Lazne, 5, 2.5f),
                       C(V::Lazne, 3, 3.5f), C(V::Lazne, 1, 4.5f)},
                      Q);
                break;
            case 4:
                Oblik("ObicneKvadrat2",
                      {{V::Obicne, 0, 0}, {V::Obicne, 0, 4}, C(V::Obicne, 5, 1.33f), C(V::Obicne, 0, 2.66f),
                       C(V::Lazne, 0, 1.33f), C(V::Lazne, 5, 2.66f)},
                      Q);
                break;
            case 5:
                Oblik("ObicneKvadrat3", {C(V::Obicne, 0, 0), C(V::Obicne, 5, 4), {V::LevoDesno, 0, 2}}, Q);
                break;
            case 6:
                Oblik("ObicneKvadrat4",
                      {C(V::Obicne, 0, 0), C(V::Obicne, 5, 4), {V::Obicne, 0, 2}, C(V::Lazne, 0, 2), C(V::Lazne, 5, 2)},
                      Q);
                break;
            case 7:
                Oblik("ObicneKvadrat5",
                      {C(V::Obicne, 0, 0), C(V::Obicne, 5, 4), C(V::Obicne, 0, 4), {V::Obicne, 0, 2}, C(V::Lazne, 0, 2),
                       C(V::Lazne, 5, 2), C(V::Lazne, 5, 0)},
                      Q);
                break;
            default:
                Oblik("ObicneKvadrat6", {{V::Obicne, 0, 4}, {V::Obicne, 0, 2}, {V::Prekidaci, 0, 0}}, Q);
                break;
        }
    }
}

void KontrolaPlatformi::GenerishiObicneDokLeti(float Q) {
    Nazovi("GenerishiObicneDokLeti");
    for (int i = 0; i < 3; ++i) Postavi(V::Obicne, Kolona(0, 6), Q + 1.5f * static_cast<float>(i), 1);
}

void KontrolaPlatformi::GenerishiObicnePoslePomeranje(float Q) {
    Nazovi("GenerishiObicnePoslePomeranje");
    for (int i = 0; i < 3; ++i) Postavi(V::Obicne, Kolona(5), Q + 1.5f * static_cast<float>(i), 7);
}

void KontrolaPlatformi::ObicneSlovoO(float Q) {
    Oblik("ObicneSlovoO",
          {{V::Obicne, 0, 0, 1}, {V::Obicne, -2, 0.2f, 1}, {V::Obicne, 2, 0.2f, 1}, {V::Obicne, -2, 1.5f},
           {V::Obicne, 2, 1.5f}, {V::Obicne, 0, 3, 1}, {V::Obicne, -2, 2.8f, 1}, {V::Obicne, 2, 2.8f, 1}},
          Q);
}

void KontrolaPlatformi::ObicneSlovoL(float Q) {
    Oblik("ObicneSlovoL",
          {{V::Obicne, 0, 0, 1}, {V::Obicne, -2, 0, 1}, {V::Obicne, 2, 0}, {V::Obicne, -2, 1.5f, 1}, {V::Obicne, -2, 3}},
          Q);
}

// ---- false family ----

void KontrolaPlatformi::GenerishiLazne(float Q) {
    Log("GenerishiLazne");
    // 75 values in steps of 25, so the three layouts are equally likely at every height.
    const int r = random().Range(0, 75);
    if (r <= 24) {
        Nazovi("GenerisiLazneSpec1");
        for (int k = 1; k <= 5; ++k) {
            const float y = Q + static_cast<float>(k - 1);
            // Heights 0, 2 and 4 hold real platforms, 1 and 3 false ones, so two false ones never
            // follow each other.
            if (k % 2 == 1) Postavi(V::Obicne, Kolona(0, 6), y, 0);
            else Postavi(V::Lazne, Kolona(0, 6), y);
        }
    } else if (r <= 49) {
        Oblik("GenerisiLazneSpec4",
              {{V::Obicne, -2, 0, 30}, {V::Obicne, 2, 0, 21}, {V::Obicne, 0, 2, 21}, {V::Obicne, -2, 4, 21},
               {V::Obicne, 2, 4, 30}, {V::Lazne, -1, 1}, {V::Lazne, 1, 1}, {V::Lazne, -1, 3}, {V::Lazne, 1, 3}},
              Q);
    } else {
        Oblik("GenerisiLazneSpec3",
              {{V::Obicne, 0, 0}, {V::Obicne, -1.6f, 2, 30}, {V::Obicne, 1.6f, 2, 29}, {V::Obicne, 1, 2.8f, 1},
               {V::Lazne, -1, 1}, {V::Lazne, 1, 1}, {V::Lazne, -1, 2.8f}, {V::Lazne, 0, 2.2f}},
              Q);
    }
}

void KontrolaPlatformi::GenerisiLazneSpec21(float Q) { Oblik("GenerisiLazneSpec21", {C(V::Obicne, 0, 0, -2)}, Q); }

void KontrolaPlatformi::GenerisiLazneSpec22(float Q) {
    Oblik("GenerisiLazneSpec22", {C(V::Obicne, 5, 2, -1), {V::Obicne, 0, 4, -1}}, Q);
}

// ---- switch family ----

void KontrolaPlatformi::GenerishiPrekidaci(float Q) {
    Log("GenerishiPrekidaci");
    int izbor = 0;
    // Below 200 only the straight column comes, with no random draw; from 200 a zigzag joins it
    // and from 350 the mix with an up-down platform.
    if (Q >= 350) izbor = random().Range(0, 3);
    else if (Q >= 200) izbor = random().Range(0, 2);
    if (izbor == 0) Oblik("GenerishiPrekidaciRandom", {{V::Prekidaci, 0, 0}, {V::Prekidaci, 0, 1.5f}, {V::Prekidaci, 0, 3}}, Q);
    else if (izbor == 1)
        Oblik("GenerishiPrekidaciSpec1",
              {{V::Prekidaci, -2, 0}, {V::Prekidaci, 2, 1}, {V::Prekidaci, 0, 2}, {V::Prekidaci, -2, 3}, {V::Prekidaci, 2, 4}},
              Q);
    else Oblik("GenerishiPrekidaciSpec2", {{V::Prekidaci, -2, 0}, {V::Prekidaci, 2, 4}, {V::GoreDole, 0, 2}}, Q);
}

// ---- left-right families ----

void KontrolaPlatformi::GenerishiLevoDesno(float Q) {
    Log("GenerishiLevoDesno");
    int r;
    // Below 175 only the random pair can come. At Q = 200 r is 10 to 49, so 15 of 40 values give
    // the pair and 25 the full diamond; from 215 on the pair is gone.
    if (Q < 175) r = random().Range(0, 25);
    else if (Q < 215) r = random().Range(10, 50);
    else r = random().Range(40, 100);
    if (r <= 24) {
        Nazovi("GenerishiLevoDesnoObicne");
        for (int i = 0; i < 2; ++i) Postavi(V::LevoDesno, Kolona(1, 5), Q + 2.5f * static_cast<float>(i));
    } else if (r <= 49) {
        Oblik("GenerishiLevoDesnoSpec1",
              {C(V::LevoDesno, 2, 0), C(V::LevoDesno, 3, 0), C(V::LevoDesno, 1, 1), C(V::LevoDesno, 4, 1),
               C(V::LevoDesno, 0, 2), C(V::LevoDesno, 5, 2), C(V::LevoDesno, 1, 3), C(V::LevoDesno, 4, 3),
               C(V::LevoDesno, 2, 4), C(V::LevoDesno, 3, 4)},
              Q);
    } else if (r <= 74) {
        Oblik("GenerishiLevoDesnoSpec2",
              {C(V::LevoDesno, 2, 0), C(V::LevoDesno, 3, 0), C(V::LevoDesno, 1, 1), C(V::LevoDesno, 4, 1),
               C(V::LevoDesno, 1, 3), C(V::LevoDesno, 4, 3), C(V::LevoDesno, 2, 4), C(V::LevoDesno, 3, 4)},
              Q);
    } else {
        Oblik("GenerishiLevoDesnoSpec3", {{V::LevoDesno, 0, 0}, {V::LevoDesno, 0, 2}, {V::LevoDesno, 0, 4}}, Q);
    }
}

void KontrolaPlatformi::GenerishiLevoDesno2(float Q) {
    // Half of the draws (50 to 99) add false platforms at 1 and 3 between the moving ones at 0, 2
    // and 4.
    if (random().Range(0, 100) > 49)
        Oblik("GenLevoDesno2SaLazne",
              {{V::LevoDesno2, 0, 0}, {V::LevoDesno2, 0, 2}, {V::LevoDesno2, 0, 4}, {V::Lazne2, 0, 1}, {V::Lazne2, 0, 3}},
              Q);
    else Oblik("GenLevoDesno2", {{V::LevoDesno2, 0, 0}, {V::LevoDesno2, 0, 2}, {V::LevoDesno2, 0, 4}}, Q);
}

// ---- up-down family ----

void KontrolaPlatformi::GenerishiGoreDole(float Q) {
    Log("GenerishiGoreDole");
    // The range grows with height and opens the layouts in order. At Q = 330 n is 100: half random
    // pairs, half Spec1. In the top range of 500 Spec2 has 100 values, a fifth, and each other
    // layout 50, a tenth.
    const int n = PoVisini(Q, {{275, 50}, {315, 75}, {350, 100}, {400, 250}, {450, 350}}, 500);
    const int r = random().Range(0, n);
    constexpr V G = V::GoreDole;
    if (r <= 49) {
        Nazovi("GenerishiGoreDoleRandom");
        Postavi(G, Kolona(0, 6), Q + 0.5f);
        Postavi(G, Kolona(0, 6), Q + 2.5f);
    } else if (r <= 99) {
        Oblik("GenerishiGoreDoleSpec1", {{G, 0, 0}, {G, -2, 0}, {G, 2, 0}, {G, 0, 2}, {G, -2, 2}, {G, 2, 2}}, Q);
    } else if (r <= 199) {
        Oblik("GenerishiGoreDoleSpec2", {{V::LevoDesno, 0, 0}, C(G, 0, 2.5f), C(G, 5, 2.5f)}, Q);
    } else if (r <= 249) {
        Oblik("GenerishiGoreDoleSpec3",
              {{G, 0, 0}, {G, -2, 0.5f}, {G, 2, 1}, {G, -1, 1.5f}, {G, 1, 2}, {G, 0, 2.5f}, {G, -2, 3}, {G, 2, 3.5f}}, Q);
    } else if (r <= 299) {
        Oblik("GenerishiGoreDoleSpec4",
              {{G, -2, 0}, {G, 2, 0}, {G, -1, 0.75f}, {G, 1, 0.75f}, {G, 0, 1.5f}, {G, -1, 2.25f}, {G, 1, 2.25f},
               {G, -2, 3}, {G, 2, 3}},
              Q);
    } else if (r <= 349) {
        Oblik("GenerishiGoreDoleSpec5",
              {{G, 0, 0}, {G, -1, 1}, {G, 1, 1}, {G, -1.6f, 2}, {G, 1.6f, 2}, {G, -1, 2.8f}, {G, 1, 2.8f}, {G, 0, 2.2f}}, Q);
    } else if (r <= 399) {
        Oblik("GenerishiGoreDoleSpec6", {{G, 0, 0}, {G, -2, 0}, {G, 2, 0}, {G, -2, 1}, {G, 0, 2}, {G, -2, 2}, {G, 2, 2}}, Q);
    } else if (r <= 449) {
        Oblik("GenerishiGoreDoleSpec7",
              {{G, 0, 0}, {G, -2, 0}, {G, 2, 0}, {G, -2, 1}, {G, 2, 1}, {G, 0, 2}, {G, -2, 2}, {G, 2, 2}}, Q);
    } else {
        // Above the first row of three only the left side goes on, up to Q + 2.
        Oblik("GenerishiGoreDoleSpec8", {{G, 0, 0}, {G, -2, 0}, {G, 2, 0}, {G, -2, 1}, {G, -2, 2}}, Q);
    }
}

}  // namespace purrlo::jumping
