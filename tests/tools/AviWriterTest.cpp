// Our AVI writer read back through FFmpeg: streams, codecs, sizes, rates,
// every picture index for index and every sound sample.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/TempFolder.h"
#include "tools/AviWriter.h"

#include "platform/media/MovieLibraries.h"

namespace {

// Holds plain copies of what the decoders gave, so the tests can compare after ReadBack has freed
// every FFmpeg object.
struct Decoded {
  int videoCodec = 0, audioCodec = 0, width = 0, height = 0;
  AVRational rate{0, 1};
  int sampleRate = 0, channels = 0;
  std::vector<std::vector<std::uint8_t>> frames;  // palette indexes, top row first
  std::vector<std::uint32_t> palette;              // of the first frame, ARGB
  std::vector<std::int16_t> samples;
};

// Both decoders must open before a packet is read: a missing library, stream or decoder gives
// false and leaves `out` untouched. Decode errors later on do not change the result, so callers
// compare the frame and sample counts themselves.
bool ReadBack(const std::string& path, Decoded& out) {
  const tavo::media::MovieLibraries* ff = tavo::media::GetMovieLibraries();
  if (!ff) return false;
  AVFormatContext* fmt = nullptr;
  if (ff->avformat_open_input(&fmt, path.c_str(), nullptr, nullptr) < 0) return false;
  bool ok = ff->avformat_find_stream_info(fmt, nullptr) >= 0;
  const int vi = ff->av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  const int ai = ff->av_find_best_stream(fmt, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  AVCodecContext* dec[2] = {};
  // Slot 0 is video and slot 1 audio, here, in `dec` and in drain's `k`.
  const int index[2] = {vi, ai};
  for (int k = 0; ok && k < 2; ++k) {
    // av_find_best_stream answers a negative code when there is no such stream, which must not
    // index `streams`.
    ok = index[k] >= 0;
    if (!ok) break;
    const AVCodecParameters* par = fmt->streams[index[k]]->codecpar;
    const AVCodec* codec = ff->avcodec_find_decoder(par->codec_id);
    dec[k] = codec ? ff->avcodec_alloc_context3(codec) : nullptr;
    ok = dec[k] && ff->avcodec_parameters_to_context(dec[k], par) >= 0 && ff->avcodec_open2(dec[k], codec, nullptr) >= 0;
  }
  if (ok) {
    out.videoCodec = fmt->streams[vi]->codecpar->codec_id;
    out.audioCodec = fmt->streams[ai]->codecpar->codec_id;
    out.width = dec[0]->width;
    out.height = dec[0]->height;
    out.rate = fmt->streams[vi]->avg_frame_rate;
    out.sampleRate = dec[1]->sample_rate;
    out.channels = dec[1]->ch_layout.nb_channels;
    AVPacket* pkt = ff->av_packet_alloc();
    AVFrame* frame = ff->av_frame_alloc();
    // A packet may yield no frame or several, so this takes frames until the decoder wants more
    // input or has ended.
    auto drain = [&](int k) {
      while (ff->avcodec_receive_frame(dec[k], frame) == 0) {
        if (k == 0) {
          std::vector<std::uint8_t> px(static_cast<std::size_t>(frame->width) * frame->height);
          // Copied row by row because linesize may exceed the width through padding, while `px` is
          // packed tight.
          for (int y = 0; y < frame->height; ++y)
            std::memcpy(&px[static_cast<std::size_t>(y) * frame->width], frame->data[0] + y * frame->linesize[0],
                        frame->width);
          // A paletted frame keeps its pixel indexes in data[0] and 256 four-byte colours in
          // data[1].
          if (out.frames.empty())
            out.palette.assign(reinterpret_cast<std::uint32_t*>(frame->data[1]),
                               reinterpret_cast<std::uint32_t*>(frame->data[1]) + 256);
          out.frames.push_back(std::move(px));
        } else {
          const auto* s = reinterpret_cast<const std::int16_t*>(frame->data[0]);
          // nb_samples counts per channel, so interleaved data holds that many times the channels.
          out.samples.insert(out.samples.end(), s, s + frame->nb_samples * out.channels);
        }
        ff->av_frame_unref(frame);
      }
    };
    while (ff->av_read_frame(fmt, pkt) >= 0) {
      for (int k = 0; k < 2; ++k)
        if (pkt->stream_index == index[k] && ff->avcodec_send_packet(dec[k], pkt) >= 0) drain(k);
      ff->av_packet_unref(pkt);
    }
    // A null packet tells the decoder that input is over; frames it still holds back come out only
    // then.
    for (int k = 0; k < 2; ++k) {
      ff->avcodec_send_packet(dec[k], nullptr);
      drain(k);
    }
    ff->av_frame_free(&frame);
    ff->av_packet_free(&pkt);
  }
  // Slots never reached are still null, which avcodec_free_context accepts.
  for (auto* c : dec) ff->avcodec_free_context(&c);
  ff->avformat_close_input(&fmt);
  return ok;
}

TEST(AviWriter, KitMovieReadsBackThroughFFmpeg) {
  tavo::test::TempFolder temp("tavo_avi");
  ASSERT_EQ(tavo::tool::WriteMovieKit(temp.Dir(), 1), "");
  // Built with the same name and seed as the written file, as the expected content: 60 frames at
  // 15 a second and 88200 samples at 22050 Hz both last 4 seconds.
  const tavo::tool::AviMovie movie = tavo::tool::MakeKitMovie("opening", 4, 1);
  ASSERT_EQ(movie.frames.size(), 60u);
  ASSERT_EQ(movie.samples.size(), 4u * 22050u);
  Decoded got;
  ASSERT_TRUE(ReadBack(temp.Path("Movie/opening.avi"), got));
  EXPECT_EQ(got.videoCodec, AV_CODEC_ID_MSRLE);
  EXPECT_EQ(got.audioCodec, AV_CODEC_ID_PCM_S16LE);
  EXPECT_EQ(got.width, 320);
  EXPECT_EQ(got.height, 240);
  EXPECT_EQ(av_cmp_q(got.rate, AVRational{15, 1}), 0);
  EXPECT_EQ(got.sampleRate, 22050);
  EXPECT_EQ(got.channels, 1);
  ASSERT_EQ(got.frames.size(), movie.frames.size());
  for (std::size_t i = 0; i < movie.frames.size(); ++i) EXPECT_EQ(got.frames[i], movie.frames[i]) << "frame " << i;
  ASSERT_EQ(got.palette.size(), 256u);
  for (int i = 0; i < 256; ++i) {
    // Packs the three palette bytes as 0xRRGGBB; the mask below drops the decoder's alpha byte.
    const std::uint32_t want = (std::uint32_t{movie.palette[i][0]} << 16) | (movie.palette[i][1] << 8) |
                               movie.palette[i][2];
    EXPECT_EQ(got.palette[i] & 0xFFFFFF, want) << i;
  }
  EXPECT_EQ(got.samples, movie.samples);
  EXPECT_TRUE(std::filesystem::exists(temp.Dir() / "Movie" / "ending.avi"));
}

TEST(AviWriter, RunLengthRows) {
  // Rows bottom first; runs of at most 255; end of line, end of picture.
  std::vector<std::uint8_t> px(300 * 2, 7);
  px[0] = 1;  // top row starts with another colour
  const auto code = tavo::tool::EncodeRle8(px.data(), 300, 2);
  // The bottom row's 300 sevens split into 255 + 45, then 0, 0 ends the line. The top row is one 1
  // and 299 sevens, 255 + 44, and 0, 1 closes the picture in place of a line end.
  const std::vector<std::uint8_t> want = {255, 7, 45, 7, 0, 0, 1, 1, 255, 7, 44, 7, 0, 1};
  EXPECT_EQ(code, want);
}

}  // namespace
