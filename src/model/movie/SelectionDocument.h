// What a selection document holds and how it is written: the movie gathers
// the records, the document writes them with everything they use.
#pragma once

#include <string>
#include <vector>

class CVKeyFrame;
class ShapeByFrame;

// One key frame of the document and the records written in it. Without a
// frame the key frame is written with an empty name and no tweens.
struct CSelectionFrame {
    const CVKeyFrame* frame = nullptr;
    std::vector<const ShapeByFrame*> records;
};

struct CSelectionDocument {
    enum class Body {
        // A short key frame header per frame, then its records.
        KeyFrameHeaders,
        // Every key frame written whole (frame sounds and actions too).
        WholeKeyFrames,
    };
    std::string path;
    std::vector<CSelectionFrame> frames;
    Body body = Body::KeyFrameHeaders;
    // Duplicate sounds, bitmaps and fonts of the movie are merged first.
    bool merge = true;
    // The first record leaves its group ("$gp$" -1).
    bool detachFromGroup = false;
    // The key frame header counts its records ("$nsh$").
    bool countRecords = false;
    // Sounds are looked for only in frames that play a sound, frame sounds
    // included.
    bool framesPlaySounds = false;
    // A record that fails to write gives 0 without a message.
    bool quietRecordFailure = false;
    // The answer of a successful write.
    int success = 1;
};
