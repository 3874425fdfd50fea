// Commands a key frame applies to each selected record: colours, borders,
// fills, shadows, definition flags, and the one question before a shared
// symbol drawing changes for every instance.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/bitmap/ShapeBitmap.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/effect/Effect.h"
#include "model/gradient/Gradient.h"
#include "model/holder/GlyphHolder.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/DialogValues.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/Messages.h"

namespace {

// CountShown looks for these at the start of a message, so text that follows them does not matter.
const char kChangeAll[] = "This will change all instances of this symbol.";
const char kNoFillNoBorder[] = "No fill with no border is not allowed.";

// A symbol drawing that counts how often a command reaches it.
class CCountingDrawing : public CNonTextGlyph {
public:
    using CNonTextGlyph::CNonTextGlyph;
    // Counts the call and then passes it on, so tests can compare both the number of changes and
    // the resulting colour.
    void SetOutlineColor(uint32_t color) override
    {
        ++m_ColorChanges;
        CNonTextGlyph::SetOutlineColor(color);
    }
    int m_ColorChanges = 0;
};

// One key frame of the current movie: three instances of one non-text
// symbol and a rectangle, all selected.
struct SymbolScene {
    SymbolScene()
    {
        host.m_CurrentMovie = &movie;
        // The model's questions are asked as the window asks them.
        main.m_AskUser = platform::AskYesNo;
        // The movie is given the frame; the member keeps a borrowed pointer for the tests.
        frame = CVKeyFrame::CreateEmpty();
        movie.AddKeyFrame(frame);

        auto* drawingDefinition = new CNonTextGlyphParent("S1", 1);
        drawingDefinition->m_Visible = 1;
        movie.AddSymbolGlyphParent(drawingDefinition);
        drawing = new CCountingDrawing(drawingDefinition, 0x0000FF, 1, 0, 1);
        drawing->AddLineVertex(0, 0, 1);
        drawing->AddLineVertex(10, 0, 0);
        drawing->AddLineVertex(10, 10, 0);
        holder = new CGlyphHolder;
        holder->SetCurrentShape(drawing);
        movie.AddGlyphHolder(holder);

        // Each instance has a definition of its own; all show the one
        // drawing of the holder.
        for (int i = 0; i < 3; ++i) {
            auto* definition = new CShapeNonText("Symbol " + std::to_string(i + 1), holder);
            definition->m_Visible = 1;
            movie.AddShapeParent(definition);
            // Keeps the first definition, which belongs to instances[0].
            if (!symbol)
                symbol = definition;
            auto* instance = new CNonTextByFrame;
            instance->SetShape(definition);
            instance->Select();
            frame->AddShape(instance);
            instances.push_back(instance);
        }
        rectangle = Rectangle("R1");
        rectangle->Select();
    }
    // Empties the movie while the host, the main frame state and the message recorder still exist.
    ~SymbolScene() { movie.DeleteContents(); }

    // Makes a 20 by 10 filled rectangle with a definition of its own in the movie. A null `into`
    // means the scene's frame; with `add` false the record joins no frame and the caller must
    // place it, for example as a group's child.
    NSidedByFrame* Rectangle(const std::string& name, CVKeyFrame* into = nullptr, bool add = true)
    {
        auto* definition = new NSidedShape(name, 1);
        definition->m_Visible = 1;
        movie.AddShapeParent(definition);
        auto* r = new NSidedByFrame(definition, 0xFF0000, 1, 0, 1);
        r->AddLineVertex(0, 0, 1);
        r->AddLineVertex(20, 0, 0);
        r->AddLineVertex(20, 10, 0);
        r->AddLineVertex(0, 10, 0);
        if (add)
            (into ? into : frame)->AddShape(r);
        return r;
    }

