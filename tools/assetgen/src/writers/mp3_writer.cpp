/*
 * Encodes mono 16-bit PCM to constant-bitrate MP3 with libmp3lame, and decodes MP3 back with
 * lame's hip decoder. encodeMp3 sets up one encoder and feeds the samples in blocks of up to 8192.
 * It appends each block's output and then the flushed tail. decodeMp3 feeds the bytes in pieces
 * and collects the left channel, taking the rate and channel count from the last parsed header.
 */
#include "writers/mp3_writer.h"

#include <lame/lame.h>

#include <stdexcept>

namespace assetgen {

std::vector<std::uint8_t> encodeMp3(const std::vector<std::int16_t>& pcm, int sampleRate, int kbps) {
  lame_t lame = lame_init();
  if (!lame) throw std::runtime_error("lame_init");
  lame_set_in_samplerate(lame, sampleRate);
  lame_set_out_samplerate(lame, sampleRate);
  lame_set_num_channels(lame, 1);
  lame_set_mode(lame, MONO);
  lame_set_brate(lame, kbps);
  lame_set_VBR(lame, vbr_off);
  lame_set_quality(lame, 5);
  // Leaving out the VBR tag keeps the output identical from one run to the next.
  lame_set_bWriteVbrTag(lame, 0);  // no Xing frame: the same bytes every run
  if (lame_init_params(lame) < 0) {
    lame_close(lame);
    throw std::runtime_error("lame_init_params");
  }
  std::vector<std::uint8_t> out;
  const int chunk = 8192;
  // 8192*5/4 + 7200 = 17440 bytes; the same buffer also receives the flush output.
  std::vector<unsigned char> buf(static_cast<size_t>(chunk * 5 / 4 + 7200));
  std::vector<short> in(chunk);
  for (size_t pos = 0; pos < pcm.size(); pos += chunk) {
    const int n = static_cast<int>(std::min<size_t>(chunk, pcm.size() - pos));
    // Copies into a short buffer, which lame_encode_buffer takes; n is smaller only for the last
    // block.
    for (int i = 0; i < n; ++i) in[static_cast<size_t>(i)] = pcm[pos + static_cast<size_t>(i)];
    // With one channel, the same samples are passed as both left and right.
    const int got = lame_encode_buffer(lame, in.data(), in.data(), n, buf.data(), static_cast<int>(buf.size()));
    if (got < 0) {
      lame_close(lame);
      throw std::runtime_error("lame_encode_buffer");
    }
    out.insert(out.end(), buf.begin(), buf.begin() + got);
  }
  // Appends the frames lame still holds after the last block; a negative result is ignored.
  const int tail = lame_encode_flush(lame, buf.data(), static_cast<int>(buf.size()));
  if (tail > 0) out.insert(out.end(), buf.begin(), buf.begin() + tail);
  lame_close(lame);
  return out;
}

DecodedMp3 decodeMp3(const std::vector<std::uint8_t>& mp3) {
  DecodedMp3 d;
  hip_t hip = hip_decode_init();
  if (!hip) throw std::runtime_error("hip_decode_init");
  std::vector<short> l(1152 * 4), r(1152 * 4);
  std::vector<unsigned char> data(mp3.begin(), mp3.end());
  data.push_back(0);
  auto pull = [&](unsigned char* p, size_t n) {
    mp3data_struct info{};
    const int got = hip_decode1_headers(hip, p, n, l.data(), r.data(), &info);
    if (got < 0) {
      hip_decode_exit(hip);
      throw std::runtime_error("mp3 decode error");
    }
    // sampleRate and channels stay 0 if no header is ever parsed, as with empty input.
    if (info.header_parsed) {
      d.sampleRate = info.samplerate;
      d.channels = info.stereo;
    }
    // Only the left channel is kept; got is the number of samples per channel this call produced,
    // 0 when no frame was completed.
    d.left.insert(d.left.end(), l.begin(), l.begin() + got);
    return got;
  };
  const size_t step = 417;
  for (size_t pos = 0; pos < mp3.size(); pos += step) {
    // Feed a piece, then drain every frame it completed.
    int got = pull(data.data() + pos, std::min(step, mp3.size() - pos));
    while (got > 0) got = pull(data.data(), 0);
  }
  hip_decode_exit(hip);
  return d;
}

}  // namespace assetgen
