/*
 * Plays the engine's three audio channels through SDL_mixer. Music uses the mixer's separate music
 * stream, ambience plays on mixer channel 0, and effects share channels 2 to 15. Clips are loaded
 * on first use and kept until the destructor, so a sound's first play also pays for reading its
 * file. Requested volumes and mute flags are stored apart and combined in mixVolume(), so both
 * survive muting and a silent run. When no device could be opened, open_ stays false and the
 * methods only record state.
 */
#include "host/sdl/sdl_audio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/log.h"

namespace host::sdl {

namespace {
// Tags that name the channel ranges in the mixer's group calls; the constructor assigns the
// ranges.
constexpr int kAmbienceGroup = 1;
constexpr int kEffectsGroup = 2;

// ALSA's library writes each of its errors to the standard error (a machine without a sound card
// gets a screenful while SDL looks for a device); they go to the log's debug lines instead.
void alsaError(const char* file, int line, const char* function, int err, const char* fmt, ...) {
  if (!base::logIsVerbose()) return;
  // vsnprintf cuts longer messages to 511 characters and always ends them with a zero.
  char text[512];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  base::logDebug(std::string("ALSA ") + (file ? file : "?") + ":" + std::to_string(line) + " (" +
                 (function ? function : "?") + ") " + text +
                 (err ? " (error " + std::to_string(err) + ")" : ""));
}

// SDL loads libasound itself; setting the handler in the same library reaches SDL's calls too.
void quietAlsa() {
  // The constructor may call openDevice() twice, but the handler needs installing only once per
  // process.
  static bool done = false;
  if (done) return;
  done = true;
  // Without the library there is nothing to silence, and SDL goes on to look for a device as
  // usual.
  void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!lib) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(lib, "snd_lib_error_set_handler")))
    set(alsaError);
  // The library stays loaded for SDL (a dlclose here would only drop our reference).
}
}  // namespace

SdlAudio::SdlAudio(std::vector<std::string> assetRoots) : roots_(std::move(assetRoots)) {
  // Gives effect channels that have not played yet full volume, so unmuting does not set them to
  // 0.
  shotVolume_.fill(1);
  if (!openDevice()) {
    base::logLine(std::string("SdlAudio no sound device, trying the dummy driver: ") +
                  SDL_GetError());
    // The override priority puts this hint ahead of a driver named in the environment, which would
    // otherwise be tried again.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool ok = openDevice();
    // Undone whether or not the retry worked, so later audio start-ups in this process are not
    // tied to the dummy driver.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!ok) {
      base::logWarning(std::string("SdlAudio running silent: ") + SDL_GetError());
      return;
    }
  }
  open_ = true;
  if (const char* d = SDL_GetCurrentAudioDriver()) driver_ = d;
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(kAmbienceChannels);  // effects never take the ambience channels
  // Both ends of a range are inclusive: 0 to 1 for ambience, 2 to 15 for effects.
  Mix_GroupChannels(0, kAmbienceChannels - 1, kAmbienceGroup);
  Mix_GroupChannels(kAmbienceChannels, kChannels - 1, kEffectsGroup);
}

