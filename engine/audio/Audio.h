#pragma once
// Sound on SDL_mixer: clips from memory, a music source with volume fades and effect sources.
// Without a sound device the dummy driver is used; without any driver everything stays silent.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine {

// A decoded sound (WAV or OGG bytes).
class AudioClip {
  public:
    explicit AudioClip(Mix_Chunk* chunk, std::string name);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    // Decodes bytes; nullptr when they are not a sound or audio is off.
    static std::shared_ptr<AudioClip> FromBytes(const std::string& name,
                                                const std::vector<unsigned char>& bytes);
    const std::string& Name() const { return name; }
    // Length in seconds.
    float Length() const { return length; }
    Mix_Chunk* Chunk() const { return chunk; }

  private:
    Mix_Chunk* chunk;
    std::string name;
    float length = 0;
};

// Something that plays clips on its own mixer channel.
class AudioSource : public std::enable_shared_from_this<AudioSource> {
  public:
    AudioSource();
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    float Volume() const { return volume; }
    void SetVolume(float v);
    // Plays `clip` from the start.
    void Play();
    // Plays a clip over whatever this source plays, at a volume factor.
    void PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale = 1);
    void Stop();
    bool IsPlaying() const;
    // Seconds into the clip being played (from the clock; 0 when stopped).
    float PlaybackTime() const;
    void SetMute(bool m);

  private:
    void ApplyVolume();
    int channel = -1;
    float volume = 1;
    double startedAt = -1;
    float playingLength = 0;
};

// The mixer and the clips by name.
class Audio {
  public:
    // Opens the mixer (dummy driver when there is no device); never fails the game.
    static void Init(bool headless);
    static void Shutdown();
    static bool IsOpen() { return open; }
    // Called once a frame.
    static void Update();
    // Registers clips by name from bytes; false when they do not decode (or audio is off).
    static bool LoadClip(const std::string& name, const std::vector<unsigned char>& bytes);
    // A clip by name, nullptr when not held.
    static std::shared_ptr<AudioClip> Clip(const std::string& name);
    static void ClearClips();
    // A free mixer channel for a source (-1 when none).
    static int ClaimChannel();
    static void ReleaseChannel(int channel);

  private:
    static inline bool open = false;
    static inline std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
    static inline std::vector<bool> used;
};

}  // namespace engine