    // The host, state and recorder are declared before the movie, so they are destroyed after it.
    CScopedDocumentHost host;
    CScopedMainFrameState main;
    platform::ScopedMessageRecorder messages;
    CZevMovie movie;
    CVKeyFrame* frame = nullptr;
    CCountingDrawing* drawing = nullptr;
    CGlyphHolder* holder = nullptr;
    CShapeNonText* symbol = nullptr;
    std::vector<CNonTextByFrame*> instances;
    NSidedByFrame* rectangle = nullptr;
};

int CountShown(const platform::RecordingMessageSink& sink, const std::string& start)
{
    int n = 0;
    for (const auto& m : sink.shown)
        n += m.text.rfind(start, 0) == 0 ? 1 : 0;
    // Searching from the end but only at position 0 makes this a test of the prefix.
    return n;
}

// One way of answering the question: what the user has set and replies, then how many questions
// and drawing changes must follow.
struct QuestionCase {
    const char* name;
    int ask;     // the preference
    int answer;  // IDYES or IDNO
    int shown;
    int drawingChanges;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes.
void PrintTo(const QuestionCase& c, std::ostream* out) { *out << c.name; }

class InstanceQuestion : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(InstanceQuestion, SharedDrawingChangesOncePerCommand)
{
    const QuestionCase& c = GetParam();
    SymbolScene s;
    s.main.m_AskChangeAllInstances = c.ask;
    s.main.m_BorderColor = 0x00AA00;
    s.main.m_BorderTransparency = 40;
    s.messages.Answer(c.answer);
    s.frame->ApplyBorderColor();

    // Three selected instances share the drawing, yet the question appears once at most and the
    // drawing changes once at most.
    EXPECT_EQ(CountShown(s.messages, kChangeAll), c.shown);
    EXPECT_EQ(s.drawing->m_ColorChanges, c.drawingChanges);
    // The drawing starts with outline colour 0, which must remain after a No.
    EXPECT_EQ(s.drawing->GetOutlineColor(), c.drawingChanges ? 0x00AA00u : 0u);
    // The rectangle changes whatever the answer.
    EXPECT_EQ(s.rectangle->GetOutlineColor(), 0x00AA00u);
    // The transparency travels with the colour in the same command.
    EXPECT_EQ(s.rectangle->m_BorderTransparency, 40);
    // The instances keep their own values: the drawing is what they share.
    for (const CNonTextByFrame* instance : s.instances)
        EXPECT_EQ(instance->m_BorderColor, 0u);

