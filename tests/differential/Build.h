// Turns a description into the document of the model it describes, made of
// the records the window makes: definitions shared by the key frames, one
// record a key frame, symbols, groups, clips and buttons with their own
// timelines.
#pragma once

#include <filesystem>
#include <string>

#include "Described.h"

class CZevDoc;

namespace differential {

// Builds `document` into `doc` (a new document; the document host is `doc`).
// Pictures are written into `folder`, where the document is saved. False
// with `problem` when the model refuses a part.
bool Build(const Document& document, CZevDoc& doc, const std::filesystem::path& folder, std::string& problem);

// The stage point (pixels) a press on the button `index` aims at, in key
// frame `k`.
std::pair<int, int> PressPoint(const Document& document, int index, int k);

}  // namespace differential
