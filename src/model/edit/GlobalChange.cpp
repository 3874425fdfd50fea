#include "model/edit/GlobalChange.h"

#include "model/MainFrameState.h"
#include "model/ModelStrings.h"
#include "model/shape/ShapeByFrame.h"
#include "model/vertex/VertexByFrame.h"

namespace {

enum Scope { kThisFrame = 0, kAllFrames = 1, kToFirstFrame = 2, kToLastFrame = 3 };

}  // namespace

CGlobalSelectShape::CGlobalSelectShape(CMainFrameState& mainFrame, ShapeByFrame* shape)
    : CGlobalChange(mainFrame), m_Shape(shape)
{
    m_Description = ModelString(IDS_SELECT_OBJECTS);
}

void CGlobalSelectShape::Execute()
{
    if (!m_Shape)
        return;
    switch (m_MainFrame.m_SelectionScope) {
    case kAllFrames:
        m_Shape->SelectInAllFrames();
        break;
    case kToFirstFrame:
        m_Shape->SelectToFirstFrame();
        break;
    case kToLastFrame:
        m_Shape->SelectToLastFrame();
        break;
    default:
        m_Shape->Select();
        break;
    }
}

CGlobalSelectVertex::CGlobalSelectVertex(CMainFrameState& mainFrame, CVertexByFrame* vertex)
    : CGlobalChange(mainFrame), m_Vertex(vertex)
{
    m_Description = ModelString(IDS_SELECT);
}

void CGlobalSelectVertex::Execute()
{
    if (!m_Vertex)
        return;
    switch (m_MainFrame.m_SelectionScope) {
    case kAllFrames:
        m_Vertex->SelectInAllFrames();
        break;
    case kToFirstFrame:
        m_Vertex->SelectToFirstFrame();
        break;
    case kToLastFrame:
        m_Vertex->SelectToLastFrame();
        break;
    default:
        m_Vertex->Select();
        break;
    }
}

CGlobalSelectControl::CGlobalSelectControl(CMainFrameState& mainFrame, CVertexByFrame* vertex)
    : CGlobalChange(mainFrame), m_Vertex(vertex)
{
    m_Description = ModelString(IDS_SELECT);
}

void CGlobalSelectControl::Execute()
{
    if (!m_Vertex)
        return;
    switch (m_MainFrame.m_SelectionScope) {
    case kAllFrames:
        m_Vertex->SelectControlInAllFrames();
        break;
    case kToFirstFrame:
        m_Vertex->SelectControlToFirstFrame();
        break;
    case kToLastFrame:
        m_Vertex->SelectControlToLastFrame();
        break;
    default:
        m_Vertex->SelectControl();
        break;
    }
}
