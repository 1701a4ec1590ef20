#pragma once
// Sound on SDL_mixer: clips by name, decoded when first asked for and kept in a bounded cache, music
// streamed from its encoded bytes, a music source with volume fades and effect sources.
// Without a sound device the dummy driver is used; without any driver everything stays silent.

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// A sound: decoded to the mixer's format (WAV or OGG bytes), or a stream that decodes as it plays.
class AudioClip {
  public:
    explicit AudioClip(Mix_Chunk* chunk, std::string name);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    // Decodes bytes; nullptr when they are not a sound or audio is off.
    static std::shared_ptr<AudioClip> FromBytes(const std::string& name, std::span<const unsigned char> bytes);
    // A stream over encoded bytes that stay valid while `keep` lives; nullptr when they are not a
    // sound or audio is off.
    static std::shared_ptr<AudioClip> StreamOf(const std::string& name, std::span<const unsigned char> bytes,
                                               std::shared_ptr<const void> keep);
    const std::string& Name() const { return name; }
    // Length in seconds.
    float Length() const { return length; }
    Mix_Chunk* Chunk() const { return chunk; }
    Mix_Music* Music() const { return music; }
    bool IsStream() const { return music != nullptr; }
    // Bytes of decoded sound held (0 for a stream).
    std::size_t DecodedBytes() const;

  private:
    AudioClip(Mix_Music* music, std::string name, std::shared_ptr<const void> keep);
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
    std::shared_ptr<const void> keep;
    std::string name;
    float length = 0;
};

// Something that plays clips on its own mixer channel (a streamed clip on the one music stream).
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
    bool streaming = false;
    friend class Audio;
};

// The mixer and the clips by name.
class Audio {
  public:
    // Encoded bytes of a clip by name, none when the source has no such clip. The bytes must stay valid
    // while the lookup lives.
    using ClipLookup = std::function<std::optional<std::span<const unsigned char>>(const std::string& name)>;
    // Decoded clips kept at most (in bytes of decoded sound) besides the ones playing.
    static constexpr std::size_t kDefaultCacheBytes = 16u << 20;

    // Opens the mixer (dummy driver when there is no device); never fails the game.
    static void Init(bool headless);
    static void Shutdown();
    static bool IsOpen() { return open; }
    // Called once a frame: lets go of one-shots that have finished.
    static void Update();
    // Real seconds until the music stream, played once, ends (infinity when none does).
    static double SecondsUntilMusicEnds();
    // Registers one clip from bytes (kept encoded); false when they do not decode (or audio is off).
    static bool LoadClip(const std::string& name, const std::vector<unsigned char>& bytes);
    // Where clips not registered one by one come from (the sound bundle); replaces the last source.
    static void SetClipSource(ClipLookup lookup);
    // A clip by name, decoded on first use; nullptr when not held (or audio is off).
    static std::shared_ptr<AudioClip> Clip(const std::string& name);
    // A clip by name as a stream, for music; nullptr when not held (or audio is off).
    static std::shared_ptr<AudioClip> Stream(const std::string& name);
    static void ClearClips();
    // The bound of the decoded cache; the least recently asked-for clips that do not play go first.
    static void SetCacheBudget(std::size_t bytes);
    static std::size_t CachedBytes() { return cachedBytes; }
    static std::size_t CachedClips() { return cache.size(); }
    // A free mixer channel for a source (-1 when none).
    static int ClaimChannel();
    static void ReleaseChannel(int channel);

  private:
    friend class AudioSource;
    struct Cached {
        std::shared_ptr<AudioClip> clip;
        std::list<std::string>::iterator age;
    };
    static std::optional<std::span<const unsigned char>> Encoded(const std::string& name,
                                                                 std::shared_ptr<const void>* keep);
    static void Trim();
    // Keeps a clip alive while its channel plays it.
    static void Hold(int channel, const std::shared_ptr<AudioClip>& clip);

    static inline bool open = false;
    static inline std::unordered_map<std::string, std::shared_ptr<const std::vector<unsigned char>>> loaded;
    static inline std::shared_ptr<const ClipLookup> source;
    static inline std::unordered_map<std::string, Cached> cache;
    static inline std::list<std::string> ages;  // most recently asked-for first
    static inline std::size_t cachedBytes = 0;
    static inline std::size_t budget = kDefaultCacheBytes;
    static inline std::vector<std::shared_ptr<AudioClip>> playing;
    static inline std::vector<bool> used;
    // The source that plays the one music stream.
    static inline AudioSource* musicOwner = nullptr;
};

}  // namespace engine
