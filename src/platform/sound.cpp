// Sounds and music: Ogg Vorbis decoded whole into S16 stereo at 44100 Hz, and
// playback state kept here on the backend clock, so both backends answer
// CheckSoundMem alike; the backend only does the audible output.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "platform/core.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "platform/win_files.h"

namespace {

using Pcm = std::shared_ptr<const std::vector<std::int16_t>>;

// Longest sound kept (longer files are cut): 20 minutes.
constexpr std::int64_t kMaxFrames = std::int64_t{plat::kAudioRate} * 60 * 20;
constexpr int kMusicVoice = 0;  // sound handles start at 1

// ---- decoding --------------------------------------------------------------

// The part of a sound file the decoder reads: from its start to the end of
// its first logical stream. Whatever follows (a second stream, bytes appended
// by damage) is never read, so it can neither lengthen the sound nor hold up
// the start.
struct OggSource {
  std::FILE* file = nullptr;
  std::int64_t end = 0;  // bytes of the first stream
  std::int64_t at = 0;   // position within them
};

std::int64_t g_bytes_read = 0;  // by the decodes since program start

bool read_at(std::FILE* f, std::int64_t at, unsigned char* out, std::size_t n) {
  if (fseeko(f, static_cast<off_t>(at), SEEK_SET) != 0) return false;
  const std::size_t got = std::fread(out, 1, n, f);
  g_bytes_read += static_cast<std::int64_t>(got);
  return got == n;
}

// The end of the first logical stream: walking the page headers from the
// start (reading only the headers), the end of the page of the first page's
// stream marked as its last, or the end of the last whole page before
// anything that is not one, or the file's end where a page runs past it.
std::int64_t first_stream_end(std::FILE* f) {
  constexpr std::size_t kHeader = 27;  // "OggS", version, flags, granule, serial, sequence, CRC, segments
  constexpr unsigned char kLastPage = 0x04;
  if (fseeko(f, 0, SEEK_END) != 0) return 0;
  const std::int64_t size = ftello(f);
  std::int64_t at = 0;
  bool first = true;
  std::uint32_t serial = 0;
  while (at < size) {
    unsigned char head[kHeader + 255];
    if (!read_at(f, at, head, kHeader) || std::memcmp(head, "OggS", 4) != 0 || head[4] != 0) return at;
    const std::size_t segments = head[26];
    if (!read_at(f, at + static_cast<std::int64_t>(kHeader), head + kHeader, segments)) return size;
    std::int64_t body = 0;
    for (std::size_t i = 0; i < segments; ++i) body += head[kHeader + i];
    const std::uint32_t page_serial = std::uint32_t{head[14]} | std::uint32_t{head[15]} << 8 |
                                      std::uint32_t{head[16]} << 16 | std::uint32_t{head[17]} << 24;
    if (first) serial = page_serial;
    first = false;
    at += static_cast<std::int64_t>(kHeader + segments) + body;
    if (at >= size) return size;
    if (page_serial == serial && (head[5] & kLastPage) != 0) return at;
  }
  return size;
}

std::size_t read_cb(void* ptr, std::size_t size, std::size_t count, void* source) {
  auto* s = static_cast<OggSource*>(source);
  if (size == 0 || s->at >= s->end) return 0;
  const std::size_t fits = static_cast<std::size_t>(s->end - s->at) / size;
  const std::size_t got = std::fread(ptr, size, std::min(count, fits), s->file);
  s->at += static_cast<std::int64_t>(got * size);
  g_bytes_read += static_cast<std::int64_t>(got * size);
  return got;
}
int seek_cb(void* source, ogg_int64_t offset, int whence) {
  auto* s = static_cast<OggSource*>(source);
  const std::int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? s->at : s->end;
  const std::int64_t to = base + offset;
  if (to < 0 || to > s->end || fseeko(s->file, static_cast<off_t>(to), SEEK_SET) != 0) return -1;
  s->at = to;
  return 0;
}
int close_cb(void* source) { return std::fclose(static_cast<OggSource*>(source)->file); }
long tell_cb(void* source) { return static_cast<long>(static_cast<OggSource*>(source)->at); }

// Index of the right front channel in Vorbis channel order.
int right_channel(int channels) {
  if (channels <= 1) return 0;
  if (channels == 2 || channels == 4) return 1;
  return 2;  // L, C, R, ...
}

std::int16_t to_s16(float v) {
  v = std::clamp(v, -1.0f, 1.0f) * 32767.0f;
  return static_cast<std::int16_t>(v >= 0.0f ? v + 0.5f : v - 0.5f);
}

// Appends interleaved stereo frames `in` at `rate` to `out` at kAudioRate by
// linear interpolation between neighbouring source frames (exact integer
// positions, so the result never depends on rounding of floating point).
void append_resampled(const std::vector<std::int16_t>& in, std::int64_t rate, std::vector<std::int16_t>& out) {
  const std::int64_t frames = static_cast<std::int64_t>(in.size() / 2);
  if (frames == 0) return;
  if (rate == plat::kAudioRate) {
    out.insert(out.end(), in.begin(), in.end());
    return;
  }
  const std::int64_t target = plat::kAudioRate;
  const std::int64_t out_frames = (frames * target + rate - 1) / rate;
  out.reserve(out.size() + static_cast<std::size_t>(out_frames) * 2);
  for (std::int64_t j = 0; j < out_frames; ++j) {
    const std::int64_t pos = j * rate;
    const std::int64_t i0 = std::min(pos / target, frames - 1);
    const std::int64_t i1 = std::min(i0 + 1, frames - 1);
    // Past the last source frame i1 == i0, so the clamped weight changes nothing.
    const std::int64_t frac = std::min(pos - i0 * target, target);
    for (int c = 0; c < 2; ++c) {
      const std::int64_t a = in[static_cast<std::size_t>(i0 * 2 + c)];
      const std::int64_t b = in[static_cast<std::size_t>(i1 * 2 + c)];
      out.push_back(static_cast<std::int16_t>(a + (b - a) * frac / target));
    }
  }
}

// ---- playback state ----------------------------------------------------------

struct Voice {
  Pcm pcm;
  bool playing = false;
  bool loop = false;
  int start_ms = 0;   // clock at position 0 of the current play
  int length_ms = 0;  // of the whole decoded sound
  int resume_ms = 0;  // where a stopped sound resumes with top_position 0
};

struct SoundState {
  std::map<int, Voice> sounds;
  int next_handle = 1;
  Voice music;
};

SoundState& state() {
  static SoundState st;
  return st;
}

int now_ms() { return plat::backend().clock_ms(); }

int elapsed_since(int start) {
  return static_cast<int>(static_cast<unsigned>(now_ms()) - static_cast<unsigned>(start));
}

int length_ms_of(const Pcm& pcm) {
  const std::int64_t frames = static_cast<std::int64_t>(pcm->size() / 2);
  return static_cast<int>((frames * 1000 + plat::kAudioRate - 1) / plat::kAudioRate);
}

Voice* find_voice(int id) {
  SoundState& st = state();
  if (id == kMusicVoice) return st.music.pcm ? &st.music : nullptr;
  const auto it = st.sounds.find(id);
  return it == st.sounds.end() ? nullptr : &it->second;
}

// True while the voice plays; a sound that has run to its end stops here.
bool still_playing(Voice& v) {
  if (!v.playing) return false;
  if (v.loop) return true;
  if (elapsed_since(v.start_ms) < v.length_ms) return true;
  v.playing = false;
  v.resume_ms = 0;
  return false;
}

void stop_voice(int id, Voice& v) {
  if (still_playing(v)) {
    const int pos = elapsed_since(v.start_ms);
    v.resume_ms = v.loop && v.length_ms > 0 ? pos % v.length_ms : pos;
    v.playing = false;
    plat::backend().audio_stop(id);
  }
}

// The PCM from `offset_ms` on; a loop is rotated so looping it plays on from
// there and wraps to the start.
Pcm pcm_from(const Pcm& pcm, int offset_ms, bool loop) {
  if (offset_ms <= 0) return pcm;
  const std::size_t frames = pcm->size() / 2;
  const std::size_t cut =
      std::min(frames, static_cast<std::size_t>(std::int64_t{offset_ms} * plat::kAudioRate / 1000)) * 2;
  auto part = std::make_shared<std::vector<std::int16_t>>(pcm->begin() + static_cast<std::ptrdiff_t>(cut), pcm->end());
  if (loop) part->insert(part->end(), pcm->begin(), pcm->begin() + static_cast<std::ptrdiff_t>(cut));
  return part;
}

// Waits for a normal play to end, pumping messages; stops the sound when the
// window goes away.
void wait_for_end(int id) {
  for (;;) {
    Voice* v = find_voice(id);
    if (v == nullptr || !still_playing(*v)) return;
    if (ProcessMessage() != 0) {
      if ((v = find_voice(id)) != nullptr) stop_voice(id, *v);
      return;
    }
    Sleep(1);
  }
}

int start_voice(int id, Voice& v, int play_type, bool from_top) {
  if (play_type != DX_PLAYTYPE_NORMAL && play_type != DX_PLAYTYPE_BACK && play_type != DX_PLAYTYPE_LOOP) return -1;
  if (still_playing(v)) {
    if (!from_top) return 0;  // already playing: carry on
    stop_voice(id, v);
  }
  int offset = from_top ? 0 : v.resume_ms;
  if (offset >= v.length_ms) offset = 0;
  v.loop = play_type == DX_PLAYTYPE_LOOP;
  v.playing = true;
  v.resume_ms = 0;
  v.start_ms = static_cast<int>(static_cast<unsigned>(now_ms()) - static_cast<unsigned>(offset));
  plat::backend().audio_start(id, pcm_from(v.pcm, offset, v.loop), v.loop);
  if (play_type == DX_PLAYTYPE_NORMAL) wait_for_end(id);
  return 0;
}

}  // namespace