    // The next command may change the drawing again.
    s.main.m_ChangeAllAsked = 0;
    // Resets the remembered answer together with the asked mark, as at the start of a new command.
    // The No case then ends at 0 + 1 changes and the other two at 1 + 1.
    s.main.m_ChangeAllAnswer = 1;
    s.messages.Answer(platform::IDYES);
    s.frame->ApplyBorderColor();
    EXPECT_EQ(s.drawing->m_ColorChanges, c.drawingChanges + 1);
}

// With the preference off the queued No is never used: nothing is asked and the drawing changes.
INSTANTIATE_TEST_SUITE_P(Answers, InstanceQuestion,
    ::testing::Values(QuestionCase{"Yes", 1, platform::IDYES, 1, 1}, QuestionCase{"No", 1, platform::IDNO, 1, 0},
        QuestionCase{"PreferenceOff", 0, platform::IDNO, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InstanceQuestion, NotAskedWhileTheSymbolIsEdited)
{
    SymbolScene s;
    // While the symbol itself is being edited its drawing is the thing to change, so the change
    // goes through without a question.
    s.main.m_EditedSymbol = s.symbol;
    s.frame->ApplyBorderColor();
    EXPECT_EQ(CountShown(s.messages, kChangeAll), 0);
    EXPECT_EQ(s.drawing->m_ColorChanges, 1);
}

TEST(SelectionCommands, InvertBodyColorKeepsThreeLowBytesInverted)
{
    SymbolScene s;
    s.rectangle->SetBodyColor(0x07FF8000);  // bytes from the lowest: 0, 128, 255, 7
    s.rectangle->InvertBodyColor();
    // The top byte 7 is dropped, not inverted.
    EXPECT_EQ(s.rectangle->GetBodyColor(), 0x00007FFFu);  // 255, 127, 0, 0
}

TEST(SelectionCommands, BorderAndFillMayNotBothGo)
{
    SymbolScene s;
    // Without a fill the border is all that shows, so a thickness of 0 must be refused and the old
    // 1 kept.
    s.rectangle->SetUnfilled();
    s.main.m_BorderThickness = 0;
    s.frame->ApplyBorderThickness();
    EXPECT_EQ(CountShown(s.messages, kNoFillNoBorder), 1);
    EXPECT_EQ(s.rectangle->GetOutlineThickness(), 1);
    // The chosen thickness is still 0, so the style command is refused for the same reason and the
    // message count reaches 2.
    s.frame->ApplyBorderStyle();
    EXPECT_EQ(CountShown(s.messages, kNoFillNoBorder), 2);

    // With a thickness of 4 the same two commands go through. The style is held as a float and
    // arrives as the integer 3.
    s.main.m_BorderThickness = 4;
    s.main.m_BorderScale = 2.5f;
    s.main.m_BorderStyle = 3.0f;
    s.frame->ApplyBorderThickness();
    s.frame->ApplyBorderStyle();
    EXPECT_EQ(s.rectangle->GetOutlineThickness(), 4);
    EXPECT_FLOAT_EQ(s.rectangle->GetSu(), 2.5f);
    EXPECT_EQ(s.rectangle->GetBos(), 3);

    // Turning the fill off needs a border; a filled shape without one keeps
    // its fill.
    auto* bare = s.Rectangle("R2");
    bare->Select();
    bare->SetOutlineThickness(0);
    EXPECT_EQ(bare->FillOff(), 0);
    EXPECT_TRUE(bare->HasFill());
    // The count runs on from the two refusals above.
    EXPECT_EQ(CountShown(s.messages, kNoFillNoBorder), 3);
    EXPECT_EQ(s.rectangle->FillOn(), 1);
    EXPECT_EQ(s.rectangle->FillOff(), 1);
    EXPECT_FALSE(s.rectangle->HasFill());
}

TEST(SelectionCommands, PercentTransparencyRounds)
{
    EXPECT_EQ(ShapeByFrame::PercentToTransparency(0), 0);
    // 50 percent of 255 is 127.5, which rounds up to 128; cutting it off would give 127.
    EXPECT_EQ(ShapeByFrame::PercentToTransparency(50), 128);
    EXPECT_EQ(ShapeByFrame::PercentToTransparency(100), 255);
}

TEST(SelectionCommands, ShadowDialogTakesTheDirectionAndRevertsToTheStart)
{
    SymbolScene s;
    // The shadow belongs to the definition, so its values are read there and not from the record.
    CShapeParent& d = *s.rectangle->GetShape();
    d.SetShadow(true);
    d.SetShadowOffsetX(7);
    d.SetShadowOffsetY(8);
    d.SetShadowColor(0x111111);
    d.SetShadowTransparency(20);

    CShadowDialogValues dialog;
    dialog.m_DistanceX = 5;
    dialog.m_DistanceY = 3;
    dialog.m_Color = 0x222222;
    dialog.m_TransparencyPercent = 50;
    // The distances are entered without sign, and the direction sets the signs: 0 to 3 go round
    // the four quadrants, and 4 removes the offset.
    const int expected[][2] = {{5, 3}, {-5, 3}, {-5, -3}, {5, -3}, {0, 0}};
    for (int direction = 0; direction < 5; ++direction) {
        dialog.m_Direction = direction;
        // False only for the first apply, which is when the starting values are kept. Later
        // applies must not replace them, or the revert would end at a previewed shadow.
        dialog.m_AppliedOnce = direction > 0;
        ASSERT_EQ(s.rectangle->ApplyShadowDialog(dialog), 1);
        EXPECT_EQ(d.GetShadowOffsetX(), expected[direction][0]) << direction;
        EXPECT_EQ(d.GetShadowOffsetY(), expected[direction][1]) << direction;
    }
    EXPECT_EQ(d.GetShadowTransparency(), 128);
    EXPECT_EQ(d.GetShadowColor(), 0x222222u);

    // Goes back past all five applies to the values set before the dialog.
    s.rectangle->RevertShadowDialog();
    EXPECT_TRUE(d.HasShadow());
    EXPECT_EQ(d.GetShadowOffsetX(), 7);
    EXPECT_EQ(d.GetShadowOffsetY(), 8);
    EXPECT_EQ(d.GetShadowColor(), 0x111111u);
    EXPECT_EQ(d.GetShadowTransparency(), 20);
}

TEST(SelectionCommands, FillDialogRevertAfterTwoAppliesRestoresTheStart)
{
    SymbolScene s;
    NSidedByFrame& r = *s.rectangle;
    r.SetBodyColor(0x123456);
    r.SetBodyTransparency(10);
    auto gradient = std::make_unique<CGradient>();
    // These values differ from those the dialog applies later, so a restored gradient can be told
    // from a new one.
    gradient->m_Linear = 0;
    gradient->m_ScaleX = 2.0f;
    gradient->AddBand(std::make_unique<CGradientBand>());
    gradient->AddBand(std::make_unique<CGradientBand>());
    // The record takes over the gradient, hence the release.
    r.SetGradient(gradient.release());

    CFillDialogValues dialog;
    dialog.m_Color = 0x00FF00;
    dialog.m_TransparencyPercent = 50;
    int text = 0;
    // A plain colour replaces the gradient, which must be kept aside for the revert.
    ASSERT_EQ(r.ApplyFillDialog(dialog, text), 1);
    EXPECT_EQ(r.GetBodyColor(), 0x00FF00u);
    EXPECT_EQ(r.GetBodyTransparency(), 128);
    EXPECT_EQ(r.GetGradient(), nullptr);

    // Marks the second apply, so the plain green now showing is not saved as the start.
    dialog.m_AppliedOnce = 1;
    dialog.m_FillMode = 1;
    // Each marker becomes one band, so three markers give a gradient of three.
    dialog.m_Markers = {{0.0f, 0xFF, 0}, {0.5f, 0xFF00, 0}, {1.0f, 0xFF0000, 255}};
    dialog.m_GradientMatrix = {1.5f, 1.5f, 0.0f, 0.0f, 0.25f, 0.75f};
    ASSERT_EQ(r.ApplyFillDialog(dialog, text), 1);
    ASSERT_NE(r.GetGradient(), nullptr);
    EXPECT_EQ(r.GetGradient()->GetBandCount(), 3);
    EXPECT_EQ(r.GetGradient()->m_Linear, 1);
    // The last matrix value, 0.75, is the vertical centre.
    EXPECT_FLOAT_EQ(r.GetGradient()->m_CenterY, 0.75f);
    // No text was changed, so the flag stays 0.
    EXPECT_EQ(text, 0);

    ASSERT_EQ(r.RevertFillDialog(), 1);
    EXPECT_EQ(r.GetBodyColor(), 0x123456u);
    EXPECT_EQ(r.GetBodyTransparency(), 10);
    ASSERT_NE(r.GetGradient(), nullptr);
    EXPECT_EQ(r.GetGradient()->GetBandCount(), 2);
    EXPECT_EQ(r.GetGradient()->m_Linear, 0);
    EXPECT_FLOAT_EQ(r.GetGradient()->m_ScaleX, 2.0f);
    // The saved gradient has gone back into use, so the slot that kept it must be empty.
    EXPECT_EQ(r.m_SavedGradient, nullptr);
}

// The dialog's way back holds the picture it started with: a purge while
// the dialog shows another fill keeps it, and the revert finds it.
TEST(SelectionCommands, FillDialogRevertKeepsThePictureItStartedWith)
{
    SymbolScene s;
    CShapeParent& d = *s.rectangle->GetShape();
    auto* picture = new CDavBitmap("pic.png");
    s.movie.AddShapeBitmap(picture);
    d.SetFillBitmap(picture);
    CFillDialogValues dialog;
    dialog.m_Color = 0x00FF00;
    int text = 0;
    ASSERT_EQ(s.rectangle->ApplyFillDialog(dialog, text), 1);
    // The plain colour takes the picture off the definition, so from here only the dialog's saved
    // state refers to it.
    EXPECT_EQ(d.GetFillBitmap(), nullptr);
    s.movie.PurgeUnusedDefinitions();
    // A purge that looked at current fills alone would drop the picture and leave the revert with
    // a dangling pointer.
    ASSERT_GE(s.movie.FindShapeBitmap(picture), 0);
    ASSERT_EQ(s.rectangle->RevertFillDialog(), 1);
    EXPECT_EQ(d.GetFillBitmap(), picture);
    // One use, the definition's: the hold for the dialog has been given up, not added to it.
    EXPECT_EQ(picture->GetUseCount(), 1);
}

TEST(SelectionCommands, BorderDialogRevertsTheSymbolDrawing)
{
    SymbolScene s;
    s.drawing->SetOutlineColor(0x010203);
    s.drawing->m_BorderTransparency = 9;
    CBorderDialogValues dialog;
    dialog.m_Color = 0x0A0B0C;
    dialog.m_TransparencyPercent = 100;
    // The dialog is applied to an instance, but the values land on the shared drawing.
    ASSERT_EQ(s.instances[0]->ApplyBorderDialog(dialog), 1);
    EXPECT_EQ(s.drawing->GetOutlineColor(), 0x0A0B0Cu);
    EXPECT_EQ(s.drawing->m_BorderTransparency, 255);
    // Without this mark the second apply could save the first preview as the start, and the revert
    // would give 0x0A0B0C.
    dialog.m_AppliedOnce = 1;
    dialog.m_Color = 0x0D0E0F;
    s.instances[0]->ApplyBorderDialog(dialog);
    s.instances[0]->RevertBorderDialog();
    EXPECT_EQ(s.drawing->GetOutlineColor(), 0x010203u);
    EXPECT_EQ(s.drawing->m_BorderTransparency, 9);
}

// An instance answers the border its drawing is drawn with, not the unused
// border fields of its own record.
TEST(SelectionCommands, ASymbolAnswersItsDrawingsBorder)
{
    SymbolScene s;
    s.drawing->SetOutlineThickness(4);
    s.drawing->SetBos(2);
    s.drawing->m_BorderTransparency = 77;
    CNonTextByFrame& instance = *s.instances[1];
    // Different from the drawing's values, so reading the wrong source would show.
    instance.m_BorderThickness = 9;
    instance.m_BorderTransparency = 5;
    EXPECT_EQ(instance.GetOutlineThickness(), 4);
    EXPECT_EQ(instance.GetBos(), 2);
    EXPECT_EQ(instance.GetOutlineTransparency(), 77);
    s.drawing->SetSu(1.5f);
    // The scaled width is thickness times scale: 4 * 1.5 = 6.
    EXPECT_FLOAT_EQ(instance.GetOutlineScaledBorderWidth(), 6.0f);
    // Without a drawing there is no border.
    CNonTextByFrame bare;
    // Even with 9 in its own field, the instance must answer 0 when it has no drawing.
    bare.m_BorderThickness = 9;
    EXPECT_EQ(bare.GetOutlineThickness(), 0);
    EXPECT_EQ(bare.GetOutlineTransparency(), 0);
    EXPECT_EQ(bare.GetOutlineScaledBorderWidth(), 0.0f);
}

TEST(SelectionCommands, SwatchesTakeEachColourOnceAndTwelveAtMost)
{
    SymbolScene s;
    auto& swatches = s.host.m_TemplateSlots;
    s.rectangle->SetBodyColor(0x445566);
    s.rectangle->SetBodyTransparency(3);
    // Returns 1 when a slot was filled and 0 when the pair of colour and transparency is already
    // there.
    EXPECT_EQ(s.rectangle->AddBodyColorToSwatches(), 1);
    EXPECT_EQ(s.rectangle->AddBodyColorToSwatches(), 0);
    // In a slot, entry 0 marks it as used, entry 1 is the transparency and entry 4 the colour.
    EXPECT_EQ(swatches[0][0], 1);
    EXPECT_EQ(swatches[0][1], 3);
    EXPECT_EQ(swatches[0][4], 0x445566);
    EXPECT_EQ(swatches[1][0], 0);

    // Marks all slots as used, so a new colour finds no room and is refused.
    for (auto& swatch : swatches)
        swatch[0] = 1;
    s.rectangle->SetBodyColor(0x778899);
    EXPECT_EQ(s.rectangle->AddBodyColorToSwatches(), 0);

    // Replacing: only the records showing the swatch's pair change.
    EXPECT_EQ(s.rectangle->ReplaceSwatchColor(0, 0xABCDEF, 7), 0);
    // The transparency is still 3, so setting the colour back makes the pair match slot 0 again.
    s.rectangle->SetBodyColor(0x445566);
    EXPECT_EQ(s.rectangle->ReplaceSwatchColor(0, 0xABCDEF, 7), 1);
    EXPECT_EQ(s.rectangle->GetBodyColor(), 0xABCDEFu);
    EXPECT_EQ(s.rectangle->GetBodyTransparency(), 7);
    // Slots run from 0 to 11, so 12 is out of range and changes nothing.
    EXPECT_EQ(s.rectangle->ReplaceSwatchColor(12, 0, 0), 0);
}

// A text field's options as the commands set them.
class CFieldDefinition : public CShapeParent {
public:
    using CShapeParent::CShapeParent;
    void SetMultiline(int v) override { multiline = v; }
    void SetPassword(int v) override { password = v; }
    void SetScrollBar(int v) override { scrollBar = v; }
    void SetWordWrap(int v) override { wordWrap = v; }
    void SetHtml(int v) override { html = v; }
    // Multiline starts off and the other options on, so an option that a command clears can be
    // seen to change.
    int multiline = 0, password = 1, scrollBar = 1, wordWrap = 1, html = 1;
};

TEST(SelectionCommands, DefinitionFlagsFollowTheSelection)
{
    SymbolScene s;
    auto* field = new CFieldDefinition("F1");
    field->m_Visible = 1;
    s.movie.AddShapeParent(field);
    auto* record = new ShapeByFrame;
    record->SetShape(field);
    s.frame->AddShape(record);
    EXPECT_EQ(record->SetMultilineOnSelected(1), 0);  // not selected
    record->Select();
    record->SetMultilineOnSelected(1);
    EXPECT_EQ(field->multiline, 1);
    // Switching multiline on clears the password option but leaves the scroll bar alone.
    EXPECT_EQ(field->password, 0);
    EXPECT_EQ(field->scrollBar, 1);
    record->SetMultilineOnSelected(0);
    // Switching it off clears all three options that go with multiline; the sum is 0 only if none
    // is left on.
    EXPECT_EQ(field->scrollBar + field->wordWrap + field->html, 0);

    // Masks: made at depth 1 without a shadow, and undone.
    CShapeParent& rect = *s.rectangle->GetShape();
    // Given a shadow first, so that its removal by MakeMask shows.
    rect.SetShadow(true);
    EXPECT_EQ(s.rectangle->MakeMask(), 1);
    EXPECT_TRUE(rect.IsMask());
    EXPECT_EQ(rect.GetMaskDepth(), 1);
    EXPECT_FALSE(rect.HasShadow());
    s.rectangle->Unmask();
    EXPECT_FALSE(rect.IsMask());
    // Depth -1 stands for a definition that is no mask.
    EXPECT_EQ(rect.GetMaskDepth(), -1);

    // Closing needs three points.
    auto line = std::make_unique<NSidedByFrame>(s.rectangle->GetShape(), 0, 1, 0, 1);
    // The line has two points and shares the rectangle's definition, so both calls below act on
    // the same closed flag.
    line->AddLineVertex(0, 0, 1);
    line->AddLineVertex(5, 5, 0);
    line->Select();
    rect.m_Closed = 0;
    // The result is 1 although nothing is closed, so callers cannot take it as proof of a change.
    EXPECT_EQ(line->CloseSelected(), 1);
    EXPECT_EQ(rect.m_Closed, 0);
    // The rectangle has four points, enough to close.
    EXPECT_EQ(s.rectangle->CloseSelected(), 1);
    EXPECT_EQ(rect.m_Closed, 1);
}

TEST(SelectionCommands, ButtonsAreNotMadeInsideAButtonState)
{
    SymbolScene s;
    s.main.m_EditingButtonState = 1;
    EXPECT_EQ(s.instances[0]->ToggleButton(), 0);
    EXPECT_EQ(s.messages.LastText(), "Cannot have a button within a button state.");
    // The refused call must leave the definition's flag untouched.
    EXPECT_EQ(s.symbol->m_LegacyButton, 0);
    s.main.m_EditingButtonState = 0;
    EXPECT_EQ(s.instances[0]->ToggleButton(), 1);
    EXPECT_EQ(s.symbol->m_LegacyButton, 1);
    // A plain shape is never a button.
    EXPECT_EQ(s.rectangle->ToggleButton(), 0);
}

TEST(SelectionCommands, GroupsPassCommandsToTheirChildren)
{
    SymbolScene s;
    auto* groupDefinition = new CShapeGroupParent("G1");
    groupDefinition->m_Visible = 1;
    s.movie.AddShapeParent(groupDefinition);
    auto* group = new CShapeGroup(groupDefinition);
    // A frame of its own keeps the scene's selected records out of the command.
    CVKeyFrame* other = CVKeyFrame::CreateEmpty();
    s.movie.AddKeyFrame(other);
    // The children join no frame, so the command can reach them only through the group.
    NSidedByFrame* a = s.Rectangle("A", other, false);
    NSidedByFrame* b = s.Rectangle("B", other, false);
    group->AddChild(a);
    group->AddChild(b);
    other->AddShape(group);
    group->Select();
    s.main.m_BorderColor = 0x0F0F0F;
    other->ApplyBorderColor();
    EXPECT_EQ(a->GetOutlineColor(), 0x0F0F0Fu);
    EXPECT_EQ(b->GetOutlineColor(), 0x0F0F0Fu);
    // Mask depth lives on the definitions, so the children's definitions are checked, not the
    // records.
    EXPECT_EQ(group->SetMaskDepthOnSelected(3), 1);
    EXPECT_EQ(a->GetShape()->GetMaskDepth(), 3);
}

}  // namespace

namespace {

// A transition or turn that answers one kind test.
class CKindEffect : public CEffect {
public:
    explicit CKindEffect(char kind) : m_Kind(kind) {}
    bool IsFadeIn() const override { return m_Kind == 'f'; }
    bool IsShrink() const override { return m_Kind == 's'; }
    bool IsSpin() const override { return m_Kind == 'p'; }
    char m_Kind;
};

TEST(SelectionCommands, RemovingAnEffectTakesTheFirstOfItsKind)
{
    SymbolScene s;
    CShapeParent& d = *s.rectangle->GetShape();
    auto* first = new CKindEffect('f');
    // The list is shrink, fade in, fade in. Removing one fade in takes index 1, so the second one
    // moves up into its place.
    d.AddTransition(new CKindEffect('s'));
    d.AddTransition(first);
    d.AddTransition(new CKindEffect('f'));
    d.AddSpinRotateEffect(new CKindEffect('p'));
    EXPECT_EQ(s.rectangle->RemoveFadeIn(), 1);
    ASSERT_EQ(d.GetTransitionCount(), 2);
    EXPECT_TRUE(d.GetTransitionAt(1)->IsFadeIn());
    // Removing an effect must mark the document as changed.
    EXPECT_EQ(s.host.m_Modified, 1);
    // There is no effect of this kind, so the answer is 0.
    EXPECT_EQ(s.rectangle->RemoveExpand(), 0);
    // Spins are kept in a list apart from the transitions.
    EXPECT_EQ(s.rectangle->RemoveSpin(), 1);
    EXPECT_EQ(d.GetSpinRotateEffectCount(), 0);

    // Everything at once, with the shadow and the mask.
    d.SetShadow(true);
    d.SetIsMask(1);
    int changed = 0;
    EXPECT_EQ(s.rectangle->RemoveAllEffects(changed), 1);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(d.GetTransitionCount(), 0);
    EXPECT_FALSE(d.HasShadow());
    EXPECT_FALSE(d.IsMask());
    // Cleared so that the second call, which finds nothing to remove, can be judged on its own.
    changed = 0;
    s.rectangle->RemoveAllEffects(changed);
    EXPECT_EQ(changed, 0);
}

TEST(SelectionCommands, OpenShapesToggleTheSharedFlag)
{
    SymbolScene s;
    s.rectangle->GetShape()->m_Closed = 0;
    NSidedByFrame* other = s.Rectangle("R2");
    other->Select();
    int flag = 0;
    // Each open shape flips the shared flag: one open shape takes it from 0 to 1, two take it to 1
    // and back to 0.
    s.rectangle->ToggleOpenShapeCount(flag);
    other->ToggleOpenShapeCount(flag);
    EXPECT_EQ(flag, 1);  // the second shape is closed
    other->GetShape()->m_Closed = 0;
    flag = 0;
    s.rectangle->ToggleOpenShapeCount(flag);
    other->ToggleOpenShapeCount(flag);
    EXPECT_EQ(flag, 0);
}

TEST(SelectionCommands, TraceLinesNameTheFrames)
{
    SymbolScene s;
    std::ostringstream out;
    // Four calls give three lines. The last argument chooses between the frame line and the buffer
    // line, which carries no frame number, and the third call prints nothing because the rectangle
    // does not use that symbol.
    s.rectangle->TraceShapeUse(out, 4, s.rectangle->GetShape(), 0);
    s.rectangle->TraceShapeUse(out, 4, s.rectangle->GetShape(), 1);
    s.rectangle->TraceShapeUse(out, 4, s.symbol, 0);
    s.rectangle->TraceVertexUse(out, 2, s.rectangle->GetVertexAt(1)->GetParent());
    EXPECT_EQ(out.str(), "      ModFrame 4 -- 1\n      BufferShape  -- 1\n      ModFrame 2 -- 1\n");
}

TEST(GroupEditing, AGroupSelectedWholeBecomesAButtonOverItsChildren)
{
    SymbolScene s;
    auto* groupDefinition = new CShapeGroupParent("G1");
    groupDefinition->m_Visible = 1;
    s.movie.AddShapeParent(groupDefinition);
    // Lives on the stack and is declared after the scene, so it is destroyed before the movie that
    // holds its definition.
    CShapeGroup group(groupDefinition);
    NSidedByFrame* child = s.Rectangle("A", nullptr, false);
    group.AddChild(child);
    // Set so that the group's toggle can be seen to clear it: once the whole group is a button,
    // its children must not be.
    child->GetShape()->m_LegacyButton = 1;
    EXPECT_EQ(group.ToggleButton(), 0);  // not selected: the child is no symbol
    group.Select();
    s.main.m_EditingButtonState = 1;
    // Selecting the group does not lift the ban on a button inside a button state.
    EXPECT_EQ(group.ToggleButton(), 0);
    EXPECT_EQ(s.messages.LastText(), "Cannot have a button within a button state.");
    s.main.m_EditingButtonState = 0;
    EXPECT_EQ(group.ToggleButton(), 1);
    EXPECT_EQ(groupDefinition->m_LegacyButton, 1);
    EXPECT_EQ(child->GetShape()->m_LegacyButton, 0);

    // A child gives way to a record of another definition.
    NSidedByFrame* replacement = s.Rectangle("B", nullptr, false);
    // The replaced record is returned and now belongs to the caller, who deletes it below.
    ShapeByFrame* old = group.ReplaceChild(child->GetShape(), replacement);
    EXPECT_EQ(old, child);
    EXPECT_EQ(group.GetChildAt(0), replacement);
    // The old definition no longer has a child here, so the answer is null. The old record is
    // deleted only after this line because its definition is read through it.
    EXPECT_EQ(group.ReplaceChild(child->GetShape(), nullptr), nullptr);
    delete old;
}

}  // namespace

namespace {

// A record that notes each draw and whether it was the mask pass.
class CDrawLog : public ShapeByFrame {
public:
    CDrawLog(CShapeParent* definition, std::string name, std::vector<std::string>& log) : m_Name(std::move(name)), m_Log(log)
    {
        SetShape(definition);
    }
    void Draw(const ShapeDrawRequest& request) override
    {
        m_Log.push_back(m_Name + (request.maskPass ? " mask" : "") + " fade " + std::to_string(request.fade));
    }
    std::string m_Name;
    std::vector<std::string>& m_Log;
};

TEST(MaskDrawing, AMaskIsDrawnOncePerPassBeforeWhatItCovers)
{
    CScopedDocumentHost host;
    CScopedMainFrameState main;
    CShapeParent maskDefinition("M"), definition("S"), other("T");
    maskDefinition.SetIsMask(1);
    maskDefinition.m_MaskShown = 1;
    std::vector<std::string> log;
    CDrawLog mask(&maskDefinition, "m", log), a(&definition, "a", log), b(&other, "b", log);
    // Both records are covered by the same mask, which must still be drawn once.
    a.m_MaskRecord = &mask;
    b.m_MaskRecord = &mask;
    ShapeDrawRequest request;
    request.fade = 30;
    // Draws the mask first, as a mask pass with fade 0 instead of the requested 30, and then the
    // record itself. The second record finds the mask already drawn.
    a.DrawWithMask(request);
    b.DrawWithMask(request);
    EXPECT_EQ(log, (std::vector<std::string>{"m mask fade 0", "a fade 30", "b fade 30"}));
    int count = 0;
    // Clears the drawn mark, so that the count includes the mask again: the mask once plus the two
    // records make 3.
    mask.SetMaskDrawn(false);
    a.CountPlacements(count);
    b.CountPlacements(count);
    EXPECT_EQ(count, 3);

    // Drawing in the context of one definition dims the others.
    log.clear();
    // With -1 as the requested fade, the context decides: records of the given definition get 0
    // and the others 210.
    request.fade = -1;
    a.DrawInContext(&definition, request);
    b.DrawInContext(&definition, request);
    EXPECT_EQ(log, (std::vector<std::string>{"a fade 0", "b fade 210"}));
}

}  // namespace
