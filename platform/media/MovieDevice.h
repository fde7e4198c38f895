#pragma once
// The movie device: plays one movie file (AVI and what else FFmpeg reads)
// on the caller's clock. The caller steps it from its window timer on the
// UI thread: frames that are due are decoded and the last one is scaled
// into a 32-bit picture of the destination size; frames that are late are
// dropped. Sound goes to a wave-out device of its own. A movie ends at its
// stream's end, on a decode error, or when no frame came for two seconds.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace tavo::media {

class MovieDevice {
 public:
  static constexpr int kMaxWidth = 1024;
  static constexpr int kMaxHeight = 768;
  static constexpr std::uint32_t kStallMs = 2000;
  // At most this much sound waits in the output; more is left out.
  static constexpr std::uint32_t kAudioAheadMs = 1500;

  enum class Step { Waiting, NewFrame, Finished };

  MovieDevice();
  ~MovieDevice();
  MovieDevice(const MovieDevice&) = delete;
  MovieDevice& operator=(const MovieDevice&) = delete;

  // Refuses a file that does not open, has no video stream or no frame
  // rate, or frames larger than 1024 x 768; the reason in `why`.
  bool Open(const std::string& path, std::string* why = nullptr);
  void Close();
  bool IsOpen() const;
  int GetSourceWidth() const { return m_sourceWidth; }
  int GetSourceHeight() const { return m_sourceHeight; }
  double GetFrameRate() const { return m_frameRate; }
  bool HasSound() const;

  // The picture's size on the screen (the source size until set).
  void SetDestinationSize(int width, int height);
  // Thousandths of the normal speed (1000), for the pictures.
  void SetSpeed(int thousandths);
  // Without pictures (nobody sees them) frames are still decoded and timed
  // as they come due, sound included, but never scaled into a picture.
  void SetPicturesWanted(bool wanted) { m_picturesWanted = wanted; }
  bool SeekToStart();
  void Play(std::uint32_t nowMs);
  void Stop();
  bool IsPlaying() const { return m_playing; }
  // Decodes what is due at `nowMs`.
  Step Advance(std::uint32_t nowMs);

  // The current picture: 32-bit pixels (blue, green, red, unused), top row
  // first, destination size; empty before the first frame.
  const std::vector<std::uint32_t>& GetPicture() const { return m_picture; }
  int GetPictureWidth() const { return m_pictureWidth; }
  int GetPictureHeight() const { return m_pictureHeight; }
  int GetFramesShown() const { return m_framesShown; }
  int GetFramesDropped() const { return m_framesDropped; }

 private:
  struct Impl;
  enum class Decode { Frame, Again, End, Error };
  Decode DecodeNextVideo();
  void ConvertPicture();
  void QueueSound();
  void FeedSound();
  void ReleaseDoneSound();
  void DropSound();
  void CloseSound();

  std::unique_ptr<Impl> m_impl;
  int m_sourceWidth = 0;
  int m_sourceHeight = 0;
  double m_frameRate = 0;
  int m_destWidth = 0;
  int m_destHeight = 0;
  int m_speed = 1000;
  bool m_playing = false;
  bool m_picturesWanted = true;
  std::uint32_t m_startMs = 0;
  std::uint32_t m_lastProgressMs = 0;
  long long m_nextFrame = 0;  // frames taken from the stream since the start
  int m_framesShown = 0;
  int m_framesDropped = 0;
  std::vector<std::uint32_t> m_picture;
  int m_pictureWidth = 0;
  int m_pictureHeight = 0;
};

}  // namespace tavo::media