namespace plat {

Pcm decode_ogg(const char* game_path) {
  OggSource source{open_file(game_path, "rb")};
  if (source.file == nullptr) return nullptr;
  source.end = first_stream_end(source.file);
  if (fseeko(source.file, 0, SEEK_SET) != 0) {
    std::fclose(source.file);
    return nullptr;
  }
  OggVorbis_File vf;
  const ov_callbacks callbacks{read_cb, seek_cb, close_cb, tell_cb};
  if (ov_open_callbacks(&source, &vf, nullptr, 0, callbacks) != 0) {
    std::fclose(source.file);  // not closed by a failed open
    return nullptr;
  }
  auto out = std::make_shared<std::vector<std::int16_t>>();
  // The length the stream tells sizes the result once (only a hint: the
  // frames decoded decide).
  const ogg_int64_t told = ov_pcm_total(&vf, -1);
  const vorbis_info* first = ov_info(&vf, -1);
  if (told > 0 && first != nullptr && first->rate > 0) {
    const std::int64_t at_rate = std::min<std::int64_t>(told, kMaxFrames) * kAudioRate / first->rate + 1;
    out->reserve(static_cast<std::size_t>(std::min<std::int64_t>(at_rate, kMaxFrames + 4096)) * 2);
  }
  // Stereo frames at segment_rate, not yet resampled; frames at the output
  // rate go straight into the result.
  std::vector<std::int16_t> segment;
  std::int64_t segment_rate = 0;
  bool failed = false;
  int holes = 0;
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    const long n = ov_read_float(&vf, &pcm, 4096, &section);
    if (n == 0) break;
    if (n < 0) {
      if (n == OV_HOLE && ++holes < 1000) continue;  // a gap in the data: go on after it
      failed = out->empty() && segment.empty();
      break;
    }
    const vorbis_info* info = ov_info(&vf, section);
    if (info == nullptr || info->channels <= 0 || info->rate <= 0) {
      failed = out->empty() && segment.empty();
      break;
    }
    if (info->rate != segment_rate) {
      append_resampled(segment, segment_rate, *out);
      segment.clear();
      segment_rate = info->rate;
    }
    const float* left = pcm[0];
    const float* right = pcm[right_channel(info->channels)];
    std::vector<std::int16_t>& to = segment_rate == kAudioRate ? *out : segment;
    const std::size_t at = to.size();
    to.resize(at + 2 * static_cast<std::size_t>(n));
    std::int16_t* frames = to.data() + at;
    for (long i = 0; i < n; ++i) {
      frames[2 * i] = to_s16(left[i]);
      frames[2 * i + 1] = to_s16(right[i]);
    }
    const std::int64_t have = static_cast<std::int64_t>(out->size() / 2) +
                              static_cast<std::int64_t>(segment.size() / 2) * kAudioRate / segment_rate;
    if (have >= kMaxFrames) break;
  }
  append_resampled(segment, segment_rate, *out);
  ov_clear(&vf);
  if (failed) return nullptr;
  if (static_cast<std::int64_t>(out->size() / 2) > kMaxFrames) out->resize(static_cast<std::size_t>(kMaxFrames) * 2);
  return out;
}

