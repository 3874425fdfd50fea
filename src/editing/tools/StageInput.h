// What the stage view hands on: its mouse and key events, and the paint of
// the current tool's feedback over the frame. The tool registry implements
// it; the view holds one when the main window installs it.
#pragma once

#include "model/vertex/OutlinePoint.h"

class CDibSurface;

namespace tools {

class CStageInput {
public:
    virtual ~CStageInput() = default;
    virtual void OnStageButtonDown(unsigned flags, IntPoint point) = 0;
    virtual void OnStageMouseMove(unsigned flags, IntPoint point) = 0;
    virtual void OnStageButtonUp(unsigned flags, IntPoint point) = 0;
    virtual void OnStageDoubleClick(unsigned flags, IntPoint point) = 0;
    // False when no tool took the key (the view then handles it).
    virtual bool OnStageKeyDown(unsigned key, unsigned repeat, unsigned flags) = 0;
    virtual bool OnStageChar(unsigned ch, unsigned repeat, unsigned flags) = 0;
    // Draws the rubber band or drag feedback over the painted frame.
    virtual void DrawStageFeedback(CDibSurface& surface) = 0;
    // The cursor resource for the stage now.
    virtual int GetStageCursor() const = 0;
    // The same over a pixel of the painted stage (`at` in view pixels).
    virtual int GetStageCursorOver(const CDibSurface& stage, IntPoint at) const = 0;
};

}  // namespace tools
