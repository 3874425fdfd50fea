// Objects that carry an ActionScript 3 motion script, exported as the clip
// tree the script runs on: an outer clip where the object stood, holding
// the main clip whose first frame runs the script's filled code, holding
// a clip with the object itself.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "format/swf/SwfStatus.h"

struct As3CarriedSwf;
class CDocumentHost;
class CEffect;
class CShapeParent;
class CShapeSprite;
class CVKeyFrame;
class CZevDoc;
class CZevMovie;
class ShapeByFrame;

// What the effects area answers for an effect: its filled ActionScript 3
// code (0 when it has none) and the clip tree that code runs on (null for
// none; see CMotionScriptAS3Parameters::Build).
struct As3MotionScriptKind {
    int (*code)(CEffect& effect, std::string& out) = nullptr;
    CShapeSprite* (*build)(CEffect& effect, CDocumentHost& document, CShapeParent& shape, int number,
                           ShapeByFrame& record, float& x, float& y) = nullptr;
    // The clip that stands for an object with a letter-by-letter effect in
    // an ActionScript 1/2 movie, its scripts in it; null after the effect's
    // message. `record` is moved by (-movedX, -movedY); the clip's place
    // gains (offsetX, offsetY).
    CShapeSprite* (*buildClassic)(CEffect& effect, CShapeParent& shape, ShapeByFrame& record, float& movedX,
                                  float& movedY, float& offsetX, float& offsetY) = nullptr;
};
void SetAs3MotionScriptKind(const As3MotionScriptKind& kind);

// While alive, the document's timelines hold the trees in place of the
// objects; the destructor puts every object, record and list back. Without
// `as3` the objects with a letter-by-letter effect are swapped instead.
class CAs3MotionScriptClips {
public:
    // `carried`: in an ActionScript 3 movie, the objects with a
    // letter-by-letter effect that were written as movies of their own; each
    // gives way to an empty clip placed so that the movie it loads shows
    // the letters where the object stands, and gets that clip as `placed`.
    explicit CAs3MotionScriptClips(CZevDoc& doc, bool as3 = true, std::vector<As3CarriedSwf>* carried = nullptr);
    ~CAs3MotionScriptClips();
    CAs3MotionScriptClips(const CAs3MotionScriptClips&) = delete;
    CAs3MotionScriptClips& operator=(const CAs3MotionScriptClips&) = delete;

    int GetCount() const { return static_cast<int>(m_Swaps.size()); }
    // Failed when an effect gave no clip: the export cannot go on.
    const SwfStatus& Status() const { return m_Status; }
    // The objects of an ActionScript 3 movie whose letter-by-letter effect
    // (ActionScript 1/2 code) goes out without it.
    int GetPlainByCharCount() const { return m_PlainByChar; }

private:
    struct Swap {
        CZevMovie* movie = nullptr;
        CShapeParent* shape = nullptr;
        int shapeIndex = 0;
        CShapeSprite* outer = nullptr;
        // The record moved into the tree and how far it was moved (none
        // for a carried movie's clip).
        ShapeByFrame* moved = nullptr;
        CVKeyFrame* movedFrom = nullptr;
        float dx = 0, dy = 0;
        // The object's motion scripts, held by the tree while it stands so
        // that the object inside goes out as a plain object.
        std::vector<CEffect*> effects;
        // Key frame, slot, the object's record, the outer clip's record.
        std::vector<std::tuple<CVKeyFrame*, int, ShapeByFrame*, ShapeByFrame*>> frames;
    };
    std::vector<Swap> m_Swaps;
    SwfStatus m_Status;
    int m_PlainByChar = 0;
};

// The frame script of a tree's main clip: the code with the player
// packages it may name without importing them.
std::string As3MotionScriptFrameCode(const std::string& code);
