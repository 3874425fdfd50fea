// A textillate effect made from the record a document holds: its sets in
// their slots, written back as read, and their attributes options first.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../document/DocumentTextTest.h"
#include "effects/CssSets.h"
#include "effects/LibrarySets.h"
#include "model/effect/EffectFactory.h"
#include "format/zev/RecordWriter.h"
#include "format/zev/WritingState.h"
#include "model/effect/HeldEffect.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"

namespace {

constexpr int kTextillateList = 7;

class TextillateTest : public DocumentTextTest {
protected:
    const CHeldEffect* Held()
    {
        CShapeParent* shape = m_Doc.GetMovie()->GetShapeParent(0);
        if (!shape || shape->EffectList(kTextillateList).GetSize() == 0)
            return nullptr;
        return dynamic_cast<const CHeldEffect*>(shape->EffectList(kTextillateList).RawAt(0));
    }
};

std::string Saved(const CEffect& effect)
{
    std::ostringstream out;
    CWritingState state;
    CRecordWriter writer(out, state);
    EXPECT_EQ(effect.Save(writer), 1);
    return out.str();
}

TEST_F(TextillateTest, HeldRecordBecomesTheEffectAndWritesBackAsRead)
{
    ASSERT_EQ(Open(MovieRecord(1, 0) + PlainShapeDefinition() + "$till$\n" + CssSet("$tii$", "fadeIn") +
                   CssSet("$tip$", "options")),
              1)
        << m_Messages.LastText();
    const CHeldEffect* held = Held();
    ASSERT_TRUE(held);
    std::unique_ptr<CTextillateEffect> effect = effects::TextillateFromHeld(*held);
    ASSERT_TRUE(effect);
    ASSERT_TRUE(effect->GetTextillateInEffect());
    EXPECT_EQ(effect->GetTextillateInEffect()->GetShortName(), "fadeIn");
    EXPECT_FALSE(effect->GetTextillateOutEffect());
    ASSERT_TRUE(effect->GetTextillateOptions());
    EXPECT_EQ(Saved(*effect), Saved(*held));

    std::unique_ptr<CEffect> copy(effect->Clone());
    EXPECT_EQ(Saved(*copy), Saved(*effect));

    // The options' attributes come before the in-effect's.
    effect->GetTextillateOptions()->AddNameValue("#loop", "0");
    std::string attributes;
    ASSERT_EQ(effect->WriteCssAnimation(attributes), 1);
    EXPECT_EQ(attributes.find(" data-loop=true"), 0u) << attributes;
    EXPECT_NE(attributes.find(" data-in-effect=\"fadeIn\""), std::string::npos) << attributes;
}

// A page reads the effect a document keeps as its record through the
// writer the effects area installs: attributes, the texts list an out
// animation needs, the script that starts the plug-in and its style file.
TEST_F(TextillateTest, APageWritesTheHeldRecordAsItsOwnKind)
{
    ASSERT_EQ(Open(MovieRecord(1, 0) + PlainShapeDefinition() + "$till$\n" + CssSet("$tii$", "fadeIn") +
                   CssSet("$tio$", "fadeOut")),
              1)
        << m_Messages.LastText();
    const CHeldEffect* held = Held();
    ASSERT_TRUE(held);
    effects::RegisterEffectKinds();
    TextillateOutput out;
    ASSERT_TRUE(WriteTextillateOutput(*held, "anim3", out));
    EXPECT_NE(out.attributes.find(" data-in-effect=\"fadeIn\""), std::string::npos) << out.attributes;
    EXPECT_NE(out.attributes.find(" data-out-effect=\"fadeOut\""), std::string::npos) << out.attributes;
    EXPECT_TRUE(out.texts);
    EXPECT_NE(out.readyScript.find("$('.anim3').textillate({"), std::string::npos) << out.readyScript;
    EXPECT_EQ(out.files, std::vector<std::string>{"animate.min.css"});
    EXPECT_FALSE(WriteTextillateOutput(CCSSEffectParameters("bounce", "animate.min.css"), "anim3", out));
}

TEST_F(TextillateTest, AnEffectWithoutSetsWritesNothing)
{
    CTextillateEffect effect;
    std::string attributes = "left over";
    ASSERT_EQ(effect.WriteCssAnimation(attributes), 1);
    EXPECT_EQ(attributes, "");
    EXPECT_EQ(Saved(effect), "$till$\r\n");
}

}  // namespace
