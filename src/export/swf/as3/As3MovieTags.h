// The document-level tags of an ActionScript 3 movie, between the header
// and the main timeline's body: the DoABC block, the clips and library
// media its classes bind to, and the SymbolClass tag that binds them.
#pragma once

#include "format/swf/SwfStatus.h"

class CExportSwf;
class CSwfMovieWriter;
class CZevDoc;
class CZevMovie;
struct As3DocumentProgram;

// Done, or the first failure. `leadInFrames` preloader frames follow the
// DoABC block and the main timeline's binding; `textFormat` describes the
// clips' texts as well (a generator template).
SwfStatus WriteAs3DocumentTags(CExportSwf& writer, CSwfMovieWriter& body, CZevDoc& doc, const As3DocumentProgram& program,
                         int& nextId, int leadInFrames = 0, int textFormat = 0);

// A clip played alone, in either kind of document: its timeline as a
// sprite, or as a button when it holds a button's states. Its nested clips
// are written first by the caller.
SwfStatus WriteTestedClip(CSwfMovieWriter& body, CZevDoc& doc, CZevMovie& clip, int& nextId);
