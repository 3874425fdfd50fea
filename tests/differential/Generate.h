// The RapidCheck generator of documents: any kind of the model over two or
// three key frames, each span changing some of position, scale, rotation,
// colour, transparency and easing. Every choice shrinks towards the plainest
// (fewer objects, a solid square, no change), so a failing document shrinks
// to the least that still fails.
#pragma once

#include <rapidcheck.h>

#include "Described.h"

namespace differential {

rc::Gen<Document> Documents();

}  // namespace differential
