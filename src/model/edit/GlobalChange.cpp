#include "model/edit/GlobalChange.h"

#include "model/MainFrameState.h"
#include "model/ModelStrings.h"
#include "model/shape/ShapeByFrame.h"
#include "model/vertex/VertexByFrame.h"

namespace {

// Calls the selecting operation of the main window's scope: this frame, all
// frames, back to the first, on to the last.
template <class Target>
void SelectByScope(const CMainFrameState& mainFrame, Target* target, void (*thisFrame)(Target&),
                   void (*allFrames)(Target&), void (*toFirst)(Target&), void (*toLast)(Target&))
{
    if (!target)
        return;
    switch (mainFrame.m_SelectionScope) {
    case 1:
        allFrames(*target);
        break;
    case 2:
        toFirst(*target);
        break;
    case 3:
        toLast(*target);
        break;
    default:
        thisFrame(*target);
        break;
    }
}

}  // namespace

CGlobalSelectShape::CGlobalSelectShape(CMainFrameState& mainFrame, ShapeByFrame* shape)
    : CGlobalChange(mainFrame), m_Shape(shape)
{
    m_Description = ModelString(IDS_SELECT_OBJECTS);
}

void CGlobalSelectShape::Execute()
{
    SelectByScope<ShapeByFrame>(m_MainFrame, m_Shape, [](auto& t) { t.Select(); }, [](auto& t) { t.SelectInAllFrames(); },
                       [](auto& t) { t.SelectToFirstFrame(); }, [](auto& t) { t.SelectToLastFrame(); });
}

CGlobalSelectVertex::CGlobalSelectVertex(CMainFrameState& mainFrame, CVertexByFrame* vertex)
    : CGlobalChange(mainFrame), m_Vertex(vertex)
{
    m_Description = ModelString(IDS_SELECT);
}

void CGlobalSelectVertex::Execute()
{
    SelectByScope<CVertexByFrame>(m_MainFrame, m_Vertex, [](auto& t) { t.Select(); }, [](auto& t) { t.SelectInAllFrames(); },
                       [](auto& t) { t.SelectToFirstFrame(); }, [](auto& t) { t.SelectToLastFrame(); });
}

CGlobalSelectControl::CGlobalSelectControl(CMainFrameState& mainFrame, CVertexByFrame* vertex)
    : CGlobalChange(mainFrame), m_Vertex(vertex)
{
    m_Description = ModelString(IDS_SELECT);
}

void CGlobalSelectControl::Execute()
{
    SelectByScope<CVertexByFrame>(m_MainFrame, m_Vertex, [](auto& t) { t.SelectControl(); }, [](auto& t) { t.SelectControlInAllFrames(); },
                       [](auto& t) { t.SelectControlToFirstFrame(); }, [](auto& t) { t.SelectControlToLastFrame(); });
}
