/*
 * Plays sound through SDL_mixer, with decoded chunks on channels and encoded music on the single
 * music stream. A clip name resolves to encoded bytes, registered ones before the lookup source,
 * which are decoded into a cache ordered by last request and trimmed to a byte budget. Sources
 * claim a reserved channel on first need, while one-shots share the unreserved ones. The `playing`
 * list holds a reference per channel so that a chunk outlives its playback, and Update drops it
 * once the channel falls silent. Init has to succeed before clips load or channels are handed out;
 * otherwise sources only keep time by the clock.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Time.h"

namespace engine {

namespace {
constexpr int kChannels = 32;
// Leaves 32 - 24 = 8 channels for one-shots; a 25th source wanting a channel at once gets none.
constexpr int kSourceChannels = 24;
}  // namespace

AudioClip::AudioClip(Mix_Chunk* c, std::string n) : chunk(c), name(std::move(n)) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (chunk && Mix_QuerySpec(&freq, &format, &channels) && freq > 0 && channels > 0) {
        int bytes = SDL_AUDIO_BITSIZE(format) / 8;
        // Bytes divided by bytes per second: at 44100 Hz, 2 channels and 16 bits a second takes
        // 176400 bytes, so a chunk of 88200 bytes lasts 0.5 s.
        if (bytes > 0)
            length = float(chunk->alen) / float(freq * channels * bytes);
    }
}

AudioClip::AudioClip(Mix_Music* m, std::string n, std::shared_ptr<const void> k)
    : music(m), keep(std::move(k)), name(std::move(n)) {
    double d = Mix_MusicDuration(music);
    // The mixer reports a negative duration when it cannot tell; such a stream gets length 0.
    length = d > 0 ? static_cast<float>(d) : 0;
}

AudioClip::~AudioClip() {
    if (chunk)
        Mix_FreeChunk(chunk);
    // The music is freed in the destructor body, before the member `keep` lets go of the bytes it
    // reads from.
    if (music)
        Mix_FreeMusic(music);
}

std::size_t AudioClip::DecodedBytes() const {
    return chunk ? chunk->alen : 0;
}

namespace {

// Reads encoded bytes from memory with a mixer loader; nullptr when audio is off or they do not load.
template <class T>
T* LoadFrom(std::span<const unsigned char> bytes, T* (*load)(SDL_RWops*, int)) {
    if (!Audio::IsOpen() || bytes.empty())
        return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes the loader close `rw` itself, on failure too, so it must not be closed here.
    return rw ? load(rw, 1) : nullptr;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromBytes(const std::string& name, std::span<const unsigned char> bytes) {
    Mix_Chunk* c = LoadFrom(bytes, &Mix_LoadWAV_RW);
    return c ? std::make_shared<AudioClip>(c, name) : nullptr;
}

std::shared_ptr<AudioClip> AudioClip::StreamOf(const std::string& name, std::span<const unsigned char> bytes,
                                               std::shared_ptr<const void> keep) {
    Mix_Music* m = LoadFrom(bytes, &Mix_LoadMUS_RW);
    // The stream constructor is private, which std::make_shared cannot reach, hence the plain new.
    return m ? std::shared_ptr<AudioClip>(new AudioClip(m, name, std::move(keep))) : nullptr;
}

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
    // Stopping first clears `musicOwner` if it points here, so no dangling pointer remains, and
    // silences the channel before another source can claim it.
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

// Muting leaves `volume` alone, so unmuting restores it. Volume 0.5 gives 0.5 * 128 = 64 for the
// mixer. A source that has lost the music stream to another must not change the new owner's
// volume, hence the owner check.
void AudioSource::ApplyVolume() {
    if (!Audio::IsOpen())
        return;
    const int v = mute ? 0 : static_cast<int>(volume * MIX_MAX_VOLUME);
    if (streaming && Audio::musicOwner == this)
        Mix_VolumeMusic(v);
    else if (channel >= 0)
        Mix_Volume(channel, v);
}

void AudioSource::Play() {
    Stop();
    if (!clip)
        return;
    // The clock starts even when nothing can be heard, since IsPlaying and PlaybackTime fall back
    // on it; a length of -1 stands for a loop that never ends.
    startedAt = Time::RealtimeSinceStartup();
    playingLength = loop ? -1 : clip->Length();
    if (!Audio::IsOpen())
        return;
    if (clip->IsStream()) {
        // The one music stream: whoever played it before stops.
        Audio::musicOwner = this;
        // Both `musicOwner` and `streaming` must be set before ApplyVolume, or the volume would
        // not reach the music stream.
        streaming = true;
        ApplyVolume();
        Mix_PlayMusic(clip->Music(), loop ? -1 : 0);
        return;
    }
    if (!clip->Chunk())
        return;
    // The channel is claimed on the first chunk played and kept until the source is destroyed.
    // With none free the source stays silent but still counts as playing by the clock.
    if (channel < 0)
        channel = Audio::ClaimChannel();
    if (channel < 0)
        return;
    ApplyVolume();
    if (Mix_PlayChannel(channel, clip->Chunk(), loop ? -1 : 0) >= 0)
        Audio::Hold(channel, clip);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
    if (!c || !Audio::IsOpen() || !c->Chunk())
        return;
    // One-shots go to any free channel so they do not cut this source's clip.
    int ch = Mix_PlayChannel(-1, c->Chunk(), 0);
    // The volume can only be set once the mixer has picked the channel. When no unreserved channel
    // is free the result is -1 and the one-shot is dropped.
    if (ch >= 0) {
        float v = mute ? 0 : volume * std::clamp(volumeScale, 0.f, 1.f);
        Mix_Volume(ch, static_cast<int>(v * MIX_MAX_VOLUME));
        Audio::Hold(ch, c);
    }
}

void AudioSource::Stop() {
    startedAt = -1;
    if (!Audio::IsOpen())
        return;
    // Only the current owner halts the music; a source whose stream was taken over just clears its
    // own flag.
    if (streaming) {
        if (Audio::musicOwner == this) {
            Mix_HaltMusic();
            Audio::musicOwner = nullptr;
        }
        streaming = false;
    }
    if (channel >= 0)
        Mix_HaltChannel(channel);
}

bool AudioSource::IsPlaying() const {
    if (startedAt < 0)
        return false;
    if (Audio::IsOpen() && streaming)
        return Audio::musicOwner == this && Mix_PlayingMusic() != 0;
    if (Audio::IsOpen() && channel >= 0)
        return Mix_Playing(channel) != 0;
    // Silent: a clip counts as playing for its length.
    return playingLength < 0 || Time::RealtimeSinceStartup() - startedAt < playingLength;
}

float AudioSource::PlaybackTime() const {
    if (!IsPlaying())
        return 0;
    float t = static_cast<float>(Time::RealtimeSinceStartup() - startedAt);
    // A loop wraps around: 5 s into a 2 s clip gives 1 s.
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
    // Returning with `open` still false leaves audio off: loading then yields nullptr and playing
    // makes no sound.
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
    // Both lists are indexed by mixer channel, although ClaimChannel hands out only the first
    // kSourceChannels entries of `used`.
    used.assign(kChannels, false);
    playing.assign(kChannels, nullptr);
    open = true;
}

void Audio::Shutdown() {
    if (open) {
        // Channels and music halt before the references are dropped, so no chunk is freed while
        // being mixed, and the clips go before the mixer closes.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    playing.clear();
    musicOwner = nullptr;
    ClearClips();
    if (!open)
        return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open = false;
    used.clear();
}

void Audio::Update() {
    if (!open)
        return;
    for (int ch = 0; ch < static_cast<int>(playing.size()); ++ch) {
        if (playing[static_cast<size_t>(ch)] && !Mix_Playing(ch))
            playing[static_cast<size_t>(ch)].reset();
    }
}

double Audio::SecondsUntilMusicEnds() {
    const AudioSource* s = musicOwner;
    // A looping stream has no end to wait for, so it counts as infinite too.
    if (!open || !s || !s->clip || !s->clip->IsStream() || s->loop || !Mix_PlayingMusic())
        return std::numeric_limits<double>::infinity();
    double at = Mix_GetMusicPosition(s->clip->Music());
    if (at < 0)
        return std::numeric_limits<double>::infinity();
    return std::max(0.0, double(s->clip->Length()) - at);
}

void Audio::Hold(int ch, const std::shared_ptr<AudioClip>& clip) {
    if (ch >= 0 && ch < static_cast<int>(playing.size()))
        playing[static_cast<size_t>(ch)] = clip;
}

bool Audio::LoadClip(const std::string& name, const std::vector<unsigned char>& bytes) {
    auto decoded = AudioClip::FromBytes(name, bytes);
    if (!decoded)
        return false;
    // The encoded copy stays after the decoded clip is evicted, so Clip can decode it again. It is
    // shared so that a stream still reading replaced bytes keeps them alive.
    loaded[name] = std::make_shared<const std::vector<unsigned char>>(bytes);
    // The new bytes replace any clip of that name decoded before.
    if (auto it = cache.find(name); it != cache.end()) {
        cachedBytes -= it->second.clip->DecodedBytes();
        ages.erase(it->second.age);
        cache.erase(it);
    }
    ages.push_front(name);
    cache[name] = Cached{decoded, ages.begin()};
    cachedBytes += decoded->DecodedBytes();
    Trim();
    return true;
}

void Audio::SetClipSource(ClipLookup lookup) {
    // Clips decoded from the old source go with it; the ones registered one by one stay.
    for (auto it = cache.begin(); it != cache.end();) {
        if (loaded.count(it->first) == 0) {
            cachedBytes -= it->second.clip->DecodedBytes();
            ages.erase(it->second.age);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
    // Held by shared pointer because streams keep the lookup, and thereby its bytes, alive after
    // it is replaced.
    source = lookup ? std::make_shared<const ClipLookup>(std::move(lookup)) : nullptr;
}

std::optional<std::span<const unsigned char>> Audio::Encoded(const std::string& name,
                                                             std::shared_ptr<const void>* keep) {
    if (auto it = loaded.find(name); it != loaded.end()) {
        *keep = it->second;
        return std::span<const unsigned char>(*it->second);
    }
    if (source) {
        if (auto bytes = (*source)(name)) {
            *keep = source;
            return bytes;
        }
    }
    return std::nullopt;
}

std::shared_ptr<AudioClip> Audio::Clip(const std::string& name) {
    if (!open)
        return nullptr;
    if (auto it = cache.find(name); it != cache.end()) {
        // Splicing moves the node without invalidating iterators, so the stored `age` stays
        // correct.
        ages.splice(ages.begin(), ages, it->second.age);
        return it->second.clip;
    }
    std::shared_ptr<const void> keep;
    auto bytes = Encoded(name, &keep);
    if (!bytes)
        return nullptr;
    auto decoded = AudioClip::FromBytes(name, *bytes);
    if (!decoded)
        return nullptr;
    ages.push_front(name);
    cache[name] = Cached{decoded, ages.begin()};
    cachedBytes += decoded->DecodedBytes();
    // The local `decoded` is a second reference, so Trim cannot evict the new clip even if it
    // alone exceeds the budget.
    Trim();
    return decoded;
}

std::shared_ptr<AudioClip> Audio::Stream(const std::string& name) {
    if (!open)
        return nullptr;
    std::shared_ptr<const void> keep;
    auto bytes = Encoded(name, &keep);
    if (!bytes)
        return nullptr;
    return AudioClip::StreamOf(name, *bytes, std::move(keep));
}

void Audio::Trim() {
    // Oldest first; a clip someone still holds (a source, a playing channel) stays.
    for (auto it = ages.end(); cachedBytes > budget && it != ages.begin();) {
        --it;
        auto found = cache.find(*it);
        // The cache itself accounts for one reference; more means the clip is in use elsewhere.
        if (found->second.clip.use_count() > 1)
            continue;
        cachedBytes -= found->second.clip->DecodedBytes();
        cache.erase(found);
        // Erase returns the next newer-to-older neighbour already passed, so the decrement at the
        // top of the loop lands on the next more recent name.
        it = ages.erase(it);
    }
}

void Audio::SetCacheBudget(std::size_t bytes) {
    budget = bytes;
    Trim();
}

void Audio::ClearClips() {
    cache.clear();
    ages.clear();
    cachedBytes = 0;
    loaded.clear();
    source.reset();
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
