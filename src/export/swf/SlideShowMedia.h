// The pictures and sounds of the slide shows in an ActionScript 1/2 movie:
// written as definitions before the main timeline, and named in its
// ExportAssets tag for the slide-show clip to attach.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "format/swf/SwfStatus.h"

class CExportSwf;
class CZevDoc;

// Embeds the transitions picture when a slide's transition or the
// document's option asks for it, then every slide show's pictures and
// sounds. A failure when the export must stop (the picture is missing, a
// write failed).
SwfStatus WriteSlideShowMedia(CExportSwf& writer, CZevDoc& doc, int& nextId, std::vector<std::string>& told);
// The ExportAssets entries of what WriteSlideShowMedia wrote.
void AppendSlideAssetEntries(CZevDoc& doc, std::vector<std::pair<int, std::string>>& entries);
