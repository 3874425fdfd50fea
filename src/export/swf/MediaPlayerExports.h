// The ExportAssets tag of the media-player preview movie: the component
// clips, the skin images of the used styles and the video holder, under
// the names the player's scripts attach them by.
#pragma once

class CExportSwf;
class CZevDoc;

// No tag when there is no entry. The skin images take the ids 17000 upward
// in style and file order, as the preview writes them.
void WriteMediaPlayerExports(CExportSwf& writer, CZevDoc& doc);
