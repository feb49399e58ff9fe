#pragma once
// Where falling food ends: in the cat's mouth (good food scores, spoiled food ends
// the game) or on the floor (good food is a miss; the eighth miss ends the game).
#include "platform/audio.h"
#include "platform/render.h"
#include "platform/script.h"

namespace purrlo::fooddrop {

class ImpactVocke : public ScriptOf<ImpactVocke> {
public:
    static constexpr int kPromasaja = 8;
    static constexpr float kZatvoriUsta = 0.2f;

    bool Majmun = true;  // true: the mouth; false: the floor
    Ref<AudioSource> PojeoZvuk, UmroZvuk;
    ObjectRef Otvorena, Zatvorena;
    ObjectRef OkVockeHolder, PokvareneVockeHolder;
    int PromasheneVocke = 0;
    bool Poginuo = false;
    Ref<TextRenderer> PromashajiText;
    ObjectRef Kontrola, ZadnjiEkran, Vocke, HUD;
    Ref<TextRenderer> ScoreText, HighScoreText;
    Ref<TextRenderer> Poeni;  // the running score in the head-up display
    static inline int Score = 0;
    static inline int High = 0;

    void Start() override;
    void OnTriggerEnter(GameObject& other) override;

private:
    void Pojedi(GameObject& komad, bool dobra);
    void Promasaj();
    void Kraj();
    void Zvuk(const Ref<AudioSource>& s, int broj);
    Sequence ZatvoriUsta();
};

}  // namespace purrlo::fooddrop
