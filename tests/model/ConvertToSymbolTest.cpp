// A drawn shape made into a non-text symbol: the instance at the outline's
// corner, the outline at (0, 0) in its holder, and the other key frames
// converted after one question.
#include <gtest/gtest.h>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/effect/Effect.h"
#include "model/holder/GlyphHolder.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "platform/Messages.h"

namespace {

// Builds a small movie of key frames that hold one box shape, turns a record of it into a symbol
// instance with BuildSymbolInstance, and checks the instance, the symbol behind it and the records
// in the other key frames. The scene makes its movie the host's current one and sends the model's
// questions to platform::AskYesNo, where a ScopedMessageRecorder replies. Frame has to run first:
// until then `definition` and `first` are null. Each test owns the returned instance and detaches
// its shape before the instance is destroyed.
struct ConvertScene {
    ConvertScene()
    {
        host.m_CurrentMovie = &movie;
        // The model's questions are asked as the window asks them.
        main.m_AskUser = platform::AskYesNo;
    }
    // Runs while `host` and `main` still exist, because members are destroyed only after this body
    // returns.
    ~ConvertScene() { movie.DeleteContents(); }
    // A key frame holding `copies` records of the shape (the first one made
    // defines it), each a 20 x 10 box at (x, y).
    NSidedByFrame* Frame(int copies, float x = 40, float y = 30)
    {
        // Key frames are numbered by the order of the calls: the first call makes key frame 0, the
        // next makes 1.
        CVKeyFrame* frame = movie.AppendNewKeyFrame();
        NSidedByFrame* last = nullptr;
        for (int c = 0; c < copies; ++c) {
            NSidedByFrame* r = nullptr;
            // `x` and `y` count only here, for the very first record. Later records are clones of
            // `first`, so they repeat its corner whatever is passed.
            if (!definition) {
                definition = new NSidedShape("Box", 1);
                definition->m_Visible = 1;
                movie.AddShapeParent(definition);
                r = new NSidedByFrame(definition, 0x102030, 2, 0x405060, 1);
                // Corners run from the top left along the top edge, so vertex 0 is (40, 30) and
                // vertex 2 is (60, 40) by default. The tests rely on these indices.
                r->AddLineVertex(x, y, 0);
                r->AddLineVertex(x + 20, y, 0);
                r->AddLineVertex(x + 20, y + 10, 0);
                r->AddLineVertex(x, y + 10, 0);
                first = r;
            } else {
                r = static_cast<NSidedByFrame*>(first->Clone());
            }
            frame->Shapes().Add(r);
            last = r;
        }
        // Null when `copies` is 0, though the key frame has still been added.
        return last;
    }
    CScopedDocumentHost host;
    CScopedMainFrameState main;
    CZevMovie movie;
    NSidedShape* definition = nullptr;
    NSidedByFrame* first = nullptr;
};

TEST(ConvertToSymbol, TheInstanceSitsAtTheOutlinesCornerAndTheOutlineAtZero)
{
    ConvertScene s;
    NSidedByFrame* shape = s.Frame(1);
    shape->m_BodyTransparency = 40;
    platform::ScopedMessageRecorder messages;
    // `ask` is 1 while the question may still be put, and `answer` is 0 until there is a reply.
    // Both go in by reference and carry the outcome to the next shape.
    int ask = 1, answer = 0;
    std::unique_ptr<CNonTextByFrame> instance(static_cast<CNonTextByFrame*>(shape->BuildSymbolInstance(ask, answer)));
    ASSERT_NE(instance, nullptr);
    EXPECT_TRUE(messages.shown.empty());  // no other key frame: no question
    EXPECT_EQ(ask, 1);
    EXPECT_FLOAT_EQ(instance->m_X, 40.0f);
    EXPECT_FLOAT_EQ(instance->m_Y, 30.0f);
    EXPECT_EQ(instance->m_BodyColor, 0x102030u);
    EXPECT_EQ(instance->m_BodyTransparency, 40);
    EXPECT_EQ(instance->m_BorderThickness, 1);
    auto* symbol = dynamic_cast<CShapeNonText*>(instance->GetShape());
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->Name(), "Box");
    ASSERT_NE(symbol->GetGlyphHolder(), nullptr);
    auto* outline = dynamic_cast<CNonTextGlyph*>(symbol->GetGlyphHolder()->GetCurrentShape());
    ASSERT_NE(outline, nullptr);
    // The corner (40, 30) is taken off every point checked here: vertex 0 goes from x 40 to 0,
    // vertex 2 from y 40 to 10.
    EXPECT_FLOAT_EQ(outline->GetVertexAt(0)->GetX(), 0.0f);
    EXPECT_FLOAT_EQ(outline->GetVertexAt(2)->GetY(), 10.0f);
    // The outline's vertex definitions are its own; the shape keeps its.
    EXPECT_NE(outline->GetVertexAt(0)->GetParent(), shape->GetVertexAt(0)->GetParent());
    EXPECT_EQ(outline->GetShape()->GetVertexParentAt(0), outline->GetVertexAt(0)->GetParent());
    EXPECT_FLOAT_EQ(shape->GetVertexAt(0)->GetX(), 40.0f);
    instance->SetShape(nullptr);
}

