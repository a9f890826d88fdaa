// Sounds and music: decoding Ogg Vorbis to 44100 Hz stereo, and the playing
// state on the virtual clock.
#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "platform/core.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/working_folder.h"

namespace {

namespace t = plat::test;
using testing_support::WorkingFolder;

// Writes an Ogg Vorbis file of `frames` frames: a sine of `hz` in the first
// channel, silence in any other.
void write_ogg(const std::string& path, int channels, int rate, int frames, double hz) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  // A failed ASSERT returns only from this function, which must therefore stay void; the caller
  // carries on unless it checks for the failure itself.
  ASSERT_NE(out, nullptr);
  vorbis_info vi;
  vorbis_info_init(&vi);
  ASSERT_EQ(vorbis_encode_init_vbr(&vi, channels, rate, 0.5f), 0);
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  // The set-up order is fixed: the analysis state is built from the configured vi, and the block
  // from that state.
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 1);
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  ogg_page page;
  // Flushing puts the three header packets on pages of their own, since Vorbis in Ogg requires
  // audio to begin on a fresh page.
  while (ogg_stream_flush(&os, &page) != 0) {
    std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), out);
    std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), out);
  }
  // Encodes every block that the samples handed in so far can complete and writes the resulting
  // packets. It runs after each vorbis_analysis_wrote, including the final empty one.
  auto drain = [&] {
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet) == 1) {
        ogg_stream_packetin(&os, &packet);
        while (ogg_stream_flush(&os, &page) != 0) {  // small pages: a cut file keeps most
          std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), out);
          std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), out);
        }
      }
    }
  };
  constexpr int kChunk = 1024;
  for (int done = 0; done < frames; done += kChunk) {
    const int n = std::min(kChunk, frames - done);
    // The encoder owns this buffer and it serves only until the matching vorbis_analysis_wrote, so
    // each chunk asks for a new one.
    float** buffer = vorbis_analysis_buffer(&vd, n);
    for (int i = 0; i < n; ++i) {
      // The phase comes from done + i, not i, so the sine runs on without a jump at chunk borders.
      buffer[0][i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * hz * (done + i) / rate));
      for (int c = 1; c < channels; ++c) buffer[c][i] = 0.0f;
    }
    vorbis_analysis_wrote(&vd, n);
    drain();
  }
  // Zero samples mark the end of the stream. The drain that follows emits the remaining blocks,
  // and the last one carries the exact length, which lets the tests compare decoded sizes with
  // `frames`.
  vorbis_analysis_wrote(&vd, 0);
  drain();
  while (ogg_stream_flush(&os, &page) != 0) {
    std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), out);
    std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), out);
  }
  // Teardown runs from the dependent objects to vi, which the analysis state refers to and which
  // must be cleared last.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  std::fclose(out);
}

// Root mean square of one channel of interleaved stereo: 0 is left, 1 is right. pcm must not be
// empty, because the sum is divided by its number of frames.
double rms(const std::vector<std::int16_t>& pcm, int channel) {
  double sum = 0;
  for (std::size_t i = static_cast<std::size_t>(channel); i < pcm.size(); i += 2) sum += double(pcm[i]) * pcm[i];
  return std::sqrt(sum / static_cast<double>(pcm.size() / 2));
}

// Gives each test a window, the virtual clock and two short sounds of known length. The folder
// member is constructed before SetUp and destroyed after TearDown, so it is there for as long as
// the files are in use.
class Sound : public ::testing::Test {
 protected:
  void SetUp() override {
    t::start();  // a window, so that the NORMAL wait pumps it
    t::set_close_when_dry(false);
    write_ogg("sound/half.ogg", 1, 22050, 11025, 440);    // 500 ms, mono 22050 Hz
    write_ogg("sound/stereo.ogg", 2, 44100, 13230, 440);  // 300 ms
  }
  void TearDown() override { t::reset(); }
  WorkingFolder folder;
};

TEST_F(Sound, DecodesToStereoAt44100) {
  const auto mono = plat::decode_ogg("sound\\half.ogg");
  ASSERT_NE(mono, nullptr);
  // The size counts samples, not frames: 11025 frames at 22050 Hz become 22050 at 44100 Hz, times
  // two channels.
  ASSERT_EQ(mono->size(), 2u * 22050);
  for (std::size_t i = 0; i < mono->size(); i += 2) ASSERT_EQ((*mono)[i], (*mono)[i + 1]) << i;
  // The sine keeps its level through resampling: 0.5 peak is 0.354 RMS.
  EXPECT_NEAR(rms(*mono, 0), 0.354 * 32767, 0.05 * 32767);

  const auto stereo = plat::decode_ogg("sound/stereo.ogg");
  ASSERT_NE(stereo, nullptr);
  EXPECT_EQ(stereo->size(), 2u * 13230);
  // The added 1000 stops two nearly silent channels from passing on their ratio alone.
  EXPECT_GT(rms(*stereo, 0), 50 * rms(*stereo, 1) + 1000);  // left sine, right silent
}

