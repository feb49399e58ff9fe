#include "voice/MicControlC.h"

#include <algorithm>
#include <cmath>

#include "game/mic_consent.h"
#include "platform/capture.h"
#include "platform/engine.h"
#include "voice/glas.h"
#include "voice/slusanjeIsmaranje.h"

namespace purrlo {

namespace {
constexpr float kPocetakProzora = 0.5f;  // before the window listens
constexpr float kProzor = 3.f;           // the window
constexpr float kProvera = 1.f;          // one silence check
// The monitoring source trails the capture by this much; further off it is moved back.
constexpr int64_t kZaostatak = 1024;
constexpr int64_t kNajveciZaostatak = kSampleRate / 4;
}  // namespace

void MicControlC::OnEnable() {
    if (auto* s = izvor.get()) {
        s->pitch = 1;
        s->loop = true;
        s->mute = false;
        s->mixerGroup = kGrupa;
    }
    Mixer::Instance().SetGroupDb(kParametar, kTiho);
}

void MicControlC::OnDisable() {
    StopMicrophone();
    StopSequence("Slushaj");
    StopSequence("Proveravanje");
    StopSequence("PocinjeSnimanje");
    slusha = snima = Provera = cuo = prestaoSnimanje = false;
    Mixer::Instance().SetGroupDb(kParametar, kTiho);
}

void MicControlC::Update() {
    PratiPrsten();
    AudioVolume();
    loudness = GetAveragedVolume() * sensitivity * (sourceVolume / 10);
    if (slusha && loudness > PragCula) {
        slusha = false;
        if (auto* s = SlushanjeSkripta.get()) s->ProverioSlushanje(true);
    }
    if (snima && Provera && loudness > PragCula) {
        Provera = false;
        cuo = true;
    }
}

// Keeps the monitoring source just behind the capture's write position, so what it
// plays (and what the loudness reads) is what the microphone heard a moment ago.
void MicControlC::PratiPrsten() {
    if (!hvata_) return;
    Microphone& mic = Microphone::Instance();
    AudioSource* s = izvor.get();
    if (!s || !mic.IsRecording() || mic.clip() != prsten_) {
        // The device went away, or another capture took the microphone: the ring
        // would only repeat what it last heard.
        hvata_ = false;
        if (s) s->Stop();
        return;
    }
    mic.Pump();
    const int64_t n = static_cast<int64_t>(prsten_->samples.size());
    const int64_t w = mic.written();
    if (w < kZaostatak) return;
    MixerLock lock;
    if (!s->isPlaying()) s->Play();
    const int64_t pos = static_cast<int64_t>(s->position_);
    const int64_t razmak = ((w % n) - pos + n) % n;
    if (razmak < kZaostatak / 4 || razmak > kNajveciZaostatak) s->position_ = static_cast<double>((w - kZaostatak) % n);
}

void MicControlC::ProveriSlushanje() {
    StartMicrophone();
    StopSequence("Slushaj");
    StartSequence("Slushaj", Slushaj());
}

Sequence MicControlC::Slushaj() {
    co_await Wait(kPocetakProzora);
    slusha = true;
    co_await Wait(kProzor);
    if (!slusha) co_return;
    slusha = false;
    StopMicrophone();
    if (auto* s = SlushanjeSkripta.get()) s->ProverioSlushanje(false);
}

void MicControlC::Snimaj() {
    snima = true;
    prestaoSnimanje = false;
    Vreme = time().time();
    const int64_t w = Microphone::Instance().written();
    const int64_t n = prsten_ ? static_cast<int64_t>(prsten_->samples.size()) : 0;
    pocetak_ = std::max<int64_t>({0, w - static_cast<int64_t>(kPreSnimanja * kSampleRate), w - n + 1});
    StopSequence("PocinjeSnimanje");
    StartSequence("PocinjeSnimanje", PocinjeSnimanje());
    PozoviOpetProveru();
}

void MicControlC::PozoviOpetProveru() { StartSequence("Proveravanje", Proveravanje()); }

Sequence MicControlC::Proveravanje() {
    Provera = true;
    cuo = false;
    co_await Wait(kProvera);
    Provera = false;
    if (prestaoSnimanje || !snima) co_return;  // the cap has ended it already
    if (cuo) {
        PozoviOpetProveru();
        co_return;
    }
    ZavrsiSnimanje();
}

Sequence MicControlC::PocinjeSnimanje() {
    co_await Wait(kNajduzeSnimanje);
    if (prestaoSnimanje || !snima) co_return;
    // The open check would otherwise find the stopped recording silent and play it
    // a second time: the cap ends the phrase alone.
    StopSequence("Proveravanje");
    Provera = false;
    ZavrsiSnimanje();
}

// The phrase is over: play it back higher while the cat talks.
void MicControlC::ZavrsiSnimanje() {
    prestaoSnimanje = true;
    snima = false;
    ClipRef fraza = GlasMacke(IzreziFrazu());
    StopMicrophone();
    AudioSource* s = izvor.get();
    if (s) {
        MixerLock lock;
        s->mute = false;
        Mixer::Instance().SetGroupDb(kParametar, 0);
        s->pitch = kVisinaGlasa;
        s->clip = fraza;
        s->loop = false;
        s->Play();
    }
    if (auto* sl = SlushanjeSkripta.get()) sl->Pushtam(time().time() - Vreme);
}

std::vector<float> MicControlC::IzreziFrazu() const {
    std::vector<float> out;
    if (!prsten_) return out;
    Microphone::Instance().Pump();
    const int64_t n = static_cast<int64_t>(prsten_->samples.size());
    const int64_t w = Microphone::Instance().written();
    const int64_t od = std::max(pocetak_, w - n);
    if (w <= od) return out;
    out.reserve(static_cast<size_t>(w - od));
    MixerLock lock;
    for (int64_t i = od; i < w; ++i) out.push_back(prsten_->samples[static_cast<size_t>(i % n)]);
    return out;
}

void MicControlC::StopMicrophone() {
    if (auto* s = izvor.get()) s->Stop();
    Mixer::Instance().SetGroupDb(kParametar, 0);
    if (hvata_) {
        hvata_ = false;
        if (Microphone::Instance().clip() == prsten_) Microphone::Instance().End();
    }
}

void MicControlC::StartMicrophone() {
    if (hvata_) return;
    if (!mikrofon::SmeDaSlusa(store())) {
        engine().log().Once("mic-consent", "MicControlC: the player has not agreed to the microphone (or switched the cat's listening off)");
        return;
    }
    Microphone& mic = Microphone::Instance();
    if (mic.IsRecording() && mic.clip() != prsten_) return;  // the manual recording has it
    if (!prsten_) {
        prsten_ = std::make_shared<AudioClip>();
        prsten_->name = "Mikrofon";
        prsten_->samples.assign(static_cast<size_t>(kPrsten * kSampleRate), 0.f);
    }
    if (!mic.Start(prsten_, true)) {
        engine().log().Once("mic-none", "MicControlC: no microphone; the cat hears nothing");
        return;
    }
    hvata_ = true;
    if (auto* s = izvor.get()) {
        MixerLock lock;
        s->clip = prsten_;
        s->loop = true;
        s->pitch = 1;
        s->Stop();  // starts once the ring has a little sound in it
    }
}

// The mean size of the last `amountSamples` samples the monitoring source played, read
// from the capture itself: the source's volume is what the player would hear of it,
// not what the microphone heard, and the loudness formula applies that share itself.
float MicControlC::GetAveragedVolume() {
    AudioSource* s = izvor.get();
    if (!s || !s->isPlaying() || !hvata_ || !prsten_ || prsten_->samples.empty()) return 0;
    const int64_t n = static_cast<int64_t>(prsten_->samples.size());
    const int64_t k = std::clamp<int64_t>(amountSamples, 1, 1024);
    MixerLock lock;
    const double p = s->position_;
    const int64_t kraj = std::isfinite(p) && p >= 0 ? static_cast<int64_t>(p) % n : 0;
    float a = 0;
    for (int64_t i = kraj - k; i < kraj; ++i) a += std::fabs(prsten_->samples[static_cast<size_t>((i % n + n) % n)]);
    return a / static_cast<float>(k);
}

void MicControlC::AudioVolume() {
    if (!std::isfinite(sourceVolume)) sourceVolume = 0;
    sourceVolume = std::clamp(sourceVolume, 0.f, 100.f);
    if (auto* s = izvor.get()) s->volume = sourceVolume / 100;
}

}  // namespace purrlo
