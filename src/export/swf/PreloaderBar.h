// The progress bar of a preloader movie: an outline of the bar and a clip
// of the filled bar whose width the loading script scales ("barmc").
#pragma once

#include <cstdint>

class CExportSwf;
class CZevDoc;

struct SwfPreloaderBar {
    int width = 80, height = 10;     // pixels
    int offsetX = 0, offsetY = 0;    // from the stage centre, pixels
    uint32_t color = 0;              // 0x00BBGGRR
    int transparency = 0;            // 0 opaque .. 255
};

// Each takes the next id from `nextId` for every character it defines and
// answers the id of the last one: the outline shape, or the clip.
int WritePreloaderBarFrame(CExportSwf& writer, int& nextId, const SwfPreloaderBar& bar);
int WritePreloaderBarClip(CExportSwf& writer, int& nextId, const SwfPreloaderBar& bar);

// The bar of the document's file preloader, when it shows one.
bool FindPreloaderBar(const CZevDoc& doc, SwfPreloaderBar& bar);

// Writes both parts and places them one and two depths above `topDepth`
// (the clip under its name), around the stage centre.
void WritePreloaderBar(CExportSwf& writer, int& nextId, const SwfPreloaderBar& bar, int stageWidth, int stageHeight,
                       int topDepth);
