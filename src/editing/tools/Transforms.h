// The selection-wide transforms: rotate, scale, slant and moves of the
// selected objects of the current key frame, applied again and again during
// one drag from the state saved by its first application (one undo step),
// and carried to the other key frames of the selection scope afterwards.
// The numeric transform's scale, rotate and position steps build on them.
#pragma once

#include <array>
#include <string>

#include "editing/tools/DrawTool.h"
#include "model/edit/GlobalChange.h"
#include "model/shape/ShapeByFrame.h"

namespace tools {

// A box in stage units.
struct StageBox {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
};

// The selection box of the key frame in stage units; false when nothing is
// selected. `exact` measures in floats rather than whole pixels.
bool MeasureSelection(const CVKeyFrame& frame, IntPoint origin, float zoom, StageBox& box, bool exact);

class CGlobalTransform : public CGlobalChange {
public:
    CGlobalTransform(CToolFrame& frame, ToolSession& session, const char* label, const StageBox& box);
    // The first call of a drag records the undo step; every call applies the
    // total change to the state that step saved.
    void Execute() override;
    // The same change in every other key frame of the selection scope, each
    // with its own selection box.
    void PropagateToOtherFrames(bool exact);
    // One press of a run of arrow keys: the run's total in this frame, then
    // in the others, which take a step of their own only at the run's first
    // press.
    void ExecuteOnKey();

protected:
    // The change in one more frame, on that frame's own selection box;
    // false when that box has no extent, which stops the carrying.
    bool ChangeAnotherFrame(CVKeyFrame& frame, bool exact);
    // Whether the other frames record an undo step before they change.
    bool m_RecordOtherFrames = true;
    virtual void DoChange(CVKeyFrame& frame) = 0;
    CToolFrame& m_Frame;
    ToolSession& m_Session;
    StageBox m_Box;
    bool m_RecomputeBox = true;
};

class CGlobalRotate : public CGlobalTransform {
public:
    // Turns about left + fx * width, top + fy * height.
    CGlobalRotate(CToolFrame& frame, ToolSession& session, const StageBox& box, double sine, double cosine,
                  float fx = 0.5f, float fy = 0.5f);

protected:
    void DoChange(CVKeyFrame& frame) override;
    double m_Sine, m_Cosine;
    float m_Fx, m_Fy;
};

// Turns a gradient fill and puts its centre at (fx, fy) of the box.
class CGlobalGradientReshape : public CGlobalRotate {
public:
    CGlobalGradientReshape(CToolFrame& frame, ToolSession& session, const StageBox& box, double sine, double cosine,
                           float fx, float fy);

protected:
    void DoChange(CVKeyFrame& frame) override;
};

// Turns an image fill about (fx, fy) of the box.
class CGlobalBitmapRotate : public CGlobalRotate {
public:
    CGlobalBitmapRotate(CToolFrame& frame, ToolSession& session, const StageBox& box, double sine, double cosine,
                        float fx, float fy);

protected:
    void DoChange(CVKeyFrame& frame) override;
};

class CGlobalScale : public CGlobalTransform {
public:
    // Edge displacements as fractions of the box: left and right of its
    // width (positive to the right), top and bottom of its height.
    CGlobalScale(CToolFrame& frame, ToolSession& session, const StageBox& box, float left, float right, float top,
                 float bottom);
    // Text fields keep one size in every frame: the change reaches every
    // key frame whatever the scope, on the shapes selected in the current
    // one, without asking.
    void PropagateToAllFrames();

protected:
    CGlobalScale(CToolFrame& frame, ToolSession& session, const char* label, const StageBox& box,
                 const std::array<float, 4>& edges);
    void DoChange(CVKeyFrame& frame) override;
    CDragValues DragValues() const;
    std::array<float, 4> m_Edges;
};

// The same edge displacements applied to a gradient fill or an image fill.
class CGlobalGradientScale : public CGlobalScale {
public:
    CGlobalGradientScale(CToolFrame& frame, ToolSession& session, const StageBox& box,
                         const std::array<float, 4>& edges);

protected:
    void DoChange(CVKeyFrame& frame) override;
};

class CGlobalBitmapScale : public CGlobalScale {
public:
    CGlobalBitmapScale(CToolFrame& frame, ToolSession& session, const StageBox& box,
                       const std::array<float, 4>& edges);

protected:
    void DoChange(CVKeyFrame& frame) override;
};

// Moves the image fills of the selection by stage units. The key form
// records its undo step only at the first press of a run of arrow keys and
// then carries the run's total to the other key frames.
class CGlobalBitmapShift : public CGlobalTransform {
public:
    CGlobalBitmapShift(CToolFrame& frame, ToolSession& session, float dx, float dy, const char* label = "Image Shift");

protected:
    void DoChange(CVKeyFrame& frame) override;

private:
    float m_Dx, m_Dy;
};

class CGlobalShiftBitmapOnKey : public CGlobalBitmapShift {
public:
    // A pixel offset, divided by the zoom.
    CGlobalShiftBitmapOnKey(CToolFrame& frame, ToolSession& session, int dx, int dy, float zoom);
    // Records only at the first press; propagation records in the other
    // frames only then too.
    void Execute() override;
};

class CGlobalSlant : public CGlobalTransform {
public:
    // Slant factors of the left, right, top and bottom edges.
    CGlobalSlant(CToolFrame& frame, ToolSession& session, const StageBox& box, float left, float right, float top,
                 float bottom);

protected:
    void DoChange(CVKeyFrame& frame) override;

private:
    std::array<float, 4> m_Factors;
};

// Squish factors of the left, right, top and bottom edges: a scale that
// keeps the area.
class CGlobalSquish : public CGlobalTransform {
public:
    CGlobalSquish(CToolFrame& frame, ToolSession& session, const StageBox& box, const std::array<float, 4>& factors);

protected:
    void DoChange(CVKeyFrame& frame) override;

private:
    std::array<float, 4> m_Factors;
};

// Perspective factors of the left, right, top and bottom edges about the
// point (fx, fy) of the box.
class CGlobalPerspective : public CGlobalTransform {
public:
    CGlobalPerspective(CToolFrame& frame, ToolSession& session, const StageBox& box,
                       const std::array<float, 4>& factors, float fx, float fy);

protected:
    void DoChange(CVKeyFrame& frame) override;

private:
    std::array<float, 4> m_Factors;
    float m_Fx, m_Fy;
};

// A move by stage units.
class CGlobalMoveShapes : public CGlobalTransform {
public:
    CGlobalMoveShapes(CToolFrame& frame, ToolSession& session, float dx, float dy, const char* label = kLabelMove);

protected:
    void DoChange(CVKeyFrame& frame) override;
    float m_Dx, m_Dy;
};

// A move that puts the selection box's top-left corner where the current
// frame's (left, top, model view pixels) goes by (dx, dy) stage units, in
// every frame it reaches.
class CGlobalMoveShapesAbs : public CGlobalMoveShapes {
public:
    CGlobalMoveShapesAbs(CToolFrame& frame, ToolSession& session, float dx, float dy, float left, float top);

protected:
    void DoChange(CVKeyFrame& frame) override;
    float m_Left, m_Top;
};

// The selected points of the shapes.
class CGlobalMovePoints : public CGlobalMoveShapes {
public:
    CGlobalMovePoints(CToolFrame& frame, ToolSession& session, float dx, float dy);

protected:
    void DoChange(CVKeyFrame& frame) override;
};

// The selected points of the bones.
class CGlobalMoveBonesPoints : public CGlobalMoveShapes {
public:
    CGlobalMoveBonesPoints(CToolFrame& frame, ToolSession& session, float dx, float dy);

protected:
    void DoChange(CVKeyFrame& frame) override;
};

// The same for the selected points: (left, top) is the corner of the
// current frame's point selection.
class CGlobalMovePointsAbs : public CGlobalMoveShapesAbs {
public:
    CGlobalMovePointsAbs(CToolFrame& frame, ToolSession& session, float dx, float dy, float left, float top);

protected:
    void DoChange(CVKeyFrame& frame) override;
};

// A new click or band on the stage: outside the all-frames scope the other
// key frames let go of their objects, so that a later move in a wider scope
// carries only what this selection holds.
class CGlobalUnselectShapes : public CGlobalChange {
public:
    explicit CGlobalUnselectShapes(CToolFrame& frame);
    void Execute() override;

private:
    CToolFrame& m_Frame;
};

// Deletes the selected points of the current key frame and, in a wider
// scope, of every other key frame, as one undo step. An outline that would
// grow too short keeps its points, which the user hears of once per run.
class CGlobalDeletePoint : public CGlobalChange {
public:
    explicit CGlobalDeletePoint(CToolFrame& frame);
    void Execute() override;

private:
    CToolFrame& m_Frame;
    // Set once the refusal has been shown.
    int m_RunFlag = 0;
};

// The numeric transform: one of scale, rotate or move, applied to the
// current key frame's selection.
struct NumericTransform {
    enum Kind { kScale, kRotate, kPosition } kind = kPosition;
    // Scale: "Unit" 0 percent, 1 pixels; "Anchor" 0 centre, 1 upper left,
    // 2 upper right, 3 lower left, 4 lower right, 5 top, 6 bottom, 7 left,
    // 8 right.
    int unit = 1;
    int anchor = 0;
    float width = 100, height = 100;
    // Rotate: degrees, clockwise on the screen.
    int angle = 0;
    // Position: where the reference point goes ("At" 0 upper left, 1 upper
    // right, 2 lower left, 3 lower right, 4 centre), stage units counted
    // from the movie frame's corner in the main movie.
    int at = 0;
    float x = 0, y = 0;
    // "Absolute all frames": in the other frames of the scope the box goes
    // to the same place rather than by the same distance.
    bool absolute = false;
};

// Left, right, top, bottom displacements (stage units) of a growth by
// (dx, dy) that keeps the anchor in place.
std::array<float, 4> AnchorDisplacements(int anchor, float dx, float dy);
// The reference point of the box for "At".
void ReferencePoint(const StageBox& box, int at, float& x, float& y);

// Applies the transform to the selection of the current key frame as one
// undo step; false when nothing is selected or a move goes beyond 3000.
bool ApplyNumericTransform(CToolFrame& frame, ToolSession& session, const NumericTransform& values);

}  // namespace tools