std::int64_t test::sound_bytes_read() { return g_bytes_read; }

void reset_sound_state() {
  SoundState& st = state();
  for (auto& [id, v] : st.sounds) {
    if (v.playing) backend().audio_stop(id);
  }
  if (st.music.playing) backend().audio_stop(kMusicVoice);
  st = SoundState{};
}

}  // namespace plat

int LoadSoundMem(const char* path, int /*buffer_count*/) {
  plat::record_call("LoadSoundMem");
  Pcm pcm = plat::decode_ogg(path);
  if (!pcm) return -1;
  SoundState& st = state();
  const int handle = st.next_handle++;
  Voice& v = st.sounds[handle];
  v.length_ms = length_ms_of(pcm);
  v.pcm = std::move(pcm);
  return handle;
}

int DeleteSoundMem(int handle) {
  plat::record_call("DeleteSoundMem");
  Voice* v = handle == kMusicVoice ? nullptr : find_voice(handle);
  if (v == nullptr) return -1;
  stop_voice(handle, *v);
  state().sounds.erase(handle);
  return 0;
}

int PlaySoundMem(int handle, int play_type, int top_position) {
  plat::record_call("PlaySoundMem");
  Voice* v = handle == kMusicVoice ? nullptr : find_voice(handle);
  if (v == nullptr) return -1;
  return start_voice(handle, *v, play_type, top_position != 0);
}

