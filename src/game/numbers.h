#pragma once
// The pet home's numbered things: sounds of the "ZvuciSve" list, rooms, the cat's
// reactions (`PremiumAnimacije`) and the screen switcher's screens. The numbers are the
// game's own contract between scripts; the names say what each one is.
namespace purrlo {

// Sound n of the pet home's player ("ZvuciSve": "PustiZvuk" n).
namespace zvuk {
inline constexpr int Klik = 0;
inline constexpr int TanjirPun = 1;       // plate refilled; dress-up button press
inline constexpr int Zvakanje = 2;
inline constexpr int Poklon = 3;          // gift box appears
inline constexpr int Poljubac = 4;
inline constexpr int Klupko = 5;          // yarn ball
inline constexpr int Tus = 6;             // shower water (loop)
inline constexpr int Noga = 7;            // foot tap
inline constexpr int GlavaSwipe = 8;
inline constexpr int Ljutnja = 9;
inline constexpr int Predenje = 10;       // purring (loop)
inline constexpr int Mehurici = 11;
inline constexpr int Spavanje = 12;       // sleeping (loop)
inline constexpr int Zevanje = 13;        // stretch, sleepy yawn
inline constexpr int Muve = 14;           // flies buzzing (loop; survives ZaustaviZvuk)
inline constexpr int Gladna = 15;
inline constexpr int HoceKupanje = 16;
inline constexpr int LampaUpaljena = 17;
inline constexpr int LampaUgasena = 18;
inline constexpr int Slavina = 19;        // tap water (loop while held)
inline constexpr int GlavaTap = 20;
inline constexpr int Odbija = 22;         // declines
inline constexpr int NeceHranu = 23;
inline constexpr int Krevet = 24;         // bed tapped; chili heat
inline constexpr int StomakB = 25;
inline constexpr int StomakA = 26;
inline constexpr int Ruka = 27;
inline constexpr int SwipeVodoravno = 28;
inline constexpr int HoceIgru = 29;
inline constexpr int Igracka = 30;        // toy, clean
inline constexpr int SwipeUspravno = 31;
inline constexpr int PreraneBudjenje = 32;  // woken too early
inline constexpr int Napitak = 33;        // potion drunk
inline constexpr int kBroj = 34;          // length of the list
}  // namespace zvuk

// Rooms of the pet home (`trenutnaSoba`, "home/room/N").
namespace soba {
inline constexpr int Igra = 0;
inline constexpr int Spavaca = 1;
inline constexpr int DressUp = 2;
inline constexpr int Kuhinja = 3;
inline constexpr int Kupatilo = 4;
inline constexpr int Nijedna = 5;   // no room of its own
inline constexpr int Muzika = 6;
inline constexpr int Klavir = 7;
inline constexpr int kBroj = 8;
}  // namespace soba

// The cat's reactions (`PremiumAnimacije` n).
namespace reakcija {
inline constexpr int Mirna = 1;         // back to idle
inline constexpr int Budjenje = 6;      // waking stretch
inline constexpr int Lezanje = 7;       // lies down to sleep
inline constexpr int PreraneBudna = 8;  // woken too early
inline constexpr int Odbija = 13;       // declines
inline constexpr int Gladna = 14;
inline constexpr int HoceKupanje = 15;
inline constexpr int Kupanje = 16;
inline constexpr int Igracka = 17;      // toy, clean
inline constexpr int Oblacenje = 18;    // dress-up pose
inline constexpr int Poklon = 31;
inline constexpr int Poljubac = 32;
inline constexpr int Klupko = 34;
inline constexpr int Spava = 42;        // asleep at once
inline constexpr int KrajMazenja = 161; // purring ends
}  // namespace reakcija

// Screens of the switcher ("UpaliEkran" n to "KontrolaEkrana").
namespace ekran {
inline constexpr int Prazan = 1;        // shows nothing (some overlays close to it)
inline constexpr int KakoSeIgra = 2;    // how to play
inline constexpr int Podeli = 3;        // share and contact
inline constexpr int MiniIgre = 4;      // the mini-games hub
inline constexpr int Soba = 5;          // back in the room, no overlay
inline constexpr int Podesavanja = 7;   // settings
inline constexpr int Zasluge = 9;       // credits
inline constexpr int OdgledaoVideo = 10;  // the video-watched notice (not in the list)
inline constexpr int Ocena = 11;        // the rating dialog (not in the list)
}  // namespace ekran

// Entries of the pet home's language files ("Lokalizacija/<language>") beyond the
// loader's fixed slots, shown by texts marked with kit::UnosJezika.
namespace tekst {
inline constexpr int MiniIgre = 11;        // "Mini-Games"
inline constexpr int KakoSeIgra = 36;      // "How to Play"
inline constexpr int Podeli = 29;          // "Share & Contact"
inline constexpr int Podesavanja = 24;     // "Settings"
inline constexpr int Zasluge = 31;         // "Credits"
inline constexpr int Zatvori = 71;         // "Close"
inline constexpr int Ok = 42;              // "OK"
inline constexpr int OdgledaoVideo = 41;   // "Thank you! You got a potion."
inline constexpr int Ocena = 14;           // "Do you like playing with me?"
inline constexpr int MuzickaSoba = 75;     // "Music Room"
inline constexpr int Klavir = 35;          // "Piano"
inline constexpr int PrvaIgra = 76;        // names of the seven games, 76-82 in the hub's order:
                                           // Jumping Kitty, Flappy Kitty, Food Drop, Cat vs. Dog,
                                           // Cat vs. Spikes, MasterMind, Tic Tac Toe
inline constexpr int PrviOpis = 83;        // their taglines, 83-89 in the same order
inline constexpr int JosAplikacija = 90;   // "More apps"
inline constexpr int OtkljucajSve = 91;    // "Watch a video to unlock all"
inline constexpr int KrajTure = 92;        // the try-these overlay's body
inline constexpr int Uskoro = 93;          // "Coming soon"
inline constexpr int Nazad = 94;           // "Back"
inline constexpr int KucaLjubimca = 95;    // "Pet home"
inline constexpr int NijeSada = 96;        // "Not now" (the loader's microphone dialog)
inline constexpr int NeCujem = 97;         // the listening cat's hint that it cannot hear
inline constexpr int Hvala = 98;           // the rating dialog's thank-you
inline constexpr int NemaMesta = 99;       // saving notices: the disk is full
inline constexpr int SamoCitanje = 100;    //   the game's folder is read-only
inline constexpr int NeCuva = 101;         //   progress cannot be saved right now
inline constexpr int Ostecen = 102;        //   the saved progress was damaged, started anew
inline constexpr int OpetCuva = 103;       //   progress is being saved again
inline constexpr int kBroj = 104;          // entries in every file of the group
}  // namespace tekst

}  // namespace purrlo
