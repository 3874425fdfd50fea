// The media-player preview movie's own definitions and its ExportAssets tag:
// the skin images of the used styles, the video holder clip, and the names
// the player's scripts attach the component clips, skins and holder by.
#pragma once

#include <string>

#include "format/swf/SwfStatus.h"

class CExportSwf;
class CSwfMovieWriter;
class CZevDoc;

// No tag when there is no entry. The skin images take the ids 17000 upward
// in style and file order, as the preview writes them.
void WriteMediaPlayerExports(CExportSwf& writer, CZevDoc& doc);

// The skin images of every used style under the ids 17000 upward, then the
// video holder clip (its id in the document's m_VideoHolderId). A failure
// naming the file when a skin image file is missing; a picture that cannot
// be read stops the writing with a failure without a text.
SwfStatus WriteMediaPlayerPreviewMedia(CSwfMovieWriter& body, CExportSwf& writer, CZevDoc& doc, int& nextId);

// The video holder clip the media player attaches to show a video (its id
// in the document's m_VideoHolderId).
SwfStatus WriteVideoHolderClip(CSwfMovieWriter& body, CZevDoc& doc, int& nextId);