// Leaves nothing half open for the second attempt: the audio subsystem is shut again if the mixer
// cannot open. quietAlsa() must come first, as the search for a device is what makes ALSA write
// its errors.
bool SdlAudio::openDevice() {
  quietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

// Playback is halted before clips are freed, and clips are freed before the mixer closes. A silent
// run returns early because play() never loaded anything.
SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  for (auto& [id, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  for (auto& [id, m] : music_)
    if (m) Mix_FreeMusic(m);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The root order outranks the extension: a .wav under the first root is taken before an .ogg under
// the second. Returns an empty string when no root has the clip.
std::string SdlAudio::findClip(const std::string& id) const {
  namespace fs = std::filesystem;
  for (const std::string& root : roots_)
    for (const char* ext : {".ogg", ".wav"}) {
      std::string p = root + "/sounds/" + id + ext;
      std::error_code ec;
      if (fs::is_regular_file(p, ec)) return p;
    }
  return {};
}

// The returned chunk stays owned by chunks_. The shrink below is skipped for a zero length, where
// realloc might free the buffer, and for buffers the mixer did not allocate; if realloc fails, the
// old buffer remains in use.
Mix_Chunk* SdlAudio::chunk(const std::string& id) {
  if (auto it = chunks_.find(id); it != chunks_.end()) return it->second;
  Mix_Chunk* c = nullptr;
  const std::string path = findClip(id);
  if (path.empty())
    base::logWarning("SdlAudio sound not found: " + id);
  else if (!(c = Mix_LoadWAV(path.c_str())))
    base::logWarning("SdlAudio cannot read " + path + ": " + Mix_GetError());
  // The mixer converts a clip (22 kHz mono to the device's 44 kHz stereo) in a buffer sized for
  // the conversion's widest step, several times the converted sound, and keeps all of it.
  if (c && c->allocated && c->alen > 0)
    if (void* fitted = SDL_realloc(c->abuf, c->alen)) c->abuf = static_cast<Uint8*>(fitted);
  // A nullptr is stored as well, so a missing clip costs one search and one warning.
  return chunks_.emplace(id, c).first->second;
}

// Same caching as chunk(), but in a map of its own, because the mixer loads music as a different
// type; an id used for both is loaded twice.
Mix_Music* SdlAudio::music(const std::string& id) {
  if (auto it = music_.find(id); it != music_.end()) return it->second;
  Mix_Music* m = nullptr;
  const std::string path = findClip(id);
  if (path.empty())
    base::logWarning("SdlAudio sound not found: " + id);
  else if (!(m = Mix_LoadMUS(path.c_str())))
    base::logWarning("SdlAudio cannot read " + path + ": " + Mix_GetError());
  return music_.emplace(id, m).first->second;
}

// Maps 0..1 to the mixer's 0..128, rounding to nearest: 0.4 gives 51.2 and so 51. Mute wins over
// any volume.
int SdlAudio::mixVolume(eng::AudioChannel c, float volume) const {
  if (muted_[index(c)]) return 0;
  return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

void SdlAudio::play(eng::AudioChannel channel, const std::string& clipId, bool loop) {
  // Recorded before the open_ test so that lastClip() also works in a silent run.
  last_[index(channel)] = clipId;
  if (!open_) return;
  const int loops = loop ? -1 : 0;
  switch (channel) {
    case eng::AudioChannel::Music: {
      Mix_Music* m = music(clipId);
      // Halting comes before the null test, so asking for a missing track still ends the old one.
      Mix_HaltMusic();
      if (!m) return;
      Mix_VolumeMusic(mixVolume(channel, volume_[index(channel)]));
      // For music, -1 loops for ever and 1 plays once.
      if (Mix_PlayMusic(m, loop ? -1 : 1) != 0)
        base::logWarning("SdlAudio cannot play " + clipId + ": " + Mix_GetError());
      return;
    }
    case eng::AudioChannel::Ambience: {
      Mix_Chunk* c = chunk(clipId);
      Mix_HaltGroup(kAmbienceGroup);
      if (!c) return;
      // Ambience always starts on channel 0; halting the whole group first means a new clip
      // replaces the old one instead of mixing with it.
      Mix_Volume(0, mixVolume(channel, volume_[index(channel)]));
      if (Mix_PlayChannel(0, c, loops) < 0)
        base::logWarning("SdlAudio cannot play " + clipId + ": " + Mix_GetError());
      return;
    }
    case eng::AudioChannel::Effects: {
      Mix_Chunk* c = chunk(clipId);
      // Unlike music and ambience, a missing effect leaves the sounds already playing alone.
      if (!c) return;
      int ch = Mix_GroupAvailable(kEffectsGroup);
      if (ch < 0) ch = Mix_GroupOldest(kEffectsGroup);  // all busy: the oldest gives way
      if (ch < 0) return;
      Mix_HaltChannel(ch);
      // Keeps the unmuted level for this channel: an effect started while muted runs at 0, and
      // setMuted() can later raise it to the level it was asked for.
      shotVolume_[ch] = volume_[index(channel)];
      Mix_Volume(ch, mixVolume(channel, shotVolume_[ch]));
      if (Mix_PlayChannel(ch, c, loops) < 0)
        base::logWarning("SdlAudio cannot play " + clipId + ": " + Mix_GetError());
      return;
    }
  }
}

void SdlAudio::stop(eng::AudioChannel channel) {
  if (!open_) return;
  switch (channel) {
    case eng::AudioChannel::Music:
      Mix_HaltMusic();
      break;
    case eng::AudioChannel::Ambience:
      Mix_HaltGroup(kAmbienceGroup);
      break;
    case eng::AudioChannel::Effects:
      Mix_HaltGroup(kEffectsGroup);
      break;
  }
}

// The stored value changes even while muted or silent. For effects nothing more happens here;
// play() reads it when the next one starts.
void SdlAudio::setVolume(eng::AudioChannel channel, float volume01) {
  volume_[index(channel)] = std::clamp(volume01, 0.f, 1.f);
  if (!open_) return;
  if (channel == eng::AudioChannel::Music)
    Mix_VolumeMusic(mixVolume(channel, volume_[index(channel)]));
  else if (channel == eng::AudioChannel::Ambience)
    for (int ch = 0; ch < kAmbienceChannels; ++ch)
      Mix_Volume(ch, mixVolume(channel, volume_[index(channel)]));
}

void SdlAudio::setMuted(eng::AudioChannel channel, bool muted) {
  muted_[index(channel)] = muted;
  if (!open_) return;
  // Muting keeps everything running at volume 0, so unmuting picks the music up where it is.
  switch (channel) {
    case eng::AudioChannel::Music:
      Mix_VolumeMusic(mixVolume(channel, volume_[index(channel)]));
      break;
    case eng::AudioChannel::Ambience:
      for (int ch = 0; ch < kAmbienceChannels; ++ch)
        Mix_Volume(ch, mixVolume(channel, volume_[index(channel)]));
      break;
    case eng::AudioChannel::Effects:
      // Each effect returns to its own level: one started at 0.4 comes back at 51 even if the
      // channel volume has since become 0.8.
      for (int ch = kAmbienceChannels; ch < kChannels; ++ch)
        Mix_Volume(ch, mixVolume(channel, shotVolume_[ch]));
      break;
  }
}

bool SdlAudio::isMuted(eng::AudioChannel channel) const { return muted_[index(channel)]; }

std::string SdlAudio::lastClip(eng::AudioChannel channel) const { return last_[index(channel)]; }

// Muted sounds still count as playing, since muting only lowers their volume. Ambience and effects
// are playing as soon as one channel of their range is.
bool SdlAudio::isPlaying(eng::AudioChannel channel) const {
  if (!open_) return false;
  switch (channel) {
    case eng::AudioChannel::Music:
      return Mix_PlayingMusic() != 0;
    case eng::AudioChannel::Ambience:
      for (int ch = 0; ch < kAmbienceChannels; ++ch)
        if (Mix_Playing(ch)) return true;
      return false;
    case eng::AudioChannel::Effects:
      for (int ch = kAmbienceChannels; ch < kChannels; ++ch)
        if (Mix_Playing(ch)) return true;
      return false;
  }
  return false;
}

}  // namespace host::sdl
