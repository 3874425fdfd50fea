// The drawing of a symbol that is not text: a per-frame outline kept in a
// list of named editing states, one of which is current.
#pragma once

#include <string>

#include "model/TypedPtrArray.h"
#include "model/UseCounted.h"
#include "model/movie/MemberHooks.h"

class CRecordReader;
class CRecordWriter;
class ShapeByFrame;

// One editing state; owns its outline.
class CModifiedGlyph : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CModifiedGlyph)
    explicit CModifiedGlyph(const std::string& name) : m_Name(name) {}
    ~CModifiedGlyph() override;
    CModifiedGlyph(const CModifiedGlyph&) = delete;
    CModifiedGlyph& operator=(const CModifiedGlyph&) = delete;

    ShapeByFrame* GetShape() const { return m_pShape; }
    const std::string& GetName() const { return m_Name; }
    // `other` gets a clone of this outline (or none); what it held is its
    // caller's to keep or delete.
    void CopyShapeTo(CModifiedGlyph& other) const;

    ShapeByFrame* m_pShape = nullptr;
    int m_Valid = 1;
    std::string m_Name;
    // The undo step of the key frames this state was made for (0 for a
    // step of one frame): the other frames of that step share it.
    int m_StepId = 0;
};

class CGlyphHolder : public CUseCounted, public CGlyphHolderUpkeep {
public:
    PELLWICK_RUNTIME_CLASS(CGlyphHolder)
    CGlyphHolder();
    ~CGlyphHolder() override;
    CGlyphHolder(const CGlyphHolder&) = delete;
    CGlyphHolder& operator=(const CGlyphHolder&) = delete;

    ShapeByFrame* GetCurrentShape() const { return m_pCurrentState ? m_pCurrentState->GetShape() : nullptr; }
    // The first drawing fills the initial state; a different later one
    // starts the history afresh. Setting the shape already held keeps it.
    ShapeByFrame* SetCurrentShape(ShapeByFrame* shape);
    // A copy of the current state after it, made current.
    CModifiedGlyph* AddState(const std::string& name);
    // The state before the current one; null for the first.
    CModifiedGlyph* GetPreviousState() const;
    CModifiedGlyph* GetCurrentState() const { return m_pCurrentState; }
    // Undo and redo: `state`, when still one of this holder's, becomes
    // current; false when it is gone.
    bool MakeStateCurrent(CModifiedGlyph* state);
    // A state no undo can reach any more goes; never the current one.
    void DeleteState(CModifiedGlyph* state);
    void DeleteOtherStates() override;
    void ClearEditMark() override { m_EditMark = 0; }
    int GetStateCount() const { return m_States.GetSize(); }
    CModifiedGlyph* GetStateAt(int index) const { return m_States.IsValidIndex(index) ? m_States.GetAt(index) : nullptr; }
    // A holder of a copy of the drawing on a copy of its definition, which
    // joins the current movie's symbol outlines under a fresh name.
    CGlyphHolder* Duplicate() const;

    // "$gh$" and the current outline's record; a holder without an outline
    // cannot be written.
    int Save(CRecordWriter& writer, int wholeDocument);
    int Load(CRecordReader& reader);

    // Per-command marks: the drawing was changed by a style command (or
    // holds the selected points), and an instance is editing its points.
    int m_EditMark = 0;
    int m_PointMark = 0;
    int m_Valid = 1;

private:
    void DeleteAllStates();

    CModifiedGlyph* m_pCurrentState = nullptr;
    CTypedPtrArray<CModifiedGlyph> m_States;
};
