// The last steps of the insert dialogs on the frames a template or movie
// file loaded: colour swaps, moves, stretching into more key frames, speed,
// and the template text replacing the sample text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/font/ShapeFont.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "platform/Messages.h"

namespace {

const bool kFontsPinned = setenv("FONTCONFIG_FILE", PELLWICK_TEST_DATA "/fonts/fonts.conf", 1) == 0;

struct InsertedFrames : ::testing::Test {
    InsertedFrames()
    {
        m_Host.m_CurrentMovie = &m_Movie;
        m_Host.m_RootMovie = &m_Movie;
    }
    ~InsertedFrames() override { m_Movie.DeleteContents(); }

    // An output key frame with `tweens` in-between frames.
    CVKeyFrame* Frame(int tweens)
    {
        CVKeyFrame* frame = CVKeyFrame::CreateEmpty();
        frame->SetTweensRaw(tweens);
        m_Movie.m_OutputFrames.Add(frame);
        return frame;
    }
    // A placed SWF record of `definition` at (x, y) in the frame.
    CSwfByFrame* Place(CVKeyFrame* frame, CShapeParent* definition, float x, float y = 0.0f)
    {
        auto* record = new CSwfByFrame;
        record->SetShape(definition);
        record->m_X = x;
        record->m_Y = y;
        frame->AddShape(record);
        return record;
    }
    CShapeSwf* Swf(const std::string& name)
    {
        auto* swf = new CShapeSwf(name, "a.swf", CRect{0, 0, 40, 40});
        m_Movie.AddShapeParent(swf);
        return swf;
    }
    std::vector<int> Tweens()
    {
        std::vector<int> out;
        for (int i = 0; i < m_Movie.m_OutputFrames.GetSize(); ++i)
            out.push_back(m_Movie.m_OutputFrames.GetAt(i)->GetTweens());
        return out;
    }

