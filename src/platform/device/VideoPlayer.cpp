/*
 * Turns elapsed unscaled time into an index over a preloaded list of sprites. LoadedClip caches
 * the outcome of VideoClip::Load for the current path, and Prepare only arms a countdown that
 * Update runs down, once a clip is there, before prepared_ turns true. From then on Update moves
 * time_ forward while playing_ is set, and texture() derives the frame from time_. Sound goes
 * through an AudioSource that the player only points to.
 */
#include "platform/device/VideoPlayer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipAsset.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteAsset.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Resources.h"
#include "platform/res/TextAsset.h"

namespace engine {

std::shared_ptr<VideoClip> VideoClip::Load(const std::string& path, std::string* error) {
  auto fail = [error, &path](const std::string& why) -> std::shared_ptr<VideoClip> {
    if (error != nullptr) *error = "video clip " + path + ": " + why;
    return nullptr;
  };
  auto text = Resources::Load<TextAsset>(path);
  if (!text) return fail("not found");
  // With exceptions off, malformed text parses to a discarded value, which the is_object test
  // below turns away.
  const nlohmann::json json = nlohmann::json::parse(text->text(), nullptr, false);
  if (!json.is_object() || !json.contains("frameRate") || !json["frameRate"].is_number() || !json.contains("frames") ||
      !json["frames"].is_array())
    return fail("not a clip description");
  auto out = std::make_shared<VideoClip>();
  out->name = path;
  out->frameRate = json["frameRate"].get<float>();
  if (!(out->frameRate > 0)) return fail("frame rate must be above 0");
  for (const auto& frame : json["frames"]) {
    if (!frame.is_string()) return fail("a frame is not a path");
    auto sprite = Resources::Load<SpriteAsset>(frame.get<std::string>());
    if (!sprite || !sprite->sprite()) return fail("frame " + frame.get<std::string>() + " not found");
    out->frames.push_back(sprite->sprite());
  }
  if (out->frames.empty()) return fail("no frames");
  if (json.contains("audio") && json["audio"].is_string()) {
    auto sound = Resources::Load<AudioClipAsset>(json["audio"].get<std::string>());
    if (!sound) return fail("sound " + json["audio"].get<std::string>() + " not found");
    out->audio = AssetPayload<AudioClip>::Of(*sound);
  }
  return out;
}

// Makes one attempt per path: loadTried_ remembers a failure too, so calling this every frame
// neither reloads nor repeats the warning until clip names another path.
const std::shared_ptr<VideoClip>& VideoPlayer::LoadedClip() {
  if (loadedPath_ != clip) {
    clip_.reset();
    loadTried_ = false;
    loadedPath_ = clip;
  }
  if (!loadTried_) {
    loadTried_ = true;
    std::string error;
    clip_ = VideoClip::Load(clip, &error);
    if (!clip_) Log::Warning(error);
  }
  return clip_;
}

double VideoPlayer::length() {
  const auto& c = LoadedClip();
  return c ? c->length() : 0;
}

void VideoPlayer::Prepare() {
  if (prepared_ || preparing_) return;
  preparing_ = true;
  prepareLeft_ = prepareFrames;
}

void VideoPlayer::Play() {
  if (!prepared_) Prepare();
  playing_ = true;
}

void VideoPlayer::Stop() {
  playing_ = false;
  time_ = 0;
  if (audioSource_ != nullptr) audioSource_->Stop();
}

std::shared_ptr<const Sprite> VideoPlayer::texture() const {
  if (!prepared_ || !clip_ || clip_->frames.empty()) return nullptr;
  // At the end time_ equals length(): 50 frames at 25 per second give 2.0 * 25 = 50, one past the
  // last index, so the clamp to 49 keeps the last frame showing.
  const auto index = static_cast<size_t>(time_ * clip_->frameRate);
  return clip_->frames[std::min(index, clip_->frames.size() - 1)];
}

// Only stores the flag; Update reads it at the moment preparation ends, so it has to be set by
// then for the sound to start.
void VideoPlayer::EnableAudioTrack(int track, bool enabled) {
  if (track == 0) audioEnabled_ = enabled;
}

void VideoPlayer::SetTargetAudioSource(int track, AudioSource* source) {
  if (track == 0) audioSource_ = source;
}

void VideoPlayer::Start() {
  if (playOnAwake) Play();
}

void VideoPlayer::Update() {
  if (preparing_) {
    // A clip that cannot be loaded stays unprepared.
    if (!LoadedClip()) return;
    // With prepareFrames 2 the counter reads 2, 1, 0 on successive Updates, so two return here and
    // the third finishes the preparation.
    if (prepareLeft_-- > 0) return;
    preparing_ = false;
    prepared_ = true;
    time_ = 0;
    // The sound starts with the first frame that plays.
    if (playing_ && audioEnabled_ && audioSource_ != nullptr && clip_->audio) {
      audioSource_->SetClip(clip_->audio);
      audioSource_->Play();
    }
    return;
  }
  if (!playing_ || !prepared_) return;
  time_ += Time::unscaledDeltaTime();
  const double end = clip_->length();
  if (time_ < end) return;
  if (isLooping) {
    // Subtracting keeps the overshoot: with a 2 s clip, 2.03 becomes 0.03, so looping does not
    // drift.
    time_ -= end;
  } else {
    time_ = end;
    playing_ = false;
  }
  // Raised last, so a handler that calls Stop or Play has the final word on playing_ and time_.
  loopPointReached.Invoke(this);
}

void VideoPlayer::OnDisable() {
  if (audioSource_ != nullptr && playing_) audioSource_->Stop();
}

namespace {
const bool kVideoPlayerRegistered = [] {
  ComponentTypes::Register<VideoPlayer>("VideoPlayer")
      .Field("clip", &VideoPlayer::clip)
      .Field("prepareFrames", &VideoPlayer::prepareFrames)
      .Field("isLooping", &VideoPlayer::isLooping)
      .Field("playOnAwake", &VideoPlayer::playOnAwake);
  return true;
}();
}  // namespace

}  // namespace engine
