/*
 * Fills the scene's marked texts from the stored language's file, or from the English one when
 * that does not load; with neither, the texts stay as they were.
 */
#include "l10n/xmlUnosi.h"

#include "platform/engine.h"
#include "platform/store.h"

namespace purrlo {

void xmlUnosi::Messages(MessageTable& t) { t.On("PromeniJezik", &xmlUnosi::PromeniJezik); }

void xmlUnosi::Start() { PromeniJezik(); }

void xmlUnosi::PromeniJezik() {
    std::string jezik = store().GetString("jezik");
    ::purrlo::Log* dnevnik = &engine().log();
    JezickiFajl fajl = UcitajJezickiFajl(kGrupaLokalizacija, jezik, "", dnevnik);
    if (!fajl.ucitan()) {
        // Changed together with the file, since PopuniUnoseJezika is given both.
        jezik = kEngleski;
        fajl = UcitajJezickiFajl(kGrupaLokalizacija, jezik, "", dnevnik);
    }
    if (fajl.ucitan()) PopuniUnoseJezika(engine().world(), fajl, jezik, fontovi, *dnevnik);
}

}  // namespace purrlo
