#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "model/TypedPtrArray.h"

namespace {

struct Item : CObject {};

// The first null slot, or the size: where AddToFirstGap must put an item.
int FirstGap(const CTypedPtrArray<Item>& list)
{
    for (int i = 0; i < list.GetSize(); ++i)
        if (!list.RawAt(i))
            return i;
    return list.GetSize();
}

// Every operation that can open a gap, mixed at random with filling gaps:
// the remembered start of the search must never skip a null slot.
TEST(TypedPtrArray, FirstGapIsFoundAfterEveryKindOfChange)
{
    std::vector<std::unique_ptr<Item>> items;
    for (int i = 0; i < 64; ++i)
        items.push_back(std::make_unique<Item>());
    CTypedPtrArray<Item> list;
    std::mt19937 random(17);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int step = 0; step < 5000; ++step) {
        Item* item = items[static_cast<size_t>(pick(64))].get();
        const int size = list.GetSize();
        switch (pick(9)) {
        case 0:
            if (size)
                list.SetAt(pick(size), nullptr);
            break;
        case 1:
            if (size)
                list.SetRaw(pick(size), nullptr);
            break;
        case 2:
            if (size)
                list.RemoveAt(pick(size));
            break;
        case 3:
            list.InsertAt(pick(size + 1), pick(2) ? item : nullptr);
            break;
        case 4:
            list.SetSize(size + pick(5) - 2);
            break;
        case 5:
            if (size)
                list.Swap(pick(size), pick(size));
            break;
        case 6:
            if (size > 40)
                list.RemoveAll();
            break;
        default: {
            const int expected = FirstGap(list);
            ASSERT_EQ(list.AddToFirstGap(item), expected) << "step " << step;
            EXPECT_EQ(list.RawAt(expected), item);
        }
        }
    }
}

}  // namespace
