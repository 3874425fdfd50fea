/*
 * Drives the pointer list through long random runs and checks it against a simpler reference: a
 * plain scan for the first null slot, or a std::vector given the same changes. The generators
 * start from fixed seeds, so a run does not depend on the clock. In the random runs the test owns
 * the items and the list merely points at them; the last test hands ownership to the list and
 * counts destructor calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
    // Gives 0 to n - 1. The remainder needs n above zero, which is why the cases that pick an
    // existing slot first check that the list has one.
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
            // An index equal to the size is allowed and appends. The order in which the two picks
            // are evaluated is up to the compiler, so the sequence of steps can differ between
            // builds despite the fixed seed.
            list.InsertAt(pick(size + 1), pick(2) ? item : nullptr);
            break;
        case 4:
            // Changes the size by -2 to +2. Growth adds slots at the end, and an empty list can be
            // asked for a negative size here.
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
            // Must be computed before the call, which fills the very gap being looked for. With no
            // null slot it equals the size, and the item is appended.
            const int expected = FirstGap(list);
            ASSERT_EQ(list.AddToFirstGap(item), expected) << "step " << step;
            EXPECT_EQ(list.RawAt(expected), item);
        }
        }
    }
}

// The list keeps one entry in place and spills to a block on the second:
// every operation, in both forms and across the change, must leave the same
// slots as a plain vector would.
TEST(TypedPtrArray, MatchesAPlainVectorInEveryForm)
{
    std::vector<std::unique_ptr<Item>> items;
    for (int i = 0; i < 8; ++i)
        items.push_back(std::make_unique<Item>());
    CTypedPtrArray<Item> list;
    std::vector<Item*> model;
    std::mt19937 random(29);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int step = 0; step < 20000; ++step) {
        // Mostly short lists, so the one-entry form comes and goes often.
        Item* item = pick(4) ? items[static_cast<size_t>(pick(8))].get() : nullptr;
        const int size = static_cast<int>(model.size());
        switch (pick(12)) {
        case 0:
            list.Add(item);
            model.push_back(item);
            break;
        case 1: {
            const int at = pick(size + 1);
            list.InsertAt(at, item);
            model.insert(model.begin() + at, item);
            break;
        }
        case 2:
            if (size) {
                const int at = pick(size);
                list.RemoveAt(at);
                model.erase(model.begin() + at);
            }
            break;
        case 3:
            if (size) {
                const int at = pick(size);
                list.SetAt(at, item);
                model[static_cast<size_t>(at)] = item;
            }
            break;
        case 4: {
            // Ranges from two fewer to one more slot, held at zero. The vector fills a new slot
            // with null, so the list must do the same.
            const int n = std::max(0, size + pick(4) - 2);
            list.SetSize(n);
            model.resize(static_cast<size_t>(n), nullptr);
            break;
        }
        case 5:
            if (size) {
                const int i = pick(size), j = pick(size);
                list.Swap(i, j);
                std::swap(model[static_cast<size_t>(i)], model[static_cast<size_t>(j)]);
            }
            break;
        case 6:
            if (size > 6 || pick(8) == 0) {
                list.RemoveAll();
                model.clear();
            }
            break;
        case 7: {
            CTypedPtrArray<Item> other;
            // Zero, one or two copies of the same pointer, which may itself be null. TakeAll must
            // append them in order and leave the source empty.
            std::vector<Item*> extra(static_cast<size_t>(pick(3)), item);
            for (Item* e : extra)
                other.Add(e);
            list.TakeAll(other);
            model.insert(model.end(), extra.begin(), extra.end());
            EXPECT_TRUE(other.IsEmpty());
            break;
        }
        case 8: {
            // The vector is left alone here: copying, moving and assigning back must not change
            // the contents. Both temporaries die at the end of the block, so the list cannot
            // depend on their storage afterwards.
            CTypedPtrArray<Item> copy(list);
            EXPECT_TRUE(copy == list);
            CTypedPtrArray<Item> moved(std::move(copy));
            list = moved;
            break;
        }
        default: {
            const int gap = static_cast<int>(std::find(model.begin(), model.end(), nullptr) - model.begin());
            // The item can be null too. In a list without gaps that still adds a slot, as the
            // push_back below does.
            ASSERT_EQ(list.AddToFirstGap(item), gap) << "step " << step;
            if (gap == size)
                model.push_back(item);
            else
                model[static_cast<size_t>(gap)] = item;
        }
        }
        ASSERT_EQ(list.GetSize(), static_cast<int>(model.size())) << "step " << step;
        ASSERT_EQ(list.IsEmpty(), model.empty()) << "step " << step;
        for (int i = 0; i < list.GetSize(); ++i)
            ASSERT_EQ(list.GetAt(i), model[static_cast<size_t>(i)]) << "step " << step << " slot " << i;
        const Item* probe = items[static_cast<size_t>(pick(8))].get();
        const auto first = std::find(model.begin(), model.end(), probe);
        const auto last = std::find(model.rbegin(), model.rend(), probe);
        ASSERT_EQ(list.Find(probe), first == model.end() ? -1 : static_cast<int>(first - model.begin()));
        // A reverse iterator's distance to rend is the index plus one. With three entries and the
        // last match at index 1, the distance is 2 and the result 1.
        ASSERT_EQ(list.ReverseFind(probe), last == model.rend() ? -1 : static_cast<int>(model.rend() - last) - 1);
    }
    // The size is a valid place to insert but not to read.
    EXPECT_THROW(list.GetAt(list.GetSize()), std::invalid_argument);
    EXPECT_THROW(list.InsertAt(-1, nullptr), std::invalid_argument);
}

// Deleting the entries deletes each once, in both forms, and leaves the list
// empty for reuse.
TEST(TypedPtrArray, DeleteAllDeletesEveryEntryOnce)
{
    struct Counted : CObject {
        explicit Counted(int& deleted) : m_Deleted(deleted) {}
        ~Counted() override { ++m_Deleted; }
        int& m_Deleted;
    };
    for (int count : {0, 1, 2, 9}) {
        int deleted = 0;
        CTypedPtrArray<Counted> list;
        for (int i = 0; i < count; ++i)
            list.Add(new Counted(deleted));
        // The null makes the list one slot longer than count, so a count of 0 tests the one-entry
        // form holding nothing to delete, and a count of 1 already needs two slots.
        list.Add(nullptr);
        list.DeleteAll();
        EXPECT_EQ(deleted, count) << count << " entries";
        EXPECT_TRUE(list.IsEmpty());
        // Reuses the emptied list with a single live entry. The total goes up by exactly one, so
        // the earlier entries were not deleted again.
        list.Add(new Counted(deleted));
        list.DeleteAll();
        EXPECT_EQ(deleted, count + 1);
    }
}

}  // namespace