    CScopedMainFrameState m_Main;
    platform::ScopedMessageRecorder m_Messages;
    CScopedDocumentHost m_Host;
    CZevMovie m_Movie;
};

TEST_F(InsertedFrames, SpeedScalesEveryIntervalButTheLast)
{
    const struct {
        int speed;
        std::vector<int> tweens;
    } cases[] = {
        {0, {3, 21, 12, 5}},
        {1, {2, 14, 8, 5}},
        {2, {1, 7, 4, 5}},
        {3, {1, 3, 2, 5}},
        {4, {1, 2, 1, 5}},
    };
    for (const auto& c : cases) {
        m_Movie.DeleteOutputFrames();
        for (int t : {1, 7, 4, 5})
            Frame(t);
        EXPECT_EQ(m_Movie.AdjustInsertedFrames(1, 0, 0, c.speed, 100), 4);
        EXPECT_EQ(Tweens(), c.tweens) << "speed " << c.speed;
    }
}

TEST_F(InsertedFrames, OffsetsAndColourSwapsReachEveryRecord)
{
    CShapeSwf* swf = Swf("a");
    CSwfByFrame* red = Place(Frame(2), swf, 10, 20);
    red->SetBodyColor(0x0000FF);
    CSwfByFrame* blue = Place(Frame(2), swf, 30, 40);
    blue->SetBodyColor(0xFF0000);
    // Slot 0 turns red into green; slot 1 is not in use and ends the table.
    int(&slots)[12][5] = m_Host.m_TemplateSlots;
    slots[0][0] = 1, slots[0][1] = 0, slots[0][2] = 0, slots[0][3] = 0x00FF00, slots[0][4] = 0x0000FF;
    slots[2][0] = 1, slots[2][1] = 0, slots[2][2] = 0, slots[2][3] = 0x000000, slots[2][4] = 0xFF0000;
    m_Movie.AdjustInsertedFrames(1, 5, -5, 2, 100);
    EXPECT_EQ(red->GetBodyColor(), 0x00FF00u);
    EXPECT_EQ(blue->GetBodyColor(), 0xFF0000u);
    EXPECT_FLOAT_EQ(red->m_X, 15.0f);
    EXPECT_FLOAT_EQ(red->m_Y, 15.0f);
    EXPECT_FLOAT_EQ(blue->m_X, 35.0f);
    EXPECT_FLOAT_EQ(blue->m_Y, 35.0f);
}

TEST_F(InsertedFrames, StretchingAddsKeyFramesWithTheInBetweenStates)
{
    CShapeSwf* swf = Swf("a");
    Place(Frame(8), swf, 0);
    Place(Frame(4), swf, 90);
    // Split 3 of 8 in-between frames: 3 each, the new key frames at steps 3
    // and 6 of the nine steps.
    EXPECT_EQ(m_Movie.AdjustInsertedFrames(3, 0, 0, 2, 100), 4);
    EXPECT_EQ(Tweens(), (std::vector<int>{3, 3, 3, 4}));
    const float expected[] = {0.0f, 30.0f, 60.0f, 90.0f};
    for (int i = 0; i < 4; ++i) {
        const ShapeByFrame* record = m_Movie.m_OutputFrames.GetAt(i)->FindShapeByDefinition(swf);
        ASSERT_NE(record, nullptr) << i;
        EXPECT_NEAR(record->m_X, expected[i], 0.01) << i;
    }
    // A frame limit below the stretched count cuts key frames from the end.
    m_Movie.DeleteOutputFrames();
    Place(Frame(8), swf, 0);
    Place(Frame(4), swf, 90);
    EXPECT_EQ(m_Movie.AdjustInsertedFrames(3, 0, 0, 2, 2), 2);
}

// Templates: text definitions placed in the loaded frames, in the face the
// tests pin.
struct TextTemplate : InsertedFrames {
    TextTemplate()
    {
        m_Font = new CShapeFont("DejaVu Sans", 400, 0, 0, 0);
        m_Movie.AddShapeFont(m_Font);
    }
    CShapeText* Text(const std::string& sample)
    {
        auto* text = new CShapeText(sample, sample, m_Font, 20, 0);
        m_Movie.AddShapeParent(text);
        return text;
    }
    CTextByFrame* PlaceText(CVKeyFrame* frame, CShapeParent* definition, float x)
    {
        auto* record = new CTextByFrame;
        record->SetShape(definition);
        record->m_X = x;
        frame->AddShape(record);
        return record;
    }
    int Apply(const std::string& text, int xOffset = 0)
    {
        return m_Movie.ApplyTextTemplate(nullptr, text, "DejaVu Sans", 400, 0, 0, 20, 1, xOffset, 0, 2, 100, "");
    }
    CShapeFont* m_Font;
};

TEST_F(TextTemplate, AnEmptyTextChangesNothing)
{
    CShapeText* a = Text("A");
    PlaceText(Frame(3), a, 0);
    EXPECT_EQ(Apply(""), 0);
    EXPECT_EQ(a->GetText(), "A");
    EXPECT_EQ(m_Movie.m_OutputFrames.GetSize(), 1);
}

TEST_F(TextTemplate, LettersGoOneADefinitionAndTheRestLoseTheirRecords)
{
    ASSERT_TRUE(kFontsPinned);
    std::vector<CShapeText*> letters;
    for (const char* sample : {"A", "B", "C", "D", "E"})
        letters.push_back(Text(sample));
    // One key frame per letter appearing, then the whole row.
    for (int i = 0; i < 5; ++i)
        PlaceText(Frame(2), letters[static_cast<size_t>(i)], static_cast<float>(20 * i));
    CVKeyFrame* row = Frame(2);
    for (int i = 0; i < 5; ++i)
        PlaceText(row, letters[static_cast<size_t>(i)], static_cast<float>(20 * i));
    EXPECT_EQ(Apply("xyz"), 4);  // the frames of D and E are empty now
    EXPECT_EQ(letters[0]->GetText(), "x");
    EXPECT_EQ(letters[2]->GetText(), "z");
    EXPECT_EQ(letters[0]->GetFont(), m_Font);
    for (int i = 0; i < m_Movie.m_OutputFrames.GetSize(); ++i) {
        EXPECT_EQ(m_Movie.m_OutputFrames.GetAt(i)->FindShapeByDefinition(letters[3]), nullptr);
        EXPECT_EQ(m_Movie.m_OutputFrames.GetAt(i)->FindShapeByDefinition(letters[4]), nullptr);
    }
    // The letters now have outlines in the template's font.
    EXPECT_NE(m_Font->FindGlyph('y'), nullptr);
}

TEST_F(TextTemplate, SameSamplesTakeTheWholeTextAndTheRowIsCentred)
{
    ASSERT_TRUE(kFontsPinned);
    CShapeText* a = Text("Hello there");
    CShapeText* b = Text("Hello there");
    CVKeyFrame* frame = Frame(2);
    PlaceText(frame, a, 0);
    PlaceText(frame, b, 0);
    EXPECT_EQ(Apply("New words", 10), 1);
    EXPECT_EQ(a->GetText(), "New words");
    EXPECT_EQ(b->GetText(), "New words");
    float l = 0, t = 0, r = 0, bottom = 0;
    frame->FindShapeByDefinition(a)->GetBounds(l, t, r, bottom, CPoint{0, 0}, 1.0f);
    EXPECT_NEAR((l + r) / 2, 314.0f, 1.5f);
}

}  // namespace
