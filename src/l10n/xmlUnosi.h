#pragma once
// The language loader of a scene without a fixed slot table (the stand-in scenes):
// when it starts, and on "PromeniJezik", it fills every text marked with its entry
// (kit::UnosJezika) from "Lokalizacija/" + the stored language, falling back to
// English for a language with no file.
#include "l10n/jezici.h"
#include "platform/script.h"

namespace purrlo {

class xmlUnosi : public ScriptOf<xmlUnosi> {
public:
    Fontovi fontovi;

    static void Messages(MessageTable& t);
    void Start() override;
    void PromeniJezik();
};

}  // namespace purrlo
