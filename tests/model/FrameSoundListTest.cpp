// A key frame's sound list holds one use of each slot's sound while it owns
// its entries, and none once it lends them.
#include <gtest/gtest.h>

#include <memory>

#include "model/DocumentHost.h"
#include "model/movie/VKeyFrame.h"

namespace {

struct CountedSound : CObject {
    void AddRef() { ++uses; }
    void Release() { --uses; }
    int GetUseCount() const { return uses; }
    int uses = 0;
};

TEST(FrameSoundList, AnOwningListCountsItsSlotsAndALentOneGivesNothingBack)
{
    CountedSound first, second;
    {
        CFrameSoundList owning;
        owning.Add(&first);
        owning.Add(&first);
        owning.Add(&second);
        EXPECT_EQ(first.uses, 2);
        owning.SetAt(1, &second);  // one use moves
        EXPECT_EQ(first.uses, 1);
        EXPECT_EQ(second.uses, 2);
        owning.SetAt(1, &second);  // the same sound keeps its one use
        EXPECT_EQ(second.uses, 2);
        owning.RemoveAt(0);
        EXPECT_EQ(first.uses, 0);
        EXPECT_EQ(owning.FindRaw(&second), 0);
        EXPECT_THROW(owning.RemoveAt(5), std::invalid_argument);
    }
    EXPECT_EQ(second.uses, 0);  // the list went: every use given back

    CountedSound lent;
    {
        CFrameSoundList list;
        list.Add(&lent);
        list.Lend();
        EXPECT_EQ(list.RawAt(0), &lent);
        list.Add(&lent);  // a borrowed view takes no use
        EXPECT_EQ(lent.uses, 1);
    }
    EXPECT_EQ(lent.uses, 1);  // its use went with the contents
}

TEST(FrameSoundList, AFrameThatLendsItsContentsKeepsItsSoundsUses)
{
    CDocumentHost host;
    CDocumentHost* previous = SetDocumentHost(&host);
    CountedSound sound;
    {
        std::unique_ptr<CVKeyFrame> owner(CVKeyFrame::CreateEmpty());
        owner->AddSound(&sound);
        EXPECT_EQ(sound.uses, 1);
    }
    EXPECT_EQ(sound.uses, 0);
    {
        std::unique_ptr<CVKeyFrame> lender(CVKeyFrame::CreateEmpty());
        lender->AddSound(&sound);
        lender->DetachContents();
    }
    EXPECT_EQ(sound.uses, 1);
    SetDocumentHost(previous);
}

}  // namespace
