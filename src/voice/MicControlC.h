#pragma once
// The microphone controller on the listening object: opens a capture of the default
// microphone into its monitoring source (a looping ring) when a listening window
// opens, measures the loudness every frame, records a heard phrase until a second
// of silence (at most 7 s) and plays it back at pitch 1.4 through the "Pricanje"
// mixer group. Without a device, consent or with "cat listens" off nothing is
// captured and every window ends as nothing heard.
#include <cstdint>
#include <vector>

#include "platform/audio.h"
#include "platform/object.h"
#include "platform/script.h"

namespace purrlo {

class slusanjeIsmaranje;

class MicControlC : public ScriptOf<MicControlC> {
public:
    float sensitivity = 100;
    float sourceVolume = 80;  // percent
    int amountSamples = 256;
    float PragCula = 50;      // hearing threshold

    float loudness = 0;
    float Vreme = 0;          // game time the recording started
    bool slusha = false;      // listening window open
    bool snima = false;       // recording
    bool Provera = false;     // a one-second silence check is open
    bool cuo = false;         // heard during the open check
    bool prestaoSnimanje = false;

    Ref<slusanjeIsmaranje> SlushanjeSkripta;
    Ref<AudioSource> izvor;   // the monitoring source (on this object)

    static constexpr const char* kParametar = "PricanjeVolume";
    static constexpr const char* kGrupa = "Pricanje";
    static constexpr float kTiho = -80;            // dB: listening is not heard
    static constexpr float kPrsten = 10;           // seconds of the capture ring
    static constexpr float kNajduzeSnimanje = 7;   // the recording cap
    static constexpr float kPreSnimanja = 0.15f;   // seconds kept from before the sound was heard

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ProveriSlushanje();
    void Snimaj();
    void StopMicrophone();
    void StartMicrophone();
    float GetAveragedVolume();
    void AudioVolume();

    bool hvata() const { return hvata_; }  // a capture of ours is open

private:
    Sequence Slushaj();
    Sequence Proveravanje();
    Sequence PocinjeSnimanje();
    void PozoviOpetProveru();
    void ZavrsiSnimanje();
    std::vector<float> IzreziFrazu() const;
    void PratiPrsten();

    ClipRef prsten_;
    bool hvata_ = false;
    int64_t pocetak_ = 0;  // capture sample where the phrase begins
};

}  // namespace purrlo
