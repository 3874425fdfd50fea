/*
 * Carries out the selecting changes and picks the colours of the stage's point marks. Each Execute
 * hands four operations of its target to SelectByScope, which runs the one that fits the main
 * window's selection scope. The colour classes only read the main window's state, so their answer
 * follows its current settings on each call.
 */
#include "model/edit/GlobalChange.h"

#include "model/MainFrameState.h"
#include "render/surface/PixelFormat.h"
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
    // A change made without a target does nothing when executed.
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
        // Scope 0 and any value not listed above select in this frame only.
        thisFrame(*target);
        break;
    }
}

}  // namespace

// The shape is kept as a plain pointer and never deleted here, so it must still exist when Execute
// runs.
CGlobalSelectShape::CGlobalSelectShape(CMainFrameState& mainFrame, ShapeByFrame* shape)
    : CGlobalChange(mainFrame), m_Shape(shape)
{
    m_Description = ModelString(IDS_SELECT_OBJECTS);
}

void CGlobalSelectShape::Execute()
{
    // The target type is spelled out because it cannot be deduced from lambdas. They capture
    // nothing, which lets them convert to the plain function pointers SelectByScope takes.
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

// Same scopes as CGlobalSelectVertex, but acting on the vertex's control point.
void CGlobalSelectControl::Execute()
{
    SelectByScope<CVertexByFrame>(m_MainFrame, m_Vertex, [](auto& t) { t.SelectControl(); }, [](auto& t) { t.SelectControlInAllFrames(); },
                       [](auto& t) { t.SelectControlToFirstFrame(); }, [](auto& t) { t.SelectControlToLastFrame(); });
}

uint32_t CGlobalPointColor::GetPointColor() const
{
    constexpr int kDark = 32941, kLight = 32940, kBonesTool = 625;
    struct Triple {
        uint32_t dark, light, normal;
    };
    const Triple scoped{render::MakeColorRef(102, 0, 0), render::MakeColorRef(255, 102, 102),
                        render::MakeColorRef(255, 51, 51)};
    const Triple bones{render::MakeColorRef(0, 100, 80), render::MakeColorRef(0, 140, 120),
                       render::MakeColorRef(0, 120, 100)};
    const Triple plain{render::MakeColorRef(102, 51, 102), render::MakeColorRef(255, 102, 255),
                       render::MakeColorRef(204, 51, 204)};
    // The scope is tested before the tool: with scope 2 and the bones tool active, the scoped reds
    // are used.
    const Triple& t = m_MainFrame.m_SelectionScope != 0 ? scoped
                      : m_MainFrame.m_nCurrentTool == kBonesTool ? bones
                                                                : plain;
    const int choice = m_MainFrame.m_SelectedPointChoice;
    // Any choice other than dark or light gives the normal shade.
    return choice == kDark ? t.dark : choice == kLight ? t.light : t.normal;
}

uint32_t CGlobalGreyPointColor::GetPointColor() const
{
    constexpr int kCustom = 33009;
    // The user's colour counts only while the custom choice is set; otherwise the marks are dark
    // grey.
    return m_MainFrame.m_UnselectedPointChoice == kCustom ? m_MainFrame.m_crUnselectedPoint
                                                          : render::MakeColorRef(51, 51, 51);
}
