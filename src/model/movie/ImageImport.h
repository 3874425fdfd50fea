// File > Import Image...: a picture file placed in a timeline.
#pragma once

#include <string>

class CZevMovie;

// Places the picture as a rectangle of its own size in pixels, filled with
// it, in the current key frame (and the frames the user adds it to),
// centred on the stage and selected, as one undo step. 0 when nothing was
// added: a file the loader cannot read (after its message) or the user
// cancelled. The select tool is asked for either way.
int ImportImageIntoMovie(CZevMovie& movie, const std::string& path);
