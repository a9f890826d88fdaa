// Ogg Vorbis writer.
#include <vorbis/vorbisenc.h>

#include <cstdio>

#include "tool_lib.h"

namespace tool {

namespace {

// Moves finished pages from the stream to the file, returning false at the first short write.
// Without flush, libogg hands out a page only once enough data has gathered; with flush, partly
// filled pages come out too, until none are left.
bool pages_write(std::FILE* f, ogg_stream_state& os, bool flush) {
  ogg_page page;
  while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
    if (std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), f) !=
            static_cast<std::size_t>(page.header_len) ||
        std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), f) !=
            static_cast<std::size_t>(page.body_len))
      return false;
  }
  return true;
}

}  // namespace

bool ogg_write(const std::string& path, const Stereo& pcm, float quality) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 2, sample_rate, quality) != 0) {
    vorbis_info_clear(&vi);
    std::fclose(f);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "TITLE", "Sorelund Sumo");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x50524D55);
  ogg_packet header, header_comm, header_code;
  vorbis_analysis_headerout(&vd, &vc, &header, &header_comm, &header_code);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &header_comm);
  ogg_stream_packetin(&os, &header_code);
  // Vorbis audio must begin on a fresh page, so the three header packets are flushed before any
  // samples go in.
  bool ok = pages_write(f, os, true);

  // Feed the samples in chunks, then the end mark; drain the encoder after each.
  const std::size_t chunk = 4096;
  std::size_t pos = 0;
  bool done = false;
  while (ok && !done) {
    // For 10000 samples n runs 4096, 4096, 1808, then 0. Empty input gives 0 at once.
    const std::size_t n = std::min(chunk, pcm.size() - pos);
    if (n == 0) {
      // A zero count marks the end of input; the drain below still runs once more to collect the
      // last blocks.
      vorbis_analysis_wrote(&vd, 0);
      done = true;
    } else {
      float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      for (std::size_t i = 0; i < n; ++i) {
        // Both channels are indexed up to pcm.size(), so l and r must each hold that many samples.
        buf[0][i] = std::clamp(pcm.l[pos + i], -1.0f, 1.0f);
        buf[1][i] = std::clamp(pcm.r[pos + i], -1.0f, 1.0f);
      }
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
      pos += n;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        // After a failed write ok stays false, which skips further writes and ends the outer loop.
        ok = ok && pages_write(f, os, false);
      }
    }
  }
  ok = ok && pages_write(f, os, true);
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  // The close comes first so that it happens even when ok is false, and an error in writing
  // buffered data counts as failure.
  return (std::fclose(f) == 0) && ok;
}

}  // namespace tool
