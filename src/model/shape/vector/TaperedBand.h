// The band a tapered line style draws around an open outline, built for one
// draw or one in-between build into a list the caller owns: the outline
// itself is not changed, so other threads may draw it at the same time.
#pragma once

#include <memory>
#include <vector>

class CVertexByFrame;
class NSidedByFrame;

using TaperedBand = std::vector<std::unique_ptr<CVertexByFrame>>;

// One entry per vertex along the first side, then back along the other;
// nothing for a closed outline or fewer than two vertices.
TaperedBand BuildTaperedBand(const NSidedByFrame& outline);
// Whether the outline is drawn as that band in place of its line: an open,
// unfilled outline with a tapered line style.
bool DrawsTaperedBand(const NSidedByFrame& outline);
