/*
 * Stands in for a sound device by keeping one voice record per channel and an event log. The base
 * class does the group and channel bookkeeping and calls the Device functions, which only change
 * or read these records. The public overrides add an event around the base call, and the queries
 * join the base's channels with the voices of the same index.
 */
#include "platform/headless/recording_audio.h"

#include <sys/stat.h>

namespace plat {

namespace {
struct LoadedFile {
  std::string path;
  std::size_t bytes;
};
}  // namespace

bool RecordingAudio::DeviceOpen(int channels) {
  // Counts attempts, so an open refused by failInit is included; a refusal leaves the voices as
  // they were.
  ++opens;
  if (failInit) return false;
  channelCount_ = channels;
  voices_.assign(static_cast<std::size_t>(channels), Voice());
  return true;
}

void* RecordingAudio::DeviceLoad(const std::string& path) {
  struct stat st;
  // A directory or other non-regular file counts as a failed load, and the failure is logged too,
  // with ok false.
  const bool exists = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  events.push_back(Event{Event::kLoad, path, exists});
  return exists ? new LoadedFile{path, static_cast<std::size_t>(st.st_size)} : nullptr;
}

std::size_t RecordingAudio::DeviceBytes(void* data) const {
  return data ? static_cast<const LoadedFile*>(data)->bytes : 0;
}

void RecordingAudio::DeviceFree(void* data) { delete static_cast<LoadedFile*>(data); }

bool RecordingAudio::DeviceStart(int channel, void*, bool loop, float volume) {
  Voice& voice = voices_[static_cast<std::size_t>(channel)];
  voice.playing = true;
  voice.loop = loop;
  voice.volume = volume;
  return true;
}

void RecordingAudio::DeviceSetVolume(int channel, float volume) {
  voices_[static_cast<std::size_t>(channel)].volume = volume;
}

void RecordingAudio::DeviceHalt(int channel) { voices_[static_cast<std::size_t>(channel)].playing = false; }

bool RecordingAudio::DevicePlaying(int channel) { return voices_[static_cast<std::size_t>(channel)].playing; }

void RecordingAudio::SetGroupVolume(GroupHandle group, float volume) {
  events.push_back(Event{Event::kVolume, GroupName(group), true, volume});
  GroupedAudio::SetGroupVolume(group, volume);
}

void RecordingAudio::StopGroup(GroupHandle group) {
  events.push_back(Event{Event::kStop, GroupName(group)});
  GroupedAudio::StopGroup(group);
}

void RecordingAudio::ReleaseSound(SoundHandle sound) {
  // The path is looked up before the base call, while the handle still names the sound.
  events.push_back(Event{Event::kRelease, SoundPath(sound)});
  GroupedAudio::ReleaseSound(sound);
}

int RecordingAudio::Play(SoundHandle sound, GroupHandle group) {
  // The base goes first because the event needs its result: a negative channel is logged as ok
  // false.
  const int channel = GroupedAudio::Play(sound, group);
  Event event{Event::kPlay, SoundPath(sound), channel >= 0};
  event.channel = channel;
  events.push_back(event);
  return channel;
}

std::vector<RecordingAudio::Playing> RecordingAudio::PlayingNow() const {
  std::vector<Playing> playing;
  const std::vector<Channel>& channels = Channels();
  for (std::size_t i = 0; i < channels.size(); ++i) {
    // Both flags are needed: after Finish the voice is silent at once, while the channel can stay
    // busy until the base next polls it.
    if (!channels[i].busy || !voices_[i].playing) continue;
    playing.push_back(
        Playing{static_cast<int>(i), SoundPath(channels[i].sound), GroupName(channels[i].group), voices_[i].volume});
  }
  return playing;
}

std::vector<std::string> RecordingAudio::PlayingFiles() const {
  std::vector<std::string> files;
  for (const Playing& p : PlayingNow()) {
    // "snd/a.wav" gives "a.wav"; a path with no slash is kept whole.
    const std::size_t slash = p.path.find_last_of('/');
    files.push_back(slash == std::string::npos ? p.path : p.path.substr(slash + 1));
  }
  return files;
}

void RecordingAudio::Finish(int channel) {
  // Out-of-range channels are ignored, and before a successful open that means every channel, as
  // the count is 0.
  if (channel >= 0 && channel < channelCount_) voices_[static_cast<std::size_t>(channel)].playing = false;
}

std::vector<RecordingAudio::Event> RecordingAudio::EventsOf(Event::Kind kind) const {
  std::vector<Event> found;
  for (const Event& event : events) {
    if (event.kind == kind) found.push_back(event);
  }
  return found;
}

float RecordingAudio::VolumeOf(const std::string& groupName) const {
  const GroupHandle group = FindGroup(groupName);
  return group ? GroupVolume(group) : -1.0f;
}

}  // namespace plat