TEST_F(Sound, BrokenFilesDoNotLoad) {
  folder.write_file("sound/empty.ogg", "");
  folder.write_file("sound/garbled.ogg", std::string(4096, '\x5A'));
  // The first page takes 58 bytes: 27 of page header, 1 of segment table and 30 of Vorbis
  // identification. Cutting at 40 therefore ends inside the very first packet.
  folder.write_file("sound/head.ogg", folder.read_file("sound/half.ogg").substr(0, 40));
  for (const char* path : {"sound\\absent.ogg", "sound\\empty.ogg", "sound\\garbled.ogg", "sound\\head.ogg"}) {
    EXPECT_EQ(LoadSoundMem(path), -1) << path;
    EXPECT_EQ(PlayMusic(path, DX_PLAYTYPE_BACK), -1) << path;
  }
  // A file cut short keeps what was decoded.
  write_ogg("sound/long.ogg", 1, 44100, 3 * 44100, 440);
  const std::string whole = folder.read_file("sound/long.ogg");
  folder.write_file("sound/cut.ogg", whole.substr(0, whole.size() * 3 / 4));
  const auto cut = plat::decode_ogg("sound/cut.ogg");
  ASSERT_NE(cut, nullptr);
  // Three quarters of the bytes is not exactly three quarters of the time, as the headers take a
  // share and the bit rate varies. The bounds only ask for more than 1 s and less than the full 3
  // s.
  EXPECT_GT(cut->size(), 2u * 44100);
  EXPECT_LT(cut->size(), 2u * 3 * 44100);
}

// A sound is its file's first stream: what follows it (bytes appended by
// damage, a second stream) is neither decoded nor read.
TEST_F(Sound, DecodingEndsWithTheFirstStream) {
  const std::string plain = folder.read_file("sound/stereo.ogg");
  const auto alone = plat::decode_ogg("sound/stereo.ogg");
  ASSERT_NE(alone, nullptr);
  // At 1 s and 220 Hz this differs from the 300 ms first stream in both length and pitch, so
  // decoding on into it would show in the comparison.
  write_ogg("sound/second.ogg", 2, 44100, 44100, 220);
  struct Tail {
    const char* name;
    std::string bytes;
  };
  const Tail tails[] = {
      {"zeros", std::string(std::size_t{8} << 20, '\0')},
      {"a second stream", folder.read_file("sound/second.ogg")},
  };
  for (const Tail& tail : tails) {
    SCOPED_TRACE(tail.name);
    folder.write_file("sound/tailed.ogg", plain + tail.bytes);
    // The byte counter is cumulative, so only the difference across the call belongs to this
    // decode.
    const std::int64_t before = t::sound_bytes_read();
    const auto tailed = plat::decode_ogg("sound/tailed.ogg");
    const std::int64_t read = t::sound_bytes_read() - before;
    ASSERT_NE(tailed, nullptr);
    EXPECT_EQ(*tailed, *alone);
    // Four times the stream's own size leaves room for read-ahead and repeated reads.
    EXPECT_LE(read, 4 * static_cast<std::int64_t>(plain.size()));
  }
}

TEST_F(Sound, PlaysForItsLengthOnTheClock) {
  const int h = LoadSoundMem("sound\\half.ogg");
  ASSERT_GE(h, 0);
  EXPECT_EQ(CheckSoundMem(h), 0);
  EXPECT_EQ(PlaySoundMem(h, DX_PLAYTYPE_BACK), 0);
  EXPECT_EQ(CheckSoundMem(h), 1);
  // 490 ms and then 510 ms bracket the 500 ms end, and the same pair of steps is used for the
  // later checks.
  t::advance_clock(490);
  EXPECT_EQ(CheckSoundMem(h), 1);
  t::advance_clock(20);
  EXPECT_EQ(CheckSoundMem(h), 0);

  // Stopped at 200 ms, played on from there: 300 ms remain.
  PlaySoundMem(h, DX_PLAYTYPE_BACK);
  t::advance_clock(200);
  EXPECT_EQ(StopSoundMem(h), 0);
  EXPECT_EQ(CheckSoundMem(h), 0);
  // The third argument 0 resumes from the stopped position: 290 ms later the sound is at 490 and
  // still playing, 20 ms more takes it past 500.
  PlaySoundMem(h, DX_PLAYTYPE_BACK, 0);
  t::advance_clock(290);
  EXPECT_EQ(CheckSoundMem(h), 1);
  t::advance_clock(20);
  EXPECT_EQ(CheckSoundMem(h), 0);

  // A loop plays until stopped; playing from the top restarts.
  PlaySoundMem(h, DX_PLAYTYPE_LOOP);
  t::advance_clock(5000);
  EXPECT_EQ(CheckSoundMem(h), 1);
  // Started while the loop is still running: it replaces the loop with a single play from the top,
  // so the sound ends after 500 ms.
  PlaySoundMem(h, DX_PLAYTYPE_BACK, 1);
  t::advance_clock(490);
  EXPECT_EQ(CheckSoundMem(h), 1);
  t::advance_clock(20);
  EXPECT_EQ(CheckSoundMem(h), 0);

  EXPECT_EQ(DeleteSoundMem(h), 0);
  // A deleted handle answers -1, which differs from the 0 of a sound that is merely stopped.
  EXPECT_EQ(CheckSoundMem(h), -1);
  EXPECT_EQ(PlaySoundMem(h, DX_PLAYTYPE_BACK), -1);
  EXPECT_EQ(StopSoundMem(h), -1);
  EXPECT_EQ(DeleteSoundMem(h), -1);
}

