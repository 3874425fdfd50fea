// A frame group: an entry of a movie's key-frame list that names a range of
// frames instead of showing records. It reads and writes the key frame's
// pairs; the reader places it before reading it.
#pragma once

#include "model/movie/VKeyFrame.h"

class CFrameGroup : public CVKeyFrame {
public:
    PELLWICK_RUNTIME_CLASS(CFrameGroup)
    CFrameGroup() { m_IsGroup = 1; }
};
