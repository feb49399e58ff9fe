/*
 * Copies stored counters into text renderers and zeroes them on request, driven by the message
 * names registered in Messages. Showing reads the store afresh each time and keeps no copy here. A
 * reset works in a fixed order: zeros go into the store first, then onto the rows on screen, and
 * only then is the controller told to load, because it would otherwise pick up the old numbers.
 */
#include "minigames/tictactoe/StartScript.h"

#include <string>

#include "minigames/tictactoe/statistika.h"
#include "platform/store.h"

namespace purrlo::tictactoe {

namespace {
void Prikazi(const StartScript::Trojka& t, const Skor& s) {
    const int v[3] = {s.pobedaX, s.pobedaO, s.nereseno};
    for (size_t i = 0; i < t.size(); ++i)
        if (TextRenderer* r = t[i].get()) r->text = std::to_string(v[i]);
}
}  // namespace

void StartScript::Messages(MessageTable& t) {
    t.On("PrikaziStatistiku", &StartScript::PrikaziStatistiku);
    t.On("ResetujStatistiku1", &StartScript::ResetujStatistiku1);
    t.On("ResetujStatistiku2", &StartScript::ResetujStatistiku2);
    t.On("ZatvoriThemeMenu", &StartScript::ZatvoriThemeMenu);
    t.On("Ocenio", &StartScript::Ocenio);
}

void StartScript::PrikaziStatistiku() {
    const Store& s = store();
    Prikazi(Total, Procitaj(s, ""));
    const Trojka* tezine[] = {&Easy, &Medium, &Hard, &Expert};
    // One index picks both the row and its key suffix, so tezine must keep the order of kTezine.
    for (size_t i = 0; i < kTezine.size(); ++i) Prikazi(*tezine[i], Procitaj(s, kTezine[i]));
    Prikazi(TwoPlayers, Procitaj(s, kMulti));
    if (GameObject* o = Statistika.get()) o->SetActive(true);
}

void StartScript::ResetujStatistiku1() {
    // The namespace is spelled out because the member Statistika, an object reference, hides the
    // struct of the same name inside this class.
    tictactoe::Statistika{}.SacuvajSve(store());
    for (const Trojka* t : {&Total, &Easy, &Medium, &Hard, &Expert}) Prikazi(*t, {});
    Osvezi(Singleplayer);
}

void StartScript::ResetujStatistiku2() {
    Sacuvaj(store(), kMulti, {});
    Prikazi(TwoPlayers, {});
    Osvezi(Multiplayer);
}

void StartScript::Osvezi(const ObjectRef& kontroler) {
    if (GameObject* o = kontroler.get()) o->SendMessage("UcitajStatistiku");
}

void StartScript::ZatvoriThemeMenu() {
    if (GameObject* o = Themes.get()) o->SetActive(false);
    if (GameObject* o = SvePocetak.get()) o->SetActive(true);
}

void StartScript::Ocenio(int) { store().SetString("ocenio", "1"); }

}  // namespace purrlo::tictactoe
