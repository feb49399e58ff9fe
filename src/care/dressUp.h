#pragma once
// The dress-up room: two buttons cycle the cat's glasses and outfit. Each change
// sparkles, makes the cat pose, is stored, and lets the dress need rise.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/touch.h"
#include "platform/object.h"
#include "platform/render.h"
#include "platform/script.h"

namespace purrlo {

class Camera;
class KontrolaMacke;

class dressUp : public ScriptOf<dressUp> {
public:
    static constexpr int kBrojOdela = 11;  // outfits 0..10

    std::vector<ObjectRef> Efekti;          // 0 glasses sparkle, 1 outfit sparkle
    std::vector<Ref<LineRenderer>> Linije;  // each line's first point follows its anchor
    std::vector<ObjectRef> Tacke;
    Ref<KontrolaMacke> SkriptaMacka;
    std::vector<ObjectRef> Naocare;
    std::shared_ptr<Material> Odelo;
    std::shared_ptr<Material> xiaolv;
    Ref<Camera> HudCamera;

    int BrojTrenutneNaocare = -1;
    int BrojTrenutnoOdelo = 0;
    std::string rez;
    TapTracker touch_;
    bool jednom = true;
    std::array<Color, 5> rangeColor{{{0.48627451f, 0.56078434f, 1, 1},
                                     {0.47450981f, 0.77254903f, 1, 1},
                                     {0.44705883f, 0.41176471f, 1, 1},
                                     {0.41176471f, 1, 0.72549021f, 1},
                                     {1, 1, 1, 1}}};

    static void Messages(MessageTable& t);
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    void PromeniNaocare();
    void PromeniOdelo();

private:
    void Iskra(int i);
    void PosleIzmene();
    void PoravnajDugmice();
    Sequence IzvestajTutorijala();
    int sirina_ = 0, visina_ = 0;
};

// Swings an object gently from side to side around where it was put.
class Njihanje : public ScriptOf<Njihanje> {
public:
    float amplituda = 0.12f, brzina = 1.3f, faza = 0;
    void Start() override { pocetak_ = gameObject().localPosition; }
    void Update() override;

private:
    Vec3 pocetak_;
    float t_ = 0;
};

}  // namespace purrlo
