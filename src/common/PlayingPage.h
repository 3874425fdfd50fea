// What a page the program writes for its own web view says of the movie it
// plays, through the page's title: the windows that show such a page wait
// for it instead of a fixed time.
#pragma once

namespace common {

// The movie has loaded and its first frame is drawn.
inline constexpr const char* kMoviePlayingTitle = "SWF preview playing";
// The movie cannot play; the reason follows.
inline constexpr const char* kMovieFailedTitle = "SWF preview failed: ";

}  // namespace common
