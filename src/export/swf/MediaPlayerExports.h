// The media-player preview movie's own definitions and its ExportAssets tag:
// the skin images of the used styles, the video holder clip, and the names
// the player's scripts attach the component clips, skins and holder by.
#pragma once

#include <string>
#include <vector>

#include "format/swf/SwfStatus.h"

class CExportSwf;
class CSwfMovieWriter;
class CZevDoc;
class CZevMovie;
struct SwfSkinStyle;

// Every style a media player of the movie's tree or of a library clip shows
// is marked used, every other unmarked.
void MarkUsedMediaPlayerStyles(CZevDoc& doc, const CZevMovie& movie);
// The used styles with their skin image files, in the document's order.
std::vector<SwfSkinStyle> UsedSkinStyles(const CZevDoc& doc);
// The skin images of every used style under the ids 17000 upward, at the
// skins' JPEG quality. A failure naming the file when one is missing; a
// picture that cannot be read stops the writing with a failure without a
// text.
SwfStatus WriteMediaPlayerSkins(CExportSwf& writer, CZevDoc& doc);

// No tag when there is no entry. The skin images take the ids 17000 upward
// in style and file order, as the preview writes them.
void WriteMediaPlayerExports(CExportSwf& writer, CZevDoc& doc);

// The skins (WriteMediaPlayerSkins), then the video holder clip (its id in
// the document's m_VideoHolderId).
SwfStatus WriteMediaPlayerPreviewMedia(CSwfMovieWriter& body, CExportSwf& writer, CZevDoc& doc, int& nextId);

// The video holder clip the media player attaches to show a video (its id
// in the document's m_VideoHolderId).
SwfStatus WriteVideoHolderClip(CSwfMovieWriter& body, CZevDoc& doc, int& nextId);