// A loaded sound is what its file held at load, though the file is replaced
// or removed before the sound first plays.
TEST_F(Sound, PlaysWhatItsFileHeldAtLoad) {
  const int replaced = LoadSoundMem("sound\\half.ogg");  // 500 ms
  write_ogg("sound/gone.ogg", 1, 22050, 11025, 440);
  const int removed = LoadSoundMem("sound\\gone.ogg");
  ASSERT_GE(replaced, 0);
  ASSERT_GE(removed, 0);
  // Had the file been read again at the first play, the sound would be over at 300 ms and the
  // check at 490 ms would fail.
  folder.write_file("sound/half.ogg", folder.read_file("sound/stereo.ogg"));  // 300 ms
  std::remove("sound/gone.ogg");
  for (const int h : {replaced, removed}) {
    SCOPED_TRACE(h);
    EXPECT_EQ(PlaySoundMem(h, DX_PLAYTYPE_BACK), 0);
    t::advance_clock(490);
    EXPECT_EQ(CheckSoundMem(h), 1);
    t::advance_clock(20);
    EXPECT_EQ(CheckSoundMem(h), 0);
  }
}

TEST_F(Sound, NormalPlayWaitsUnlessTheWindowGoes) {
  const int h = LoadSoundMem("sound\\half.ogg");
  ASSERT_GE(h, 0);
  int start = t::virtual_now();
  EXPECT_EQ(PlaySoundMem(h, DX_PLAYTYPE_NORMAL), 0);
  // The test never advances the clock here; the blocking call does so while it waits. It may
  // overshoot the 500 ms by less than 20.
  EXPECT_GE(t::virtual_now() - start, 500);
  EXPECT_LT(t::virtual_now() - start, 520);
  EXPECT_EQ(CheckSoundMem(h), 0);

  // The window disappears at the tenth poll, so the wait has to give up long before 500 ms, and
  // the sound must not be left playing.
  t::set_window_gone_after_polls(10);
  start = t::virtual_now();
  PlaySoundMem(h, DX_PLAYTYPE_NORMAL);
  EXPECT_LT(t::virtual_now() - start, 100);
  EXPECT_EQ(CheckSoundMem(h), 0);
}

TEST_F(Sound, MusicPlaysAndStops) {
  EXPECT_EQ(CheckMusic(), 0);
  EXPECT_EQ(PlayMusic("sound\\stereo.ogg", DX_PLAYTYPE_BACK), 0);
  EXPECT_EQ(CheckMusic(), 1);
  // Just past the 300 ms of stereo.ogg.
  t::advance_clock(310);
  EXPECT_EQ(CheckMusic(), 0);

  EXPECT_EQ(PlayMusic("sound\\stereo.ogg", DX_PLAYTYPE_LOOP), 0);
  t::advance_clock(3000);
  EXPECT_EQ(CheckMusic(), 1);
  const int h = LoadSoundMem("sound\\half.ogg");  // sounds and music are separate voices
  // Starting and stopping a sound must leave the looping music untouched.
  PlaySoundMem(h, DX_PLAYTYPE_BACK);
  StopSoundMem(h);
  EXPECT_EQ(CheckMusic(), 1);
  EXPECT_EQ(StopMusic(), 0);
  EXPECT_EQ(CheckMusic(), 0);

  const int start = t::virtual_now();
  EXPECT_EQ(PlayMusic("sound\\stereo.ogg", DX_PLAYTYPE_NORMAL), 0);
  EXPECT_GE(t::virtual_now() - start, 300);
  EXPECT_EQ(CheckMusic(), 0);

  PlayMusic("sound\\stereo.ogg", DX_PLAYTYPE_LOOP);
  plat::reset_sound_state();
  EXPECT_EQ(CheckMusic(), 0);
  // The reset drops the loaded sounds as well as stopping the music: h is now unknown, hence -1
  // and not 0.
  EXPECT_EQ(CheckSoundMem(h), -1);
}

}  // namespace
