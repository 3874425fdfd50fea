/*
 * A press of the left button walks the current key frame's shapes and lets the first one that
 * yields a colour or gradient write it into the open page.
 */
#include "editing/tools/Eyedropper.h"

#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"

namespace tools {

namespace {

// The topmost shape under the point gives its pick; the tool stays.
template <class Page, class Pick>
void PickFromTop(CToolFrame& tools, CVKeyFrame* frame, Page* page, Pick pick)
{
    if (!frame || !page)
        return;
    // Higher indexes are tried first; a shape whose pick fails is passed over, so one beneath it
    // can still answer.
    for (int i = frame->GetShapeCount() - 1; i >= 0; --i)
        if (ShapeByFrame* shape = frame->GetShapeAt(i); shape && pick(*shape, *page)) {
            tools.ColorPicked();
            return;
        }
}

}  // namespace

void ColorEyeDropperTool::OnLButtonDown(unsigned, IntPoint point)
{
    PickFromTop(Frame(), CurrentKeyFrame(), Frame().GetOpenColorPage(),
                [point](ShapeByFrame& shape, CColorPickPage& page) { return shape.PickColor(point, page) != 0; });
    // The stage is redrawn even when nothing was picked.
    Frame().RedrawStage();
}

void GradientEyeDropperTool::OnLButtonDown(unsigned, IntPoint point)
{
    PickFromTop(Frame(), CurrentKeyFrame(), Frame().GetOpenGradientPage(),
                [point](ShapeByFrame& shape, CGradientPickPage& page) { return shape.PickGradient(point, page) != 0; });
    Frame().RedrawStage();
}

}  // namespace tools
