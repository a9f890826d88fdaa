// Sounds and music: Ogg Vorbis decoded whole into S16 stereo at 44100 Hz, and
// playback state kept here on the backend clock, so both backends answer
// CheckSoundMem alike; the backend only does the audible output. A loaded
// sound keeps its file's first stream and is decoded at its first play, on
// the game's thread: the sounds a run never plays cost no decoding.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cstddef>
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
constexpr int kMusicVoice = 0;     // sound handles start at 1
constexpr int kReadFrames = 4096;  // the most frames one read decodes
// Bytes of a stream read at the most: more than 20 minutes at the highest
// rate the encoder gives (about 500 kbit/s).
constexpr std::size_t kMaxStreamBytes = std::size_t{128} << 20;

// ---- decoding --------------------------------------------------------------

std::int64_t g_bytes_read = 0;  // by the decodes since program start

// Appends n bytes read from f to `to`; false when the file ends first (what
// it held is kept).
bool read_more(std::FILE* f, std::vector<unsigned char>& to, std::size_t n) {
  const std::size_t at = to.size();
  to.resize(at + n);
  const std::size_t got = std::fread(to.data() + at, 1, n, f);
  g_bytes_read += static_cast<std::int64_t>(got);
  to.resize(at + got);
  return got == n;
}

// The part of a sound file the decoder reads, read in one pass from its
// start: its first logical stream, page by page up to the page of the first
// page's stream marked as its last, or up to the last whole page before
// anything that is not one, or to the file's end where a page runs past it.
// Whatever follows (a second stream, bytes appended by damage) is never read,
// so it can neither lengthen the sound nor hold up the start. A stream is read
// no further than kMaxStreamBytes.
std::vector<unsigned char> first_stream(std::FILE* f) {
  constexpr std::size_t kHeader = 27;  // "OggS", version, flags, granule, serial, sequence, CRC, segments
  constexpr unsigned char kLastPage = 0x04;
  std::vector<unsigned char> s;
  bool first = true;
  std::uint32_t serial = 0;
  while (s.size() < kMaxStreamBytes) {
    const std::size_t at = s.size();
    if (!read_more(f, s, kHeader) || std::memcmp(s.data() + at, "OggS", 4) != 0 || s[at + 4] != 0) {
      s.resize(at);
      return s;
    }
    const unsigned char* head = s.data() + at;
    const std::uint32_t page_serial = std::uint32_t{head[14]} | std::uint32_t{head[15]} << 8 |
                                      std::uint32_t{head[16]} << 16 | std::uint32_t{head[17]} << 24;
    const bool last = (head[5] & kLastPage) != 0;
    if (first) serial = page_serial;
    first = false;
    if (!read_more(f, s, head[26])) return s;
    std::size_t body = 0;
    for (std::size_t i = at + kHeader; i < s.size(); ++i) body += s[i];
    if (!read_more(f, s, body)) return s;
    if (page_serial == serial && last) return s;
  }
  return s;
}

// The stream in memory as the decoder reads it.
struct OggSource {
  const std::vector<unsigned char>* bytes = nullptr;
  std::size_t at = 0;
};

std::size_t read_cb(void* ptr, std::size_t size, std::size_t count, void* source) {
  auto* s = static_cast<OggSource*>(source);
  if (size == 0) return 0;
  const std::size_t n = std::min(count, (s->bytes->size() - s->at) / size);
  std::memcpy(ptr, s->bytes->data() + s->at, n * size);
  s->at += n * size;
  return n;
}
int seek_cb(void* source, ogg_int64_t offset, int whence) {
  auto* s = static_cast<OggSource*>(source);
  const auto end = static_cast<ogg_int64_t>(s->bytes->size());
  const ogg_int64_t to = (whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(s->at) : end) + offset;
  if (to < 0 || to > end) return -1;
  s->at = static_cast<std::size_t>(to);
  return 0;
}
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

// A stream open in the decoder. One logical stream: one rate and one channel
// layout for the whole sound.
struct Decoder {
  OggSource source;
  OggVorbis_File vf{};
  bool open = false;
  std::int64_t rate = 0;
  int right = 0;  // the channel taken as the right one
  int holes = 0;  // gaps in the data passed so far
  Decoder() = default;
  Decoder(const Decoder&) = delete;  // the decoder holds the source's address
  Decoder& operator=(const Decoder&) = delete;
  ~Decoder() {
    if (open) ov_clear(&vf);
  }
};

// False when `stream` is no Ogg Vorbis stream with channels and a rate.
bool decoder_open(Decoder& d, const std::vector<unsigned char>& stream) {
  d.source = OggSource{&stream};
  const ov_callbacks callbacks{read_cb, seek_cb, nullptr, tell_cb};
  if (ov_open_callbacks(&d.source, &d.vf, nullptr, 0, callbacks) != 0) return false;
  d.open = true;
  const vorbis_info* info = ov_info(&d.vf, -1);
  if (info == nullptr || info->channels <= 0 || info->rate <= 0) return false;
  d.rate = info->rate;
  d.right = right_channel(info->channels);
  return true;
}

