// The property panel's summary of a selection: which records take part and
// how their values merge into one text or number.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/gradient/Gradient.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/SelectionProperties.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/Messages.h"

namespace {

struct Selection {
    Selection() { host.m_CurrentMovie = &movie; }
    ~Selection()
    {
        records.clear();
        movie.DeleteContents();
    }
    // A selected rectangle of a definition of its own.
    NSidedByFrame* Rectangle(const std::string& name, uint32_t color = 0x0000FF, int transparency = 0)
    {
        auto* definition = new NSidedShape(name, 1);
        definition->m_Visible = 1;
        movie.AddShapeParent(definition);
        auto r = std::make_unique<NSidedByFrame>(definition, color, 1, 0, 1);
        r->m_BodyTransparency = transparency;
        r->AddLineVertex(0, 0, 1);
        r->AddLineVertex(10, 0, 0);
        r->AddLineVertex(10, 10, 0);
        r->Select();
        records.push_back(std::move(r));
        return static_cast<NSidedByFrame*>(records.back().get());
    }
    CSelectionProperties Summary() const
    {
        CSelectionProperties p;
        for (const auto& r : records)
            r->AddToSelectionProperties(p);
        return p;
    }

    CScopedDocumentHost host;
    CScopedMainFrameState main;
    platform::ScopedMessageRecorder messages;
    CZevMovie movie;
    std::vector<std::unique_ptr<ShapeByFrame>> records;
};

TEST(SelectionProperties, EveryMemberStartsAtItsNeutralValue)
{
    Selection s;
    s.Rectangle("R1")->Deselect();
    const CSelectionProperties p = s.Summary();
    EXPECT_EQ(p.m_nCount, 0);
    EXPECT_EQ(p.m_bAllDrawnShapes, 1);
    EXPECT_EQ(p.m_bAllButtons, 1);
    EXPECT_EQ(p.m_bAnyBones, 0);
    EXPECT_EQ(p.m_nFilled, -1);
    EXPECT_EQ(p.m_nHitArea, -1);
    EXPECT_EQ(p.m_nBodyTransparency, 0);
    EXPECT_EQ(p.m_nSwfEm, -1);
    EXPECT_EQ(p.m_sFill, "-1");
    EXPECT_EQ(p.m_sCameraLp, "-1");
    EXPECT_EQ(p.m_nFirstCl2Color, 0u);
}

TEST(SelectionProperties, OneRedRectangle)
{
    Selection s;
    s.Rectangle("Box");
    const CSelectionProperties p = s.Summary();
    EXPECT_EQ(p.m_nCount, 1);
    EXPECT_EQ(p.m_bAllDrawnShapes, 1);
    EXPECT_EQ(p.m_bAllTextShapes, 0);
    EXPECT_EQ(p.m_bAllScrollBars, 0);
    EXPECT_EQ(p.m_bAllJQueryContainers, 0);
    EXPECT_EQ(p.m_bAllGroups, 0);
    EXPECT_EQ(p.m_sFill, "#4294901760");
    EXPECT_EQ(p.m_sBorderColor, "#4278190080");
    EXPECT_EQ(p.m_sName, "Box");
    EXPECT_EQ(p.m_sTransitions, "none");
    EXPECT_EQ(p.m_sBlendMode, "normal");
    EXPECT_EQ(p.m_nFilled, 1);
    EXPECT_EQ(p.m_nClosed, 1);
    EXPECT_EQ(p.m_nSymbol, 0);
    EXPECT_EQ(p.m_nHitArea, 0);
    EXPECT_EQ(p.m_sMaskDepth, "-1");
    EXPECT_EQ(p.m_bAnyUnmaskedNonButton, 1);
}

TEST(SelectionProperties, FillsMergeByColourAndByType)
{
    {
        Selection s;
        s.Rectangle("A", 0x0000FF, 0);
        s.Rectangle("B", 0x0000FF, 40);
        const CSelectionProperties p = s.Summary();
        EXPECT_EQ(p.m_sFill, "mixed colors");
        EXPECT_EQ(p.m_sName, "");
        EXPECT_EQ(p.m_nCount, 2);
    }
    {
        Selection s;
        s.Rectangle("A");
        s.Rectangle("B")->SetGradient(new CGradient);
        EXPECT_EQ(s.Summary().m_sFill, "mixed type");
    }
    {
        Selection s;
        s.Rectangle("A")->SetGradient(new CGradient);
        s.Rectangle("B")->SetGradient(new CGradient);
        EXPECT_EQ(s.Summary().m_sFill, "gradient");
    }
}

TEST(SelectionProperties, BorderThicknessChoices)
{
    const struct {
        int width;
        float scale;
        int choice;
    } cases[] = {{1, 0.3f, 1}, {1, 0.5f, 2}, {1, 1.0f, 3}, {8, 1.0f, 10}, {9, 1.0f, 11}, {0, 1.0f, 0}};
    for (const auto& c : cases) {
        Selection s;
        NSidedByFrame* r = s.Rectangle("A");
        r->SetOutlineThickness(c.width);
        r->SetSu(c.scale);
        EXPECT_EQ(s.Summary().m_nThickness, c.choice) << c.width << " x " << c.scale;
    }
}

TEST(SelectionProperties, AGroupSelectedWholeCountsOnce)
{
    Selection s;
    auto* definition = new CShapeGroupParent("G1");
    definition->m_Visible = 1;
    s.movie.AddShapeParent(definition);
    auto group = std::make_unique<CShapeGroup>(definition);
    NSidedByFrame* a = s.Rectangle("A", 0x0000FF);
    NSidedByFrame* b = s.Rectangle("B", 0x00FF00);
    for (auto& r : s.records)
        group->AddChild(r.release());
    s.records.clear();
    s.records.push_back(std::move(group));
    auto* g = static_cast<CShapeGroup*>(s.records.back().get());

    g->Select();
    CSelectionProperties whole = s.Summary();
    EXPECT_EQ(whole.m_nCount, 1);
    EXPECT_EQ(whole.m_bAllGroups, 1);
    EXPECT_EQ(whole.m_bAllDrawnShapes, 0);
    EXPECT_EQ(whole.m_sName, "G1");

    // Not selected itself, its selected children merge one by one.
    g->m_Selected = 0;
    a->Select();
    b->Select();
    CSelectionProperties children = s.Summary();
    EXPECT_EQ(children.m_nCount, 2);
    EXPECT_EQ(children.m_sFill, "mixed colors");
    EXPECT_EQ(children.m_bAllGroups, 0);
}

}  // namespace
