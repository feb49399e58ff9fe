#pragma once
// The first scene's language loader: the microphone dialog text (entry 50) and its
// buttons "OK" (entry 42) and "Not now" (entry 96), and the Continue button (entry 72)
// of "Lokalizacija/" + the stored language.
#include <array>
#include <memory>
#include <string>

#include "l10n/jezici.h"
#include "platform/render.h"
#include "platform/script.h"

namespace purrlo {

class xmlPrvaScena : public ScriptOf<xmlPrvaScena> {
public:
    Ref<TextRenderer> TextMic;       // entry 50: why the cat needs the microphone
    Ref<TextRenderer> TextContinue;  // entry 72: "Continue"
    Ref<TextRenderer> TextNijeSada;  // entry 96: "Not now"
    Ref<TextRenderer> TextOK;        // entry 42: "OK"
    std::string Normalan = "latin";
    std::shared_ptr<Material> NormalanMat;
    std::string thaiFont = "thai";
    std::shared_ptr<Material> ThaiMat;
    std::string arapskiFont = "arabic";
    std::string aset;  // the file last loaded
    std::array<std::string, 19> ImenaLok = ImenaLokRazvoja();
    int brojPom = 0;

    static void Messages(MessageTable& t);

    void Start() override;
    void Update() override;

    void PromeniJezik();
    void SrediArapski();

private:
    bool zDole_ = false;
};

}  // namespace purrlo