// Decodes the next frames into `pcm` (one array a channel): how many, 0 at the
// stream's end, -1 at damage the decoder cannot get past. Gaps in the data
// are stepped over, up to a thousand of them.
long decoder_read(Decoder& d, float**& pcm) {
  for (;;) {
    int section = 0;
    const long n = ov_read_float(&d.vf, &pcm, kReadFrames, &section);
    if (n >= 0) return n;
    if (n != OV_HOLE || ++d.holes >= 1000) return -1;
  }
}

// Whether the stream decodes: it opens and its first read gives frames or its
// end. The whole decode fails exactly where this does, as it reads the same
// bytes the same way and fails only before its first frame.
bool stream_decodes(const std::vector<unsigned char>& stream) {
  Decoder d;
  if (!decoder_open(d, stream)) return false;
  float** pcm = nullptr;
  return decoder_read(d, pcm) >= 0;
}

// Interleaved stereo frames `in` at `rate` as `out` at kAudioRate, by linear
// interpolation between neighbouring source frames (exact integer positions,
// so the result never depends on rounding of floating point).
void resample(const std::vector<std::int16_t>& in, std::int64_t rate, std::vector<std::int16_t>& out) {
  const std::int64_t frames = static_cast<std::int64_t>(in.size() / 2);
  if (frames == 0) return;
  const std::int64_t target = plat::kAudioRate;
  const std::int64_t out_frames = (frames * target + rate - 1) / rate;
  out.reserve(static_cast<std::size_t>(out_frames) * 2);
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

// The stream decoded into S16 stereo at kAudioRate; nullptr where
// stream_decodes is false.
Pcm decode_stream(const std::vector<unsigned char>& stream) {
  Decoder d;
  if (!decoder_open(d, stream)) return nullptr;
  auto out = std::make_shared<std::vector<std::int16_t>>();
  // Frames at the file's rate: straight into the result at the output rate,
  // else into `at_rate`, resampled once at the end. The length the stream
  // tells sizes the buffer once (only a hint: the frames decoded decide).
  std::vector<std::int16_t> at_rate;
  std::vector<std::int16_t>& to = d.rate == plat::kAudioRate ? *out : at_rate;
  const std::int64_t most = kMaxFrames * d.rate / plat::kAudioRate + 1;  // frames at the file's rate
  if (const ogg_int64_t told = ov_pcm_total(&d.vf, -1); told > 0) {
    to.reserve(static_cast<std::size_t>(std::min<std::int64_t>(told, most + 4096)) * 2);
  }
  std::array<std::int16_t, 2 * kReadFrames> block;
  for (;;) {
    float** pcm = nullptr;
    const long n = decoder_read(d, pcm);
    if (n == 0) break;
    if (n < 0) {
      if (to.empty()) return nullptr;
      break;  // damage: the sound is what came before it
    }
    // Interleaved in a block of its own, then appended: the result is never
    // filled with zeros only to be written over.
    const float* left = pcm[0];
    const float* right = pcm[d.right];
    for (long i = 0; i < n; ++i) {
      block[static_cast<std::size_t>(2 * i)] = to_s16(left[i]);
      block[static_cast<std::size_t>(2 * i + 1)] = to_s16(right[i]);
    }
    to.insert(to.end(), block.begin(), block.begin() + 2 * n);
    if (static_cast<std::int64_t>(to.size() / 2) >= most) break;
  }
  if (d.rate != plat::kAudioRate) resample(at_rate, d.rate, *out);
  if (static_cast<std::int64_t>(out->size() / 2) > kMaxFrames) out->resize(static_cast<std::size_t>(kMaxFrames) * 2);
  return out;
}

// Reads the first stream of a sound file (game path) into `stream`; false
// when the file cannot be opened.
bool read_first_stream(const char* game_path, std::vector<unsigned char>& stream) {
  std::FILE* file = plat::open_file(game_path, "rb");
  if (file == nullptr) return false;
  stream = first_stream(file);
  std::fclose(file);
  return true;
}

// ---- playback state ----------------------------------------------------------

struct Voice {
  Pcm pcm;                         // decoded at the first play
  std::vector<unsigned char> ogg;  // the file's first stream until then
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

// Decodes a loaded sound at its first play. Its stream was checked at load,
// so it decodes; an empty sound stands in all the same.
void decode_voice(Voice& v) {
  if (v.pcm) return;
  v.pcm = decode_stream(v.ogg);
  if (!v.pcm) v.pcm = std::make_shared<const std::vector<std::int16_t>>();
  v.ogg = std::vector<unsigned char>();
  v.length_ms = length_ms_of(v.pcm);
}

int start_voice(int id, Voice& v, int play_type, bool from_top) {
  if (play_type != DX_PLAYTYPE_NORMAL && play_type != DX_PLAYTYPE_BACK && play_type != DX_PLAYTYPE_LOOP) return -1;
  decode_voice(v);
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
  std::vector<unsigned char> stream;
  return read_first_stream(game_path, stream) ? decode_stream(stream) : nullptr;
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
  std::vector<unsigned char> stream;
  if (!read_first_stream(path, stream) || !stream_decodes(stream)) return -1;
  SoundState& st = state();
  const int handle = st.next_handle++;
  st.sounds[handle].ogg = std::move(stream);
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
