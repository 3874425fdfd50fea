// Library sounds and bitmaps that ActionScript 1/2 scripts attach by their
// linkage name: nothing on the stage need use them, so the export writes
// them itself, after the clips and before the asset table that names them.
#pragma once

#include "format/swf/SwfStatus.h"

class CSwfMovieWriter;
class CZevDoc;

// Forgets the character ids a previous export gave the library's sounds
// and bitmaps.
void ResetLibraryMediaIds(CZevDoc& doc);

// Every library sound, then every library bitmap, with a linkage name and
// no id yet: one whose file this export has already defined takes that
// definition's id, any other is defined under the next id. The id then goes
// to the main movie tree's uses of the same file, which so define nothing
// more.
SwfStatus WriteLibraryMedia(CSwfMovieWriter& body, CZevDoc& doc, int& nextId);

// Something of the library goes out under a linkage name (a clip, a sound
// or a bitmap): scripts may attach it from the first frame on.
bool ExportsLibraryByName(CZevDoc& doc);
