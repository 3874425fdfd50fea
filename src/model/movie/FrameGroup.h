// A frame group: an entry of a movie's key-frame list that names the run of
// key frames after it, the way a folder groups files. It has a name and an
// enclosing group but no content: no undo states, records, sounds or
// actions, so every operation that would reach them gives a neutral answer.
// It takes no frame number.
#pragma once

#include "model/movie/VKeyFrame.h"

class CFrameGroup : public CVKeyFrame {
public:
    PELLWICK_RUNTIME_CLASS(CFrameGroup)
    CFrameGroup() { m_IsGroup = 1; }

    // "$gf$", the name and the enclosing group's index (-1 at top level).
    int Save(CRecordWriter& writer, int toDocument) override;
    // Reads the name and group lines after the tag; the enclosing entry must
    // be another frame group already in the current movie's list.
    int Load(CRecordReader& reader) override;

    // A group never gets an undo state.
    void Init() override {}

    bool IsShapeParentUnique(const CShapeParent* /*definition*/) const override { return true; }
    bool SnapshotButtonPositions() override { return false; }
    bool RemoveActionAt(int /*index*/) override { return true; }
    void RemoveShape(ShapeByFrame* /*record*/) override {}
    bool IsBelow(const CShapeParent*, const CShapeParent*) const override { return false; }
    bool IsAbove(const CShapeParent*, const CShapeParent*) const override { return false; }
    bool UsesDefinition(const CShapeParent* /*definition*/) const override { return false; }
    ShapeByFrame* ReplaceShapeOfDefinition(const CShapeParent*, ShapeByFrame*) override { return nullptr; }
    bool ReplaceShape(ShapeByFrame* /*record*/) override { return false; }
    bool HasSingleSelection() const override { return false; }
    // The record is not taken; the answer says all went well.
    bool AddShapeAsStep(ShapeByFrame* /*record*/) override { return true; }
    bool AddShape(ShapeByFrame* /*record*/) override { return true; }
    bool InsertShapeAt(ShapeByFrame* /*record*/, int /*index*/) override { return true; }
    void InsertShapeByLevel(ShapeByFrame* /*record*/) override {}
    int GetTweens() const override { return 0; }
    int GetShapeCount() const override { return 0; }
    int GetSoundCount() const override { return 0; }
    int GetActionCount() const override { return 0; }
    int IndexOfShape(const ShapeByFrame* /*record*/) const override { return -1; }
    void SetTweens(int /*count*/) override {}
    void SelectOnly(ShapeByFrame* /*record*/) override {}
    void SetShapeAt(ShapeByFrame* /*record*/, int /*index*/) override {}
    void MoveSelectionBy(float, float) override {}
    void MoveSelectionByScaled(float, float, float) override {}
    void DeselectAll(int /*alsoDefinitions*/) override {}
    void DeselectShapes() override {}
    void DetachAllShapes() override {}
    void DeselectPoints() override {}
    void DeselectBonePoints() override {}
    void DeselectOutlinePoints() override {}
    void DeselectPointsAgain() override {}
    void NotifyPoints() override {}
    // A group is never copied by these.
    CVKeyFrame* Duplicate() const override { return nullptr; }
    CVKeyFrame* CopySelectionToNextFrame(int /*stamp*/ = 0) override { return nullptr; }

    void Scale(const CDragValues&) override {}
    void ScaleGradient(const CDragValues&) override {}
    void ScaleBitmap(const CDragValues&) override {}
    void Slant(const CDragValues&) override {}
    void Squish(const CDragValues&) override {}
    void Rotate(float, float, float, float, double, double, float, float) override {}
    void ReshapeGradient(float, float, float, float, double, double, float, float) override {}
    void RotateBitmap(float, float, float, float, double, double, float, float) override {}
    void ShiftBitmap(float, float) override {}
    void ScaleAndMove(int, float, float, float, float, float) override {}
    void FlipVertical() override {}
    void FlipHorizontal() override {}
    void RotateLeft90() override {}
    void RotateRight90() override {}
    void CenterOnStage() override {}
    void ApplyBodyColor() override {}
    void ApplyGradientFill(const CGradient*) override {}
    void ApplyFillColor() override {}
    void ApplyFillTransparency() override {}
    void ApplyBorderColor() override {}
    void ApplyBorderThickness() override {}
    void ApplyBorderStyle() override {}
    void ApplyDropShadow(int, int, int, uint32_t, int) override {}
    void DeleteSelectedShapes() override {}
    void DeleteShapesOfDefinition(const CShapeParent*) override {}
    void DeleteSelectedPoints(int&) override {}
    void RemoveShapesOwnedBy(const CShapeParent*) override {}
    void SelectMarkedShapes() override {}
    void SelectMarkedPoints() override {}
    void NotifyMarkedPoints() override {}
    void BreakIntoCharacters() override {}
    void ConvertTextToShapes() override {}
    void SetSelectedPointPosition(float, float) override {}
    void MarkSelectedShapes(int) override {}
    void MarkSelectedBones(int) override {}
    void ReplaceShapeDefinition(const CShapeParent*, CShapeParent*) override {}
    void CountDefinitionUses(const CShapeParent*, int&) const override {}
    void CountDefinitionUsesInAllStates(const CShapeParent*, int&) const override {}
    void CountVertexParentUsesInAllStates(const CVertexParent*, int&) const override {}
    void BuildFootprints(CShapeFootPrint&, int, int, CPoint) override {}
    void MarkBoundBones() override {}
    void ClearBoundBoneMarks() override {}
    void UnbindBone(const ShapeByFrame*) override {}
    void UnbindPoint(const CVertexByFrame*) override {}
    void ReplaceMappedVertex(const CVertexByFrame*, CVertexByFrame*) override {}
    void BindSelectedPoints(int, int) override {}
    void ResolveMasks(int) override {}
    ShapeByFrame* FindShapeOfDefinition(const CShapeParent*, int) const override { return nullptr; }
};
