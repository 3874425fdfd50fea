// Rules of the movie body that decide how an object is shown: whether a
// shape tween is cheaper as one morph than as a shape per step, the depth
// and clip depth an object is placed at, and the limit of placements off
// the stage.
#pragma once

#include <string>

class CExportSwf;

// A morph costs 8·k·n + 5·tweens + 57 bytes against 2·(2n + 7)·(tweens + 1)
// for a shape per step (n edges, a curve counting two; k = 2 with an
// outline). Easings that leave 0..1, a tween with neither an easing nor a
// motion path, turning tweens and tweens that cannot morph never become
// morphs.
struct SwfMorphCase {
    int edges = 0;
    bool outlined = false;
    int tweens = 0;
    bool easingStaysInRange = true;
    bool rotates = false;
    bool nonMorphable = false;
};
int MorphBytes(const SwfMorphCase& c);
int StepShapeBytes(const SwfMorphCase& c);
bool MorphAllowed(const SwfMorphCase& c);

// The depth of an object whose definition has `exportDepth`: a mask covers
// the levels above it (never more than the depths below it) and a masked
// object sits one above. `clipCount` is what the place writers add to the
// depth for ClipDepth; 0 for everything but masks.
struct SwfDepth {
    int depth = 0;
    int clipCount = 0;
};
SwfDepth PlacementDepth(int exportDepth, int backgroundOffset, bool isMask, int maskLevels, bool isMasked);

// Placements stay within 70,000 twips of the stage origin. Outside, the
// first time in an export: the object's name and the warning, and the
// writer is marked failed. Answers whether the placement is within reach.
inline constexpr int kPlacementLimit = 70000;
bool CheckPlacementReach(CExportSwf& writer, const std::string& name, int x, int y);
