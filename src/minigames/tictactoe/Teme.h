#pragma once
// Board themes: the themes screen stores the player's choice under "IksOksTema";
// IzgledTable gives the board, the marks and the lines that look whenever the game
// screen opens.
#include <array>
#include <vector>

#include "minigames/common/konvencije.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/render.h"
#include "platform/script.h"

namespace purrlo::tictactoe {

struct Tema {
    const char* ime;       // object name of its button on the themes screen
    const char* tabla;     // board art
    const char* iks;       // X art
    const char* oks;       // O art
    Color linija;          // the strike-through lines
    Color pozadina;        // the camera's background
};

inline constexpr const char* kKljucTeme = "IksOksTema";
extern const std::array<Tema, 4> kTeme;

// The stored theme; an unknown number falls back to the first.
int SacuvanaTema(const class Store& s);

class IzgledTable : public ScriptOf<IzgledTable> {
public:
    Ref<SpriteRenderer> tabla;
    std::vector<Ref<SpriteRenderer>> iksevi, oksevi;  // every X and O picture of the scene
    std::vector<Ref<SpriteRenderer>> linije;
    Ref<Camera> kamera;

    void OnEnable() override { Primeni(SacuvanaTema(store())); }
    void Primeni(int tema);
    int primenjena() const { return primenjena_; }

private:
    int primenjena_ = -1;
};

class Teme : public ScriptOf<Teme> {
public:
    Ref<IzgledTable> izgled;
    ObjectRef Oznaka;  // the ring around the chosen theme's button
    Ref<AudioSource> DugmeZvuk;
    Ref<Camera> kamera;

    void OnEnable() override;
    void Update() override;

private:
    void Izaberi(int tema);
    void Zatvori();
    void PostaviOznaku(int tema);
    mini::Dodir dodir_;
};

}  // namespace purrlo::tictactoe