TEST(ConvertToSymbol, OtherKeyFramesFollowTheOneAnswer)
{
    for (int reply : {platform::IDYES, platform::IDNO}) {
        ConvertScene s;
        NSidedByFrame* shape = s.Frame(1);
        for (int k = 0; k < 3; ++k)
            s.Frame(2);
        // The record being converted sits in key frame 0, so key frames 1 to 3 are the others the
        // question is about.
        s.main.m_CurrentFrame = 0;
        platform::ScopedMessageRecorder messages;
        messages.Answer(reply);
        int ask = 1, answer = 0;
        std::unique_ptr<CNonTextByFrame> instance(static_cast<CNonTextByFrame*>(shape->BuildSymbolInstance(ask, answer)));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_NE(messages.LastText().find("all occurrences of this shape a symbol"), std::string::npos);
        EXPECT_EQ(ask, 0);
        EXPECT_EQ(answer, reply);
        int symbols = 0, shapes = 0;
        for (int k = 1; k < 4; ++k) {
            CVKeyFrame* frame = s.movie.GetKeyFrame(k);
            ASSERT_EQ(frame->GetShapeCount(), 2);
            for (int i = 0; i < 2; ++i) {
                ShapeByFrame* r = frame->GetShapeAt(i);
                // Records are told apart by the definition they point at. One that points at
                // neither is counted nowhere, so the totals below would miss it.
                if (r->GetShape() == instance->GetShape()) {
                    ++symbols;
                    EXPECT_FLOAT_EQ(r->m_X, 40.0f);
                } else if (r->GetShape() == s.definition) {
                    ++shapes;
                }
            }
        }
        // Three key frames of two records make 6: after Yes all of them use the new symbol, after
        // No all keep the box.
        EXPECT_EQ(symbols, reply == platform::IDYES ? 6 : 0);
        EXPECT_EQ(shapes, reply == platform::IDYES ? 0 : 6);

        // A later shape of the same command takes the stored answer.
        int again = answer;
        // `ask` is 0 by now, so the reply in `again` decides and the recorder still shows one
        // message. `s.first` is the same record as `shape`, which the first conversion left in
        // place.
        std::unique_ptr<CNonTextByFrame> second(static_cast<CNonTextByFrame*>(s.first->BuildSymbolInstance(ask, again)));
        EXPECT_EQ(messages.shown.size(), 1u);
        instance->SetShape(nullptr);
        second->SetShape(nullptr);
    }
}

// An effect that copies itself.
struct CopiedEffect : CEffect {
    explicit CopiedEffect(int v) : value(v) {}
    CEffect* Clone() const override { return new CopiedEffect(value); }
    int value;
};

TEST(ConvertToSymbol, TheSymbolTakesCopiesOfTheShapesEffects)
{
    ConvertScene s;
    NSidedByFrame* shape = s.Frame(1);
    s.definition->AddTransition(new CopiedEffect(1));
    s.definition->AddFilterEffectV8(new CopiedEffect(2));
    s.definition->AddFilterEffectV8(new CEffect);  // a kind that cannot copy itself
    int ask = 1, answer = 0;
    std::unique_ptr<CNonTextByFrame> instance(static_cast<CNonTextByFrame*>(shape->BuildSymbolInstance(ask, answer)));
    ASSERT_NE(instance, nullptr);
    CShapeParent* symbol = instance->GetShape();
    ASSERT_EQ(symbol->GetTransitionCount(), 1);
    // Two filters went in and one comes out: the plain CEffect is left out of the symbol, with no
    // empty entry in its place.
    ASSERT_EQ(symbol->GetFilterEffectV8Count(), 1);
    EXPECT_EQ(symbol->GetSpinRotateEffectCount(), 0);
    auto* filter = symbol->GetFilterEffectV8At<CopiedEffect>(0);
    EXPECT_EQ(filter->value, 2);
    EXPECT_NE(static_cast<CEffect*>(filter), s.definition->GetFilterEffectV8At(0));
    EXPECT_EQ(s.definition->GetFilterEffectV8Count(), 2);
    instance->SetShape(nullptr);
}

}  // namespace
