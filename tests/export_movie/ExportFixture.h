// A new document with no database and no component file, as the export
// tests start from, and helpers to build clips in it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "document/ZevDoc.h"
#include "export/swf/SwfMovieWriter.h"
#include "format/swf/ExportSwf.h"
#include "model/effect/Effect.h"
#include "model/effect/HeldEffect.h"
#include "model/MainFrameState.h"
#include "model/font/GlyphBuilder.h"
#include "model/font/ShapeFont.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/Messages.h"

// A blur whose radius grows over its schedule: 4 px at the start, 20 at the end.
class GrowingBlur : public CEffect {
public:
    bool HasVaryingSchedule() const override { return true; }
    bool WritesSwfFilter() const override { return true; }
    void WriteSwfFilter(CExportSwf& writer, float time) const override
    {
        const auto radius = static_cast<uint32_t>((4.0f + 16.0f * time) * 65536.0f);
        writer.WriteUI8(1);
        writer.WriteUI32(radius);
        writer.WriteUI32(radius);
        writer.WriteUI8(1 << 3);
    }
};

class ExportFixture : public ::testing::Test {
protected:
    ExportFixture() : m_Previous(SetDocumentHost(&m_Doc))
    {
        m_Doc.m_Defaults.m_ObjectLibrary = 0;
        m_Doc.m_ComponentsLoaded = 1;
        EXPECT_EQ(m_Doc.OnNewDocument(), 1) << m_Messages.LastText();
        m_Doc.m_CompressSwf = 0;
    }
    ~ExportFixture() override { SetDocumentHost(m_Previous); }
    CZevMovie& Main() { return *m_Doc.GetMovie(); }

    // A visible text of the main movie in DejaVu Sans, its glyphs built.
    CShapeText* OutlinedText(const std::string& line, int weight, int size)
    {
        auto* font = new CShapeFont("DejaVu Sans", weight, 0, 0, 0);
        Main().AddShapeFont(font);
        platform::LOGFONT described = DescribeForOutlines(*font);
        EXPECT_EQ(BuildGlyphs(described, *font, line, 0), 1);
        auto* text = new CShapeText(line, line, font, size, 0);
        text->m_Visible = 1;
        Main().AddShapeParent(text);
        return text;
    }

    // A movie clip in `owner` whose timeline has key frames with these
    // in-between counts.
    CShapeSprite* AddClip(CZevMovie& owner, const char* name, std::initializer_list<int> tweens)
    {
        auto* clip = new CShapeSprite(name);
        clip->InitMovie(m_Doc);
        for (int t : tweens) {
            CVKeyFrame* frame = CVKeyFrame::CreateEmpty();
            frame->SetTweensRaw(t);
            clip->GetMovie()->AddKeyFrame(frame);
        }
        owner.AddShapeParent(clip);
        return clip;
    }

    // A record of `definition` at (x, y) in key frame k of the main movie.
    template <class Record>
    Record* Place(CShapeParent* definition, int k, float x, float y)
    {
        auto* record = new Record;
        record->SetShape(definition);
        record->m_X = x;
        record->m_Y = y;
        m_Doc.GetKeyFrame(k)->AddShape(record);
        return record;
    }

    // A visible closed shape definition of `movie`.
    NSidedShape* Definition(CZevMovie& movie, const char* name)
    {
        auto* definition = new NSidedShape(name, 1);
        definition->m_Visible = 1;
        movie.AddShapeParent(definition);
        return definition;
    }
    // A regular polygon of `corners` corners around (cx, cy) in key frame k
    // of `movie`.
    // Makes the drawn record of key frame 0 a symbol as the editor does, its
    // effects going with it; the record is deleted.
    bool MakeSymbol(NSidedByFrame* r)
    {
        CVKeyFrame* first = m_Doc.GetKeyFrame(0);
        int ask = 0, answer = 6;
        ShapeByFrame* instance = r->BuildSymbolInstance(ask, answer);
        if (!instance || !first->InsertShapeAt(instance, first->IndexOfShape(r)))
            return false;
        Main().MoveShapeLevel(r->GetShape(), instance->GetShape());
        first->RemoveShape(r);
        delete r;
        return true;
    }
    NSidedByFrame* Polygon(CZevMovie& movie, NSidedShape* definition, int k, float cx, float cy, int corners = 4,
                           float radius = 40.0f, uint32_t colour = 0x3366CC)
    {
        auto* record = new NSidedByFrame(definition, colour, 0, 0, 1);
        for (int i = 0; i < corners; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(corners);
            record->AddLineVertex(cx + radius * std::cos(a), cy + radius * std::sin(a), 0);
        }
        movie.GetKeyFrame(k)->AddShape(record);
        return record;
    }

    // A text field "notes" of 120 x 200 pixels with a scroll bar, in key
    // frame 1 of the main movie.
    CTextField* AddScrollingField()
    {
        auto* field = new CTextField("notes");
        field->m_Visible = 1;
        field->m_ScrollBar = 1;
        Main().AddShapeParent(field);
        auto* record = new CTextFieldByFrame;
        record->SetShape(field);
        record->m_X = 320;
        record->m_Y = 160;
        record->SetBoxWidth(120);
        record->SetBoxHeight(200);
        m_Doc.GetKeyFrame(0)->AddShape(record);
        return field;
    }

    // The document's file preloader with an 81 x 12 pixel bar, 10 pixels
    // right of and 5 above its place under the stage's middle.
    void AddPreloaderWithBar()
    {
        auto* preloader = new CHeldEffect(*FindHeldKind("$fup$"));
        for (auto [tag, value] : {std::pair{"$pb$", "1"}, {"$bw$", "81"}, {"$bh$", "12"}, {"$bx$", "10"},
                                  {"$by$", "-5"}, {"$bt$", "0"}, {"$bc$", "255"}})
            preloader->Record().Assign(tag, value);
        m_Doc.SetPreloaderEffect(std::unique_ptr<CEffect>(preloader));
    }
    // The main timeline written as the body of a preloader movie of its own.
    bool WritePreloaderMovie(const std::filesystem::path& out)
    {
        CExportSwf& writer = m_Doc.GetSwfWriter();
        writer.SetDocument(&m_Doc.GetSwfDocument());
        if (!writer.Begin(6))
            return false;
        writer.WriteFrameSize(static_cast<int>(m_Doc.m_MovieWidth), static_cast<int>(m_Doc.m_MovieHeight));
        writer.WriteFrameRate(12);
        writer.WriteFrameCount(1);
        writer.WriteSetBackgroundColor(0xFFFFFF);
        CSwfMovieWriter body(m_Doc, writer);
        int next = 0;
        if (!body.WriteSwfBody(Main(), nullptr, next, 0, 1, 0, {}))
            return writer.Abort(1), false;
        writer.WriteEndTag();
        return writer.Finish(out.string()) == 1;
    }

    platform::ScopedMessageRecorder m_Messages;
    CScopedMainFrameState m_Frame;
    CZevDoc m_Doc;
    CDocumentHost* m_Previous;
};
