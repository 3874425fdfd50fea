// Whether a sound or video file is what a page that plays it takes it for:
// the installed FFmpeg finds a stream of that kind in it and decodes the
// stream's first frame. Nothing more is read, whatever the file's length.
#pragma once

#include <string>

namespace media {

// Empty when the file's sound decodes; else why not, in words that can
// follow the file's name.
std::string SoundFileProblem(const std::string& path);
// The same for its video.
std::string VideoFileProblem(const std::string& path);

}  // namespace media
