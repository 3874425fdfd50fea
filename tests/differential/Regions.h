// Where each object of a described document stands at a frame: the box
// round its drawing on the stage, as the stage blends its key frames there.
// A picture compared within each box sees a fault of one small object that
// the whole stage's figure hides.
#pragma once

#include <string>
#include <vector>

#include "Described.h"

namespace differential {

struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom outside
    bool Empty() const { return right <= left || bottom <= top; }
};

struct Region {
    std::string name;  // the kind and the object's index, "text0"
    Box box;
};

// The eased progress of the object over span k (from key frame k) at
// in-between `step`, 0 at the key frame.
float Progress(const Document& document, const Object& object, int k, int step);

// The drawn objects' boxes at `frame` (from 0), within the stage; a mask and
// a text field have none (a mask is not drawn, a field is another check's).
std::vector<Region> Regions(const Document& document, int frame);

// The box of text field `index` at `frame`, and its opacity there (0 .. 1).
Box FieldBox(const Document& document, std::size_t index, int frame, double& opacity);

}  // namespace differential
