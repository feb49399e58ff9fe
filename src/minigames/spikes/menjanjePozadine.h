#pragma once
// Every fifth point the background and every obstacle fade to the next colour of
// their palettes, over `duration` seconds.
#include <memory>
#include <vector>

#include "platform/camera.h"
#include "platform/render.h"
#include "platform/script.h"

namespace purrlo::spikes {

// On the main camera: steps the palette indices and fades the background colour.
class menjanjePozadineKamere : public ScriptOf<menjanjePozadineKamere> {
public:
    static constexpr int kBrojBoja = 25;

    std::vector<Color> boja;  // kBrojBoja entries
    Ref<Camera> kamera;
    float t = 0;
    float duration = 1;
    bool promeniBoju = false;
    static inline bool menjanjebojePrepreka = false;
    static inline int brojac = 0;   // fade from this entry ...
    static inline int brojac1 = 1;  // ... to this one

    static void Messages(MessageTable& m);
    void OnEnable() override;
    void Update() override;

    void PromeniBojuPozadine(int);
};

// The palette entry `i`; a palette shorter than the indices wraps round, an empty one
// gives `fallback`.
Color BojaPalete(const std::vector<Color>& boja, int i, Color fallback);

// Fades every obstacle (collected by tag when the scene starts) along with the background.
class menjanjePozadinePrepreka : public ScriptOf<menjanjePozadinePrepreka> {
public:
    std::vector<Color> boja;  // indexed like the background palette
    float t = 0;
    float duration = 1;
    std::vector<ObjectRef> SvePreprekeLevoDesno, SvePreprekeGore, SvePreprekeDole, SvePreprekeOstale;

    void Start() override;
    void Update() override;

private:
    void Oboji(const std::vector<ObjectRef>& lista, Color c);
};

}  // namespace purrlo::spikes
