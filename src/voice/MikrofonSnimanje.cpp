#include "voice/MikrofonSnimanje.h"

#include <algorithm>
#include <memory>

#include "game/mic_consent.h"
#include "home/glavniEkran.h"
#include "platform/capture.h"
#include "platform/engine.h"
#include "voice/glas.h"

namespace purrlo {

namespace {
MikrofonSnimanje* Snimac() {
    Engine* e = Engine::current();
    GameObject* o = e ? e->world().FindIncludingInactive("MikrofonSnimanje") : nullptr;
    return o ? o->Get<MikrofonSnimanje>() : nullptr;
}
}  // namespace

void MikrofonSnimanje::Ugradi(const char* dugmeSnimaj, const char* dugmeStop) {
    auto& d = glavniEkran::dodaci;
    d.dugmeSnimaj = dugmeSnimaj;
    d.dugmeStop = dugmeStop;
    d.record = [](glavniEkran&) {
        if (auto* s = Snimac()) s->Record();
    };
    d.recordOver = [](glavniEkran&) {
        if (auto* s = Snimac()) s->RecordOver();
    };
    d.proveriVreme = [](glavniEkran&) {
        if (auto* s = Snimac()) s->ProveriVreme();
    };
    d.snima = [](const glavniEkran&) {
        auto* s = Snimac();
        return s && s->isRecording;
    };
}

void MikrofonSnimanje::Record() {
    if (isRecording) {
        RecordOver();
        return;
    }
    isRecording = true;
    _elapsed = 0;
    // Room for the longest recording, so nothing said before the time-out is lost.
    klip_ = std::make_shared<AudioClip>();
    klip_->name = "Snimak";
    klip_->samples.assign(static_cast<size_t>(_waitTime * kSampleRate), 0.f);
    hvata_ = false;
    if (mikrofon::SmeDaSlusa(store()))
        hvata_ = Microphone::Instance().Start(klip_, false);
    else
        engine().log().Once("mic-consent-record", "MikrofonSnimanje: no agreement to the microphone; recording silence");
    if (!hvata_ && mikrofon::SmeDaSlusa(store()))
        engine().log().Once("mic-none-record", "MikrofonSnimanje: no microphone; recording silence");
    Send("KontrolaMacke", "PrekiniCekanje");
    Anim(3);
    if (auto* o = obj.get()) o->SetActive(false);
    if (auto* o = obj2.get()) o->SetActive(true);
}

void MikrofonSnimanje::ProveriVreme() {
    if (!isRecording) return;
    _elapsed += time().deltaTime();
    if (_elapsed >= _waitTime) RecordOver();
}

void MikrofonSnimanje::RecordOver() {
    Send("ZvuciSve", "PustiZvuk", 0);
    Microphone& mic = Microphone::Instance();
    int64_t uhvaceno = 0;
    if (hvata_) {
        if (mic.clip() == klip_) {
            mic.Pump();
            uhvaceno = mic.written();
            mic.End();
        } else {
            uhvaceno = static_cast<int64_t>(klip_->samples.size());  // filled up and ended by itself
        }
        hvata_ = false;
    }
    uhvaceno = std::clamp<int64_t>(uhvaceno, 0, klip_ ? static_cast<int64_t>(klip_->samples.size()) : 0);
    snimljeno_ = static_cast<float>(uhvaceno) / kSampleRate;
    if (AudioSource* s = audioSource.get()) {
        std::vector<float> fraza;
        if (klip_) fraza.assign(klip_->samples.begin(), klip_->samples.begin() + uhvaceno);
        MixerLock lock;
        s->clip = GlasMacke(std::move(fraza));
        s->pitch = kVisinaGlasa;
        s->loop = false;
        s->Play();
    }
    klip_.reset();
    CancelInvoke("Pricanje");
    Invoke("Pricanje", snimljeno_ * kDeoGovora, [this] {
        Anim(1);
        // The cat kept its listener away meanwhile; now its idle cycle goes on.
        if (GameObject* m = engine().world().Find("KontrolaMacke")) m->SendMessage("UgashenoSnimanje");
    });
    isRecording = false;
    _elapsed = 0;
    Anim(13);
    if (auto* o = obj.get()) o->SetActive(true);
    if (auto* o = obj2.get()) o->SetActive(false);
}

void MikrofonSnimanje::OnDisable() {
    // Leaving the pet home mid-recording: the microphone is let go, nothing kept.
    if (hvata_ && Microphone::Instance().clip() == klip_) Microphone::Instance().End();
    hvata_ = false;
    isRecording = false;
    klip_.reset();
}

void MikrofonSnimanje::OnApplicationPause(bool paused) {
    // Nobody speaks to a paused game: what was said so far is played back.
    if (paused && isRecording) RecordOver();
}

void MikrofonSnimanje::LateUpdate() {
    // The two buttons sit in the right column under the piano button, shown when it is;
    // a room that moves the piano button takes them along.
    if (!kolona.get()) kolona = engine().world().FindIncludingInactive("DugmeKlavirSoba");
    if (!MackaAnim.get())
        if (GameObject* m = engine().world().FindIncludingInactive("MackaCela")) MackaAnim = m->Get<Animator>();
    GameObject* k = kolona.get();
    const bool kolonaVidljiva = k && k->activeInHierarchy();
    for (GameObject* o : {obj.get(), obj2.get()}) {
        if (!o) continue;
        if (k) {
            const Vec3 p = o->position(), kp = k->position();
            o->SetPosition({kp.x, kp.y - ispod, p.z});
        }
    }
    if (GameObject* o = obj.get()) o->SetActive(kolonaVidljiva && !isRecording);
    if (GameObject* o = obj2.get()) o->SetActive(isRecording);
    // While the player records and the cat talks it back, the cat does not listen.
    if (isRecording || IsInvoking("Pricanje")) {
        if (!slusalac.get()) slusalac = engine().world().FindIncludingInactive("SlushanjeObjekat");
        if (GameObject* s = slusalac.get(); s && s->activeSelf()) s->SetActive(false);
    }
}

void MikrofonSnimanje::Anim(int a) {
    if (auto* m = MackaAnim.get()) m->SetInteger("MackaAnimacija", a);
}

}  // namespace purrlo
