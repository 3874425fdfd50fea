/*
 * Weighs the byte cost of a morph against a shape per step, works out depth and clip depth, and
 * fails the writer on placements out of reach.
 */
#include "export/swf/SwfPlacement.h"

#include <algorithm>

#include "format/swf/ExportSwf.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "ExportStrings.h"
#include "resource.h"

int MorphBytes(const SwfMorphCase& c)
{
    const int k = c.outlined ? 2 : 1;
    return 8 * k * c.edges + 5 * c.tweens + 57;
}

int StepShapeBytes(const SwfMorphCase& c)
{
    return 2 * (2 * c.edges + 7) * (c.tweens + 1);
}

bool MorphAllowed(const SwfMorphCase& c)
{
    if (!c.easingStaysInRange || c.rotates || c.nonMorphable)
        return false;
    // Equal costs go to the shapes. Four edges without outline over 10 tweens cost 139 bytes
    // against 330, so they morph; over one tween, 94 against 60, they do not.
    return MorphBytes(c) < StepShapeBytes(c);
}

SwfDepth PlacementDepth(int exportDepth, int backgroundOffset, bool isMask, int maskLevels, bool isMasked)
{
    int adjustment = 0;
    // A mask at export depth 5 over 3 levels, with no background, gets depth 3 and clipCount 3.
    if (isMask)
        adjustment = -std::min(maskLevels, exportDepth);
    else if (isMasked)
        adjustment = 1;
    SwfDepth d;
    d.depth = exportDepth + backgroundOffset + adjustment + 1;
    d.clipCount = isMask ? -adjustment : 0;
    return d;
}

bool CheckPlacementReach(CExportSwf& writer, const std::string& name, int x, int y)
{
    const bool within = x >= -kPlacementLimit && x <= kPlacementLimit && y >= -kPlacementLimit && y <= kPlacementLimit;
    // Only the first failure is recorded: it is the cause.
    if (within || writer.Failed())
        return within;
    writer.Fail(name + " " + platform::LoadString(IDS_OFF_STAGE_OBJECT));
    return false;
}