int StopSoundMem(int handle) {
  plat::record_call("StopSoundMem");
  Voice* v = handle == kMusicVoice ? nullptr : find_voice(handle);
  if (v == nullptr) return -1;
  stop_voice(handle, *v);
  return 0;
}

int CheckSoundMem(int handle) {
  plat::record_call("CheckSoundMem");
  Voice* v = handle == kMusicVoice ? nullptr : find_voice(handle);
  if (v == nullptr) return -1;
  return still_playing(*v) ? 1 : 0;
}

int PlayMusic(const char* path, int play_type) {
  plat::record_call("PlayMusic");
  if (play_type != DX_PLAYTYPE_NORMAL && play_type != DX_PLAYTYPE_BACK && play_type != DX_PLAYTYPE_LOOP) return -1;
  Pcm pcm = plat::decode_ogg(path);
  if (!pcm) return -1;
  SoundState& st = state();
  stop_voice(kMusicVoice, st.music);
  st.music = Voice{};
  st.music.length_ms = length_ms_of(pcm);
  st.music.pcm = std::move(pcm);
  return start_voice(kMusicVoice, st.music, play_type, true);
}

int StopMusic() {
  plat::record_call("StopMusic");
  SoundState& st = state();
  stop_voice(kMusicVoice, st.music);
  st.music = Voice{};
  return 0;
}

int CheckMusic() {
  plat::record_call("CheckMusic");
  return still_playing(state().music) ? 1 : 0;
}
