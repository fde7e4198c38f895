/*
 * Plays a movie by decoding on the calling thread, with the caller's millisecond clock deciding
 * which frame is due. Open builds the Impl with its decoders and, if possible, a wave output; Play
 * sets the time base and repeated Advance calls do the work. Advance pulls video frames through
 * DecodeNextVideo, which hands sound met on the way to QueueSound, and ConvertPicture scales the
 * frame that is shown. Sound buffers wait in one ordered list until the output has played them. To
 * replay, call SeekToStart and then Play, so that the frame count and the clock both start at
 * zero.
 */
#include "platform/media/MovieDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/media/MMSystem.h"

#include "platform/media/MovieLibraries.h"

namespace tavo::media {

namespace {

// Packets read in one step at most: a damaged file can only cost so much.
constexpr int kPacketBudget = 256;

// The decoder's functions, set by the first Open that finds them; an Impl
// exists only after that.
const MovieLibraries* ff = nullptr;

}  // namespace

struct MovieDevice::Impl {
  // The header points into data, and the output keeps the header's address while it is queued. A
  // buffer must therefore neither move nor be freed until it is unprepared, which is why the list
  // holds it by unique_ptr.
  struct SoundBuffer {
    WAVEHDR header;
    std::vector<char> data;
    bool written = false;  // handed to the output (which holds only a few at a time)
  };

  AVFormatContext* format = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* audio = nullptr;
  int videoIndex = -1;
  int audioIndex = -1;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  AVFrame* soundFrame = nullptr;
  SwsContext* scaler = nullptr;
  SwrContext* resampler = nullptr;
  // Set once the video decoder has been told to drain; no more packets are read until SeekToStart
  // clears it.
  bool endOfFile = false;
  // Null means the movie plays silently. The destructor does not close it, so CloseSound has to
  // run before the Impl goes.
  HWAVEOUT wave = nullptr;
  int outChannels = 0;
  int outRate = 0;
  std::deque<std::unique_ptr<SoundBuffer>> sounds;

