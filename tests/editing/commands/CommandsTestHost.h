// The window's side of the editing commands, without a window: the document,
// the editing state, the player's state and a count of the refreshes asked.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "document/ZevDoc.h"
#include "editing/commands/EditingHost.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"

// The key frame's index-th object from the bottom, empty places skipped.
inline ShapeByFrame& ObjectAt(CVKeyFrame& frame, int index)
{
    std::vector<ShapeByFrame*> out;
    for (ShapeByFrame* r : frame.CurrentShapes())
        if (r)
            out.push_back(r);
    return *out.at(static_cast<std::size_t>(index));
}

class CommandsTestHost : public CEditingHost {
public:
    explicit CommandsTestHost(CZevDoc& doc) : m_Doc(doc) {}
    CZevDoc* EditedDocument() const override { return &m_Doc; }
    CMainFrameState& EditingState() override { return m_State; }
    bool IsPlaying() const override { return m_Playing; }
    bool IsBonesMode() const override { return m_Bones; }
    void EndOperation(bool, bool) override {}
    void StageChanged() override { ++m_Redraws; }
    void SetCommandText(unsigned id, const std::string& text) override { m_Texts[id] = text; }
    void FindHoverShape() override { ++m_HoverFinds; }
    void TimelineChanged() override
    {
        ++m_Redraws;
        ++m_Switches;
    }

    CStageViewState GetStageViewState() const override { return m_View; }
    void SetStageViewState(const CStageViewState& view) override { m_View = view; }

    void StoreDefaultTweens(int tweens) override { m_StoredTweens = tweens; }
    void SymbolCreated(CShapeParent& symbol) override { m_Created.push_back(&symbol); }
    // Stands in for the tool registry: an active overlay is remembered.
    void RememberActiveOverlay() override
    {
        if (!m_State.m_nCurrentOverlay)
            return;
        m_State.m_OverlayRepost = 1;
        m_State.m_RepostCommand = m_State.m_nCurrentOverlay;
    }

    CZevDoc& m_Doc;
    int m_StoredTweens = -1;
    CStageViewState m_View;
    CScopedMainFrameState m_State;
    bool m_Playing = false;
    bool m_Bones = false;
    int m_Redraws = 0;
    std::map<unsigned, std::string> m_Texts;
    int m_HoverFinds = 0;
    std::vector<CShapeParent*> m_Created;
    // The timeline shown changed.
    int m_Switches = 0;
};
