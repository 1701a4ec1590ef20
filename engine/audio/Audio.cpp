#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Time.h"

namespace engine {

namespace {
constexpr int kChannels = 32;
constexpr int kSourceChannels = 24;
}  // namespace

AudioClip::AudioClip(Mix_Chunk* c, std::string n) : chunk(c), name(std::move(n)) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (chunk && Mix_QuerySpec(&freq, &format, &channels) && freq > 0 && channels > 0) {
        int bytes = SDL_AUDIO_BITSIZE(format) / 8;
        if (bytes > 0)
            length = float(chunk->alen) / float(freq * channels * bytes);
    }
}

AudioClip::~AudioClip() {
    if (chunk)
        Mix_FreeChunk(chunk);
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(const std::string& name,
                                                const std::vector<unsigned char>& bytes) {
    if (!Audio::IsOpen() || bytes.empty())
        return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw)
        return nullptr;
    Mix_Chunk* c = Mix_LoadWAV_RW(rw, 1);
    if (!c)
        return nullptr;
    return std::make_shared<AudioClip>(c, name);
}

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
    Stop();
    if (channel >= 0)
        Audio::ReleaseChannel(channel);
}

void AudioSource::SetVolume(float v) {
    volume = std::clamp(v, 0.f, 1.f);
    ApplyVolume();
}

void AudioSource::SetMute(bool m) {
    mute = m;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    if (channel >= 0 && Audio::IsOpen())
        Mix_Volume(channel, mute ? 0 : static_cast<int>(volume * MIX_MAX_VOLUME));
}

void AudioSource::Play() {
    Stop();
    if (!clip)
        return;
    startedAt = Time::RealtimeSinceStartup();
    playingLength = loop ? -1 : clip->Length();
    if (!Audio::IsOpen() || !clip->Chunk())
        return;
    if (channel < 0)
        channel = Audio::ClaimChannel();
    if (channel < 0)
        return;
    ApplyVolume();
    Mix_PlayChannel(channel, clip->Chunk(), loop ? -1 : 0);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
    if (!c || !Audio::IsOpen() || !c->Chunk())
        return;
    // One-shots go to any free channel so they do not cut this source's clip.
    int ch = Mix_PlayChannel(-1, c->Chunk(), 0);
    if (ch >= 0) {
        float v = mute ? 0 : volume * std::clamp(volumeScale, 0.f, 1.f);
        Mix_Volume(ch, static_cast<int>(v * MIX_MAX_VOLUME));
    }
}

void AudioSource::Stop() {
    startedAt = -1;
    if (channel >= 0 && Audio::IsOpen())
        Mix_HaltChannel(channel);
}

bool AudioSource::IsPlaying() const {
    if (startedAt < 0)
        return false;
    if (Audio::IsOpen() && channel >= 0)
        return Mix_Playing(channel) != 0;
    // Silent: a clip counts as playing for its length.
    return playingLength < 0 || Time::RealtimeSinceStartup() - startedAt < playingLength;
}

float AudioSource::PlaybackTime() const {
    if (!IsPlaying())
        return 0;
    float t = static_cast<float>(Time::RealtimeSinceStartup() - startedAt);
    if (clip && clip->Length() > 0 && loop)
        t = std::fmod(t, clip->Length());
    return t;
}

void Audio::Init(bool headless) {
    if (open)
        return;
    if (headless && !std::getenv("SDL_AUDIODRIVER"))
        SDL_SetHint("SDL_AUDIODRIVER", "dummy");
    bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!ok) {
        // No device: fall back to the dummy driver.
        SDL_SetHint("SDL_AUDIODRIVER", "dummy");
        ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    if (!ok)
        return;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHint("SDL_AUDIODRIVER", "dummy");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
            return;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    // The first channels belong to sources; the rest serve one-shots.
    Mix_ReserveChannels(kSourceChannels);
    used.assign(kChannels, false);
    open = true;
}

void Audio::Shutdown() {
    clips.clear();
    if (!open)
        return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open = false;
    used.clear();
}

void Audio::Update() {}

bool Audio::LoadClip(const std::string& name, const std::vector<unsigned char>& bytes) {
    auto c = AudioClip::FromBytes(name, bytes);
    if (!c)
        return false;
    clips[name] = std::move(c);
    return true;
}

std::shared_ptr<AudioClip> Audio::Clip(const std::string& name) {
    auto it = clips.find(name);
    return it == clips.end() ? nullptr : it->second;
}

void Audio::ClearClips() {
    clips.clear();
}

int Audio::ClaimChannel() {
    if (!open)
        return -1;
    for (int i = 0; i < kSourceChannels; ++i) {
        if (!used[i]) {
            used[i] = true;
            return i;
        }
    }
    return -1;
}

void Audio::ReleaseChannel(int ch) {
    if (ch >= 0 && ch < static_cast<int>(used.size())) {
        used[ch] = false;
    }
}

}  // namespace engine