  // Open can fail halfway, so some of these pointers may still be null; the FFmpeg free functions
  // accept that.
  ~Impl() {
    ff->sws_freeContext(scaler);
    ff->swr_free(&resampler);
    ff->av_frame_free(&frame);
    ff->av_frame_free(&soundFrame);
    ff->av_packet_free(&packet);
    ff->avcodec_free_context(&video);
    ff->avcodec_free_context(&audio);
    ff->avformat_close_input(&format);
  }
};

MovieDevice::MovieDevice() = default;
MovieDevice::~MovieDevice() { Close(); }

bool MovieDevice::IsOpen() const { return m_impl != nullptr; }
bool MovieDevice::HasSound() const { return m_impl && m_impl->wave; }

bool MovieDevice::Open(const std::string& path, std::string* why) {
  Close();
  // Used only before the wave output is opened, so dropping the Impl here cannot leave an output
  // behind.
  auto fail = [&](const char* reason) {
    if (why) *why = reason;
    m_impl.reset();
    return false;
  };
  std::string missing;
  if (!(ff = GetMovieLibraries(&missing))) {
    // Said once; every later movie is refused quietly and the game goes on.
    static bool told = false;
    if (!told) std::fprintf(stderr, "tavo: no movies: %s\n", missing.c_str());
    told = true;
    if (why) *why = missing;
    return false;
  }
  m_impl = std::make_unique<Impl>();
  Impl& d = *m_impl;
  ff->av_log_set_level(AV_LOG_QUIET);
  if (ff->avformat_open_input(&d.format, path.c_str(), nullptr, nullptr) < 0) return fail("cannot open the file");
  if (ff->avformat_find_stream_info(d.format, nullptr) < 0) return fail("cannot read the streams");
  d.videoIndex = ff->av_find_best_stream(d.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (d.videoIndex < 0) return fail("no video stream");
  AVStream* vs = d.format->streams[d.videoIndex];
  AVRational rate = vs->avg_frame_rate;
  // Some files give no average rate, so the stream's base rate stands in; both parts must be
  // positive before the division in av_q2d.
  if (rate.num <= 0 || rate.den <= 0) rate = vs->r_frame_rate;
  if (rate.num <= 0 || rate.den <= 0) return fail("no frame rate");
  m_frameRate = av_q2d(rate);
  // Written as a negated range so that a NaN is refused too. The lower bound also keeps the
  // division in Advance small: at most 1000 / 0.01 = 100000 ms a frame.
  if (!(m_frameRate > 0.01 && m_frameRate <= 1000)) return fail("no frame rate");
  const int w = vs->codecpar->width, h = vs->codecpar->height;
  if (w <= 0 || h <= 0 || w > kMaxWidth || h > kMaxHeight) return fail("frames larger than 1024 x 768");
  const AVCodec* codec = ff->avcodec_find_decoder(vs->codecpar->codec_id);
  if (!codec) return fail("no decoder for the video");
  d.video = ff->avcodec_alloc_context3(codec);
  if (!d.video || ff->avcodec_parameters_to_context(d.video, vs->codecpar) < 0 || ff->avcodec_open2(d.video, codec, nullptr) < 0)
    return fail("cannot start the video decoder");
  d.packet = ff->av_packet_alloc();
  d.frame = ff->av_frame_alloc();
  d.soundFrame = ff->av_frame_alloc();
  if (!d.packet || !d.frame || !d.soundFrame) return fail("out of memory");
  m_sourceWidth = w;
  m_sourceHeight = h;
  if (m_destWidth <= 0 || m_destHeight <= 0) {
    m_destWidth = w;
    m_destHeight = h;
  }

  // Sound is a bonus: a movie without it (or without an output) still plays.
  d.audioIndex = ff->av_find_best_stream(d.format, AVMEDIA_TYPE_AUDIO, -1, d.videoIndex, nullptr, 0);
  if (d.audioIndex >= 0) {
    AVStream* as = d.format->streams[d.audioIndex];
    const AVCodec* ac = ff->avcodec_find_decoder(as->codecpar->codec_id);
    d.audio = ac ? ff->avcodec_alloc_context3(ac) : nullptr;
    const bool opened = d.audio && ff->avcodec_parameters_to_context(d.audio, as->codecpar) >= 0 &&
                        ff->avcodec_open2(d.audio, ac, nullptr) >= 0;
    const int inChannels = opened ? d.audio->ch_layout.nb_channels : 0;
    const int inRate = opened ? d.audio->sample_rate : 0;
    if (opened && inChannels > 0 && inRate >= 1000 && inRate <= 192000) {
      // The wave output takes one or two channels, so a 5.1 track is mixed down to stereo by the
      // resampler. The rate limits tested above are the ones waveOutOpen applies.
      d.outChannels = std::min(inChannels, 2);
      d.outRate = inRate;
      AVChannelLayout outLayout, inLayout;
      ff->av_channel_layout_default(&outLayout, d.outChannels);
      if (d.audio->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        ff->av_channel_layout_default(&inLayout, inChannels);
      else
        ff->av_channel_layout_copy(&inLayout, &d.audio->ch_layout);
      const bool converter = ff->swr_alloc_set_opts2(&d.resampler, &outLayout, AV_SAMPLE_FMT_S16, d.outRate, &inLayout,
                                                 d.audio->sample_fmt, inRate, 0, nullptr) >= 0 &&
                             ff->swr_init(d.resampler) >= 0;
      ff->av_channel_layout_uninit(&inLayout);
      ff->av_channel_layout_uninit(&outLayout);
      WAVEFORMATEX wf;
      wf.wFormatTag = WAVE_FORMAT_PCM;
      wf.nChannels = static_cast<WORD>(d.outChannels);
      wf.nSamplesPerSec = static_cast<DWORD>(d.outRate);
      wf.wBitsPerSample = 16;
      // A block is one 16-bit sample for each channel. Stereo at 44100 Hz gives 4 bytes a block
      // and 176400 bytes a second; waveOutOpen refuses a format whose figures disagree.
      wf.nBlockAlign = static_cast<WORD>(2 * d.outChannels);
      wf.nAvgBytesPerSec = wf.nSamplesPerSec * wf.nBlockAlign;
      // The converter is tested first, so no output is opened for sound that could not be
      // converted.
      if (!converter || waveOutOpen(&d.wave, WAVE_MAPPER, &wf, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR)
        d.wave = nullptr;
    }
    // Without an output the audio decoder is released and its index set to -1, so DecodeNextVideo
    // discards the sound packets undecoded.
    if (!d.wave) {
      ff->avcodec_free_context(&d.audio);
      d.audioIndex = -1;
    }
  }
  m_nextFrame = 0;
  m_framesShown = m_framesDropped = 0;
  return true;
}

void MovieDevice::Close() {
  m_playing = false;
  // The sound must be closed while the Impl still exists, because the output may be reading from
  // buffers the Impl owns.
  CloseSound();
  m_impl.reset();
  m_picture.clear();
  m_pictureWidth = m_pictureHeight = 0;
  m_sourceWidth = m_sourceHeight = 0;
  m_frameRate = 0;
}

void MovieDevice::SetDestinationSize(int width, int height) {
  // Both sizes stay at least 1, which Open takes as already set. A change shows from the next
  // converted frame; the current picture keeps its own size.
  m_destWidth = std::clamp(width, 1, 4096);
  m_destHeight = std::clamp(height, 1, 4096);
}

// Advance applies the speed to the whole time since Play. At 1000 ms, changing 1000 to 2000 moves
// the due position from 1 s to 2 s at once.
void MovieDevice::SetSpeed(int thousandths) { m_speed = std::clamp(thousandths, 1, 100000); }

bool MovieDevice::SeekToStart() {
  if (!m_impl) return false;
  Impl& d = *m_impl;
  DropSound();
  // The video stream's timestamp 0 is tried first; if that seek fails, a seek of the whole file to
  // any point at or before 0 is tried.
  if (ff->av_seek_frame(d.format, d.videoIndex, 0, AVSEEK_FLAG_BACKWARD) < 0 &&
      ff->avformat_seek_file(d.format, -1, INT64_MIN, 0, 0, 0) < 0)
    return false;
  // Flushing drops frames from the old position and lets a decoder that was drained at the end
  // accept packets again.
  ff->avcodec_flush_buffers(d.video);
  if (d.audio) ff->avcodec_flush_buffers(d.audio);
  d.endOfFile = false;
  m_nextFrame = 0;
  return true;
}

void MovieDevice::Play(std::uint32_t nowMs) {
  if (!m_impl) return;
  m_playing = true;
  // The stall timer starts here too, so time spent stopped does not count as a stall.
  m_startMs = m_lastProgressMs = nowMs;
}

void MovieDevice::Stop() {
  m_playing = false;
  DropSound();
}

// Everything queued is given back and forgotten (a stop, a new start).
void MovieDevice::DropSound() {
  if (!m_impl || !m_impl->wave) return;
  Impl& d = *m_impl;
  // The reset makes the output return every queued header, which the unprepare calls need. Only
  // then may the buffers be freed; clearing the list earlier would leave the output reading
  // released memory.
  waveOutReset(d.wave);
  for (auto& s : d.sounds) waveOutUnprepareHeader(d.wave, &s->header, sizeof(WAVEHDR));
  d.sounds.clear();
}

// Leaves the next video frame in d.frame, in the decoder's output order. The decoder is asked for
// a frame before it is fed, since one packet may yield several frames or none. Again means the
// packet budget ran out without a frame, and a later call carries on from there.
MovieDevice::Decode MovieDevice::DecodeNextVideo() {
  Impl& d = *m_impl;
  for (int budget = 0; budget < kPacketBudget; ++budget) {
    const int got = ff->avcodec_receive_frame(d.video, d.frame);
    if (got == 0) return Decode::Frame;
    if (got == AVERROR_EOF) return Decode::End;
    if (got != AVERROR(EAGAIN)) return Decode::Error;
    // The decoder wants input but the file has no more, so this is the end as well.
    if (d.endOfFile) return Decode::End;
    if (ff->av_read_frame(d.format, d.packet) < 0) {
      // The stream's end (or a read that cannot go on): the decoder gives
      // out what it still holds.
      d.endOfFile = true;
      ff->avcodec_send_packet(d.video, nullptr);
      continue;
    }
    if (d.packet->stream_index == d.videoIndex) {
      const int sent = ff->avcodec_send_packet(d.video, d.packet);
      ff->av_packet_unref(d.packet);
      if (sent < 0 && sent != AVERROR(EAGAIN)) return Decode::Error;
    } else if (d.packet->stream_index == d.audioIndex && d.audio) {
      // A sound packet the decoder refuses is skipped, and the pictures go on. One packet can hold
      // several sound frames, so all are taken before the next packet is read.
      if (ff->avcodec_send_packet(d.audio, d.packet) >= 0)
        while (ff->avcodec_receive_frame(d.audio, d.soundFrame) == 0) QueueSound();
      ff->av_packet_unref(d.packet);
    } else {
      ff->av_packet_unref(d.packet);
    }
  }
  return Decode::Again;
}

void MovieDevice::ConvertPicture() {
  Impl& d = *m_impl;
  AVFrame* f = d.frame;
  // The cached context is reused while sizes and pixel format stay the same and rebuilt when they
  // change, so the stream or SetDestinationSize may alter them between frames.
  d.scaler = ff->sws_getCachedContext(d.scaler, f->width, f->height, static_cast<AVPixelFormat>(f->format), m_destWidth,
                                  m_destHeight, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!d.scaler) return;
  m_picture.assign(static_cast<std::size_t>(m_destWidth) * m_destHeight, 0);
  uint8_t* planes[4] = {reinterpret_cast<uint8_t*>(m_picture.data()), nullptr, nullptr, nullptr};
  // A row is four bytes a pixel without padding: a width of 640 gives a stride of 2560.
  int strides[4] = {m_destWidth * 4, 0, 0, 0};
  ff->sws_scale(d.scaler, f->data, f->linesize, 0, f->height, planes, strides);
  m_pictureWidth = m_destWidth;
  m_pictureHeight = m_destHeight;
}

void MovieDevice::QueueSound() {
  Impl& d = *m_impl;
  if (!d.wave || !d.resampler) return;
  // Sound far ahead of the pictures is left out rather than piled up.
  std::size_t queued = 0;
  for (const auto& s : d.sounds)
    if (!(s->header.dwFlags & WHDR_DONE)) queued += s->data.size();
  // At 44100 Hz stereo this is 44100 * 2 * 2 / 1000 = 176 bytes a millisecond. New sound is left
  // out once more than 1500 whole milliseconds are unplayed, from 1501 * 176 = 264176 bytes.
  // Played buffers still in the list do not count.
  const std::size_t bytesPerMs = static_cast<std::size_t>(d.outRate) * 2 * d.outChannels / 1000;
  if (bytesPerMs && queued / bytesPerMs > kAudioAheadMs) return;
  // This is an upper bound in samples per channel, so the buffer is sized for it first and cut to
  // the converted amount afterwards.
  const int room = ff->swr_get_out_samples(d.resampler, d.soundFrame->nb_samples);
  if (room <= 0) return;
  auto buffer = std::make_unique<Impl::SoundBuffer>();
  buffer->data.resize(static_cast<std::size_t>(room) * 2 * d.outChannels);
  uint8_t* out[1] = {reinterpret_cast<uint8_t*>(buffer->data.data())};
  const int n = ff->swr_convert(d.resampler, out, room, const_cast<const uint8_t**>(d.soundFrame->extended_data),
                            d.soundFrame->nb_samples);
  if (n <= 0) return;
  buffer->data.resize(static_cast<std::size_t>(n) * 2 * d.outChannels);
  // The pointer is taken after the final resize. Moving the unique_ptr into the list does not move
  // the samples, so it stays valid.
  buffer->header.lpData = buffer->data.data();
  buffer->header.dwBufferLength = static_cast<DWORD>(buffer->data.size());
  if (waveOutPrepareHeader(d.wave, &buffer->header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) return;
  d.sounds.push_back(std::move(buffer));
  FeedSound();
}

// Waiting buffers go to the output in order as it has room for them.
void MovieDevice::FeedSound() {
  if (!m_impl || !m_impl->wave) return;
  Impl& d = *m_impl;
  for (auto& s : d.sounds) {
    if (s->written) continue;
    // A refusal ends the round, since trying later buffers could play sound out of order. The rest
    // wait for the next Advance or QueueSound.
    if (waveOutWrite(d.wave, &s->header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) break;
    s->written = true;
  }
}

// Buffers are given back here, on the caller's thread, once played.
void MovieDevice::ReleaseDoneSound() {
  if (!m_impl) return;
  Impl& d = *m_impl;
  // Buffers finish in the order they were written, so the walk can stop at the first one not yet
  // done.
  while (!d.sounds.empty() && d.sounds.front()->written && (d.sounds.front()->header.dwFlags & WHDR_DONE)) {
    waveOutUnprepareHeader(d.wave, &d.sounds.front()->header, sizeof(WAVEHDR));
    d.sounds.pop_front();
  }
}

void MovieDevice::CloseSound() {
  if (!m_impl || !m_impl->wave) return;
  // waveOutClose refuses a device that still has buffers queued, so they are given back first.
  DropSound();
  waveOutClose(m_impl->wave);
  m_impl->wave = nullptr;
}

MovieDevice::Step MovieDevice::Advance(std::uint32_t nowMs) {
  if (!m_impl) return Step::Waiting;
  ReleaseDoneSound();
  FeedSound();  // the sound plays on after the last picture
  if (!m_playing) return Step::Waiting;
  const double elapsed = static_cast<double>(nowMs - m_startMs) * m_speed / 1000.0;
  // The count of frames that should have been taken by now. The added 1 makes the first frame due
  // at time 0; at 25 frames a second, 100 ms gives floor(2.5) + 1 = 3. The unsigned subtraction
  // above stays right when the 32-bit clock wraps.
  const long long due = static_cast<long long>(std::floor(elapsed * m_frameRate / 1000.0)) + 1;
  bool shown = false;
  while (m_nextFrame < due) {
    const Decode result = DecodeNextVideo();
    if (result == Decode::Again) break;
    // The size is checked for each frame because it can change inside the stream. An end, an error
    // and a bad size all finish the movie; later calls return Waiting because playing is off.
    if (result != Decode::Frame || m_impl->frame->width <= 0 || m_impl->frame->width > kMaxWidth ||
        m_impl->frame->height <= 0 || m_impl->frame->height > kMaxHeight) {
      m_playing = false;
      return Step::Finished;
    }
    ++m_nextFrame;
    m_lastProgressMs = nowMs;
    // With 2 frames taken and 5 due, the third and fourth are decoded and dropped and the fifth is
    // shown. They must still be decoded, as later frames may be built from them.
    if (m_nextFrame < due) {
      ++m_framesDropped;  // late: the next one is due already
      ff->av_frame_unref(m_impl->frame);
      continue;
    }
    if (m_picturesWanted) ConvertPicture();
    ff->av_frame_unref(m_impl->frame);
    ++m_framesShown;
    shown = true;
    break;
  }
  // One frame's time is added to the limit so that slow movies are not taken for stalled. At 0.5
  // frames a second and normal speed, pictures come 2000 ms apart and the limit is 4000 ms.
  const auto frameMs = static_cast<std::uint32_t>(1000.0 / m_frameRate);
  if (!shown && nowMs - m_lastProgressMs > kStallMs + frameMs) {
    m_playing = false;
    return Step::Finished;
  }
  return shown ? Step::NewFrame : Step::Waiting;
}

}  // namespace tavo::media
