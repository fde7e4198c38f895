#pragma once
// The movie decoder's libraries (FFmpeg) are opened on the first movie, not
// linked: a start pays nothing for them, and a machine without them plays no
// movies instead of failing to start.
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace tavo::media {

// Every decoder function the movie device calls, as (library, name).
#define TAVO_MOVIE_FUNCTIONS(X)                                                                              \
  X(util, av_log_set_level)                                                                                  \
  X(util, av_frame_alloc) X(util, av_frame_free) X(util, av_frame_unref) X(util, av_channel_layout_default)  \
  X(util, av_channel_layout_copy) X(util, av_channel_layout_uninit)                                          \
  X(format, avformat_open_input) X(format, avformat_find_stream_info) X(format, av_find_best_stream)          \
  X(format, av_read_frame) X(format, av_seek_frame) X(format, avformat_seek_file) X(format, avformat_close_input) \
  X(codec, avcodec_find_decoder) X(codec, avcodec_alloc_context3) X(codec, avcodec_parameters_to_context)    \
  X(codec, avcodec_open2) X(codec, avcodec_free_context) X(codec, avcodec_flush_buffers)                     \
  X(codec, avcodec_send_packet) X(codec, avcodec_receive_frame) X(codec, av_packet_alloc)                    \
  X(codec, av_packet_free) X(codec, av_packet_unref)                                                         \
  X(scale, sws_getCachedContext) X(scale, sws_scale) X(scale, sws_freeContext)                               \
  X(resample, swr_alloc_set_opts2) X(resample, swr_init) X(resample, swr_free) X(resample, swr_get_out_samples) \
  X(resample, swr_convert)

struct MovieLibraries {
#define TAVO_MOVIE_POINTER(lib, name) decltype(&::name) name = nullptr;
  TAVO_MOVIE_FUNCTIONS(TAVO_MOVIE_POINTER)
#undef TAVO_MOVIE_POINTER
};

// The decoder, opened on the first call and kept to the end of the program;
// null when a library or a function is missing (the reason in `why`, the
// same on every call).
const MovieLibraries* GetMovieLibraries(std::string* why = nullptr);

// True once the libraries are in this process (for the start-up's tests).
bool MovieLibrariesLoaded();

// The decoder's library files, one a library. The platform's part names
// them (platform/PlatformServices.h): a call that finds other names than
// the last one opened tries them afresh; libraries already open stay open.
struct MovieLibraryFiles {
  std::string util, format, codec, scale, resample;
  bool operator==(const MovieLibraryFiles&) const = default;
};

// The files of the FFmpeg this program was built against.
const MovieLibraryFiles& SystemMovieLibraryFiles();

}  // namespace tavo::media
