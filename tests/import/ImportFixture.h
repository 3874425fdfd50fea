// A new document to import into, and helpers to look at what came in.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/Messages.h"

class ImportFixture : public ::testing::Test {
protected:
    ImportFixture() : m_Previous(SetDocumentHost(&m_Doc))
    {
        m_Doc.m_Defaults.m_ObjectLibrary = 0;
        m_Doc.m_ComponentsLoaded = 1;
        EXPECT_EQ(m_Doc.OnNewDocument(), 1);
    }
    ~ImportFixture() override { SetDocumentHost(m_Previous); }

    CVKeyFrame& Frame() { return *m_Doc.GetCurrentKeyFrame(); }
    std::vector<NSidedByFrame*> Shapes()
    {
        std::vector<NSidedByFrame*> shapes;
        for (ShapeByFrame* r : Frame().CurrentShapes())
            if (auto* s = dynamic_cast<NSidedByFrame*>(r))
                shapes.push_back(s);
        return shapes;
    }
    // Takes the frame's shapes away, for the next case of a table.
    void ClearShapes()
    {
        for (NSidedByFrame* s : Shapes()) {
            Frame().RemoveShape(s);
            delete s;
        }
    }
    // "x,y" of every vertex, "c" before a curve vertex's point, "r" before a
    // restart.
    static std::string Outline(const NSidedByFrame& s)
    {
        std::string text;
        auto number = [](float v) {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
            return std::string(buffer);
        };
        for (int i = 0; i < s.GetVertexCount(); ++i) {
            const CVertexByFrame* v = s.GetVertexAt(i);
            if (!v)
                continue;
            if (!text.empty())
                text += " ";
            if (v->IsRestart())
                text += "r";
            if (v->IsCurve())
                text += "c";
            text += number(v->GetX()) + "," + number(v->GetY());
        }
        return text;
    }

    platform::ScopedMessageRecorder m_Messages;
    CZevDoc m_Doc;
    CDocumentHost* m_Previous;
};
