// Opening the mixer, converting float clips to the device format once, playing on two channels in turn.
#include "platform/sdl/mixer_audio.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace platform {

namespace {
constexpr int kChannels = 2;
constexpr int kChunkSize = 512;  // about 12 ms at 44.1 kHz: taps sound at once
}  // namespace

MixerAudio::MixerAudio(Opening opening) {
  if (opening == Opening::kOnThread) opener_ = std::thread([this] { OpenDevice(); });
}

void MixerAudio::OpenNow() {
  if (tried_ || opener_.joinable()) return;
  tried_ = true;
  OpenDevice();
}

void MixerAudio::OpenDevice() {
  const MixerLibrary& mixer = MixerLibrary::Shared();
  if (!mixer.Usable()) {
    WarnOnce("no sound library, playing silently: " + mixer.error);
    return;
  }
  mixer_ = &mixer;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    WarnOnce(std::string("no sound device, playing silently: ") + SDL_GetError());
    return;
  }
  if (mixer.openAudioDevice(44100, AUDIO_S16SYS, 2, kChunkSize, nullptr, SDL_AUDIO_ALLOW_ANY_CHANGE) != 0) {
    WarnOnce(std::string("cannot open the sound device, playing silently: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  mixer.querySpec(&frequency_, &format_, &channels_);
  mixer.allocateChannels(kChannels);
  engine::log::Info("sound device open: " + std::to_string(frequency_) + " Hz, " + std::to_string(channels_) +
                    " channels");
  open_ = true;
}

bool MixerAudio::DeviceOpen() {
  if (opener_.joinable()) opener_.join();
  return open_;
}

MixerAudio::~MixerAudio() {
  if (!DeviceOpen()) return;
  mixer_->haltChannel(-1);
  for (auto& [clip, converted] : chunks_) Free(converted);
  mixer_->closeAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::WarnOnce(const std::string& message) {
  if (warned_) return;  // the opener's warning comes before any Play can warn
  warned_ = true;
  engine::log::Warning(message);
}

void MixerAudio::Play(const engine::AudioClip& clip, float volume) {
  if (!open_) return;
  const int next = 1 - playing_;
  mixer_->haltChannel(next);  // the clip before the one playing, faded out by now
  mixer_->unregisterAllEffects(next);
  FadeOut(playing_);
  playing_ = next;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return;
  mixer_->volume(next, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  if (mixer_->playChannel(next, chunk, 0) < 0)
    WarnOnce(std::string("cannot play a sound: ") + SDL_GetError());
}

// The mixer runs the fade on its own thread from the moment it is registered until the channel is
// halted, so it is set up before and left alone after.
void MixerAudio::FadeOut(int channel) {
  mixer_->unregisterAllEffects(channel);
  fades_[channel] = CutFade::Starting(frequency_, format_, channels_);
  mixer_->registerEffect(channel, &ApplyCutFade, nullptr, &fades_[channel]);
}

Mix_Chunk* MixerAudio::ChunkFor(const engine::AudioClip& clip) {
  auto it = chunks_.find(&clip);
  // A clip at a known address is the same clip while its name and sample buffer are unchanged.
  if (it != chunks_.end() && it->second.name == clip.name && it->second.samples == clip.samples.data() &&
      it->second.count == clip.samples.size())
    return it->second.chunk;
  if (it != chunks_.end()) {
    Free(it->second);
    chunks_.erase(it);
  }
  Converted converted;
  if (!Convert(clip, converted)) return nullptr;
  converted.chunk = mixer_->quickLoadRaw(converted.bytes.data(), static_cast<Uint32>(converted.bytes.size()));
  if (!converted.chunk) {
    WarnOnce("cannot load the sound " + clip.name + ": " + SDL_GetError());
    return nullptr;
  }
  return chunks_.emplace(&clip, std::move(converted)).first->second.chunk;
}

bool MixerAudio::Convert(const engine::AudioClip& clip, Converted& converted) const {
  if (clip.samples.empty() || clip.sampleRate <= 0) return false;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip.sampleRate, format_, static_cast<Uint8>(channels_),
                        frequency_) < 0)
    return false;
  const size_t length = clip.samples.size() * sizeof(float);
  std::vector<uint8_t> buffer(length * std::max(1, cvt.len_mult));
  float* samples = reinterpret_cast<float*>(buffer.data());
  for (size_t i = 0; i < clip.samples.size(); ++i) samples[i] = std::clamp(clip.samples[i], -1.0f, 1.0f);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
  buffer.resize(cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length);
  converted.name = clip.name;
  converted.samples = clip.samples.data();
  converted.count = clip.samples.size();
  converted.bytes = std::move(buffer);
  return true;
}

void MixerAudio::Free(Converted& converted) {
  for (int channel = 0; channel < kChannels; ++channel)
    if (mixer_->getChunk(channel) == converted.chunk) mixer_->haltChannel(channel);
  mixer_->freeChunk(converted.chunk);
  converted.chunk = nullptr;
}

}  // namespace platform
