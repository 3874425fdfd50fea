/*
 * Implements the one-word pointer list: a single filled entry lives in the word itself, and
 * anything else goes through Spill, which moves the list into a pool block. Code that may leave a
 * null in a slot calls Emptied, so that AddRawToFirstGap can trust `filledBelow` as its starting
 * point. Apart from DeleteAll, nothing here deletes the objects; removing, cutting and freeing
 * only drop pointers.
 */
#include "model/TypedPtrArray.h"

#include <cstring>
#include <limits>
#include <new>

#include "common/SmallObjectPool.h"

namespace {

std::size_t BlockBytes(std::uint32_t capacity, std::size_t header)
{
    return header + capacity * sizeof(CObject*);
}

}  // namespace

CObjectPtrList::Block* CObjectPtrList::Spill(std::uint32_t capacity)
{
    Block* old = IsBlock() ? AsBlock() : nullptr;
    if (old && old->capacity >= capacity)
        return old;
    const std::uint32_t size = static_cast<std::uint32_t>(GetSize());
    if (capacity > static_cast<std::uint32_t>(std::numeric_limits<int>::max()))
        throw std::length_error("list too long");
    // An even count of slots fills the pool's 16-byte grains.
    capacity = (std::max<std::uint32_t>(capacity, 2) + 1) & ~std::uint32_t(1);
    // On a 64-bit build the header takes 16 bytes, so a request for 3 slots is rounded to 4 and
    // takes 16 + 32 = 48 bytes.
    auto* block = static_cast<Block*>(common::AllocateSmall(BlockBytes(capacity, sizeof(Block))));
    block->size = size;
    block->capacity = capacity;
    // An entry held in the word is never null, so a list leaving that form has no gap below its
    // size.
    block->filledBelow = old ? old->filledBelow : size;
    block->unused = 0;
    // The copy must come before the release and before m_Word changes, since Data() still reads
    // the old storage.
    if (size)
        std::memcpy(block->Items(), Data(), size * sizeof(CObject*));
    if (old)
        common::ReleaseSmall(old, BlockBytes(old->capacity, sizeof(Block)));
    // The low bit marks a block, which relies on block and object addresses being even.
    m_Word = reinterpret_cast<CObject*>(reinterpret_cast<std::uintptr_t>(block) | 1);
    return block;
}

int CObjectPtrList::Append(CObject* item)
{
    const auto size = static_cast<std::uint32_t>(GetSize());
    Block* block = IsBlock() ? AsBlock() : nullptr;
    // Short lists grow by one slot before rounding, longer ones by half: a full block of 4 asks
    // for 6, a full block of 6 asks for 9 and gets 10.
    if (!block || block->size == block->capacity)
        block = Spill(size < 4 ? size + 1 : size + size / 2);
    block->Items()[block->size++] = item;
    return static_cast<int>(size);
}

void CObjectPtrList::SetRaw(int i, CObject* item)
{
    Checked(i);
    if (!IsBlock()) {
        if (item) {
            m_Word = item;
            return;
        }
        // A null word means an empty list, so a single null slot can only be kept in a block.
        Spill(1);
    }
    AsBlock()->Items()[i] = item;
    if (!item)
        Emptied(static_cast<std::uint32_t>(i));
}

int CObjectPtrList::AddRawToFirstGap(CObject* item)
{
    if (IsBlock()) {
        Block* block = AsBlock();
        CObject** items = block->Items();
        for (std::uint32_t i = block->filledBelow; i < block->size; ++i) {
            if (!items[i]) {
                items[i] = item;
                block->filledBelow = item ? i + 1 : i;
                return static_cast<int>(i);
            }
        }
        // No gap was found, so the next search can start at the entry appended below.
        block->filledBelow = block->size;
    }
    return AddRaw(item);
}

void CObjectPtrList::InsertRawAt(int i, CObject* item)
{
    if (i < 0 || i > GetSize())
        throw std::invalid_argument("list index out of range");
    if (!m_Word && item) {
        m_Word = item;
        return;
    }
    const auto size = static_cast<std::uint32_t>(GetSize());
    Block* block = Spill(size < 4 ? size + 1 : size + size / 2);
    CObject** items = block->Items();
    // The ranges overlap, hence memmove. A filled item leaves `filledBelow` valid, because the
    // filled slots merely move up around it.
    std::memmove(items + i + 1, items + i, (size - static_cast<std::uint32_t>(i)) * sizeof(CObject*));
    items[i] = item;
    ++block->size;
    if (!item)
        Emptied(static_cast<std::uint32_t>(i));
}

void CObjectPtrList::RemoveEmptyEntries()
{
    // Going backwards, a removal shifts only entries that were already looked at.
    for (int i = GetSize(); i-- > 0;)
        if (!RawAt(i))
            RemoveAt(i);
}

void CObjectPtrList::RemoveAt(int i)
{
    Checked(i);
    if (!IsBlock()) {
        m_Word = nullptr;
        return;
    }
    Block* block = AsBlock();
    CObject** items = block->Items();
    std::memmove(items + i, items + i + 1, (block->size - static_cast<std::uint32_t>(i) - 1) * sizeof(CObject*));
    --block->size;
    // Closing up can bring a later null below the old `filledBelow`, so the mark drops to `i` even
    // though no slot was cleared.
    Emptied(static_cast<std::uint32_t>(i));
}

void CObjectPtrList::SetSize(int n)
{
    if (n <= 0) {
        Free();
        return;
    }
    const auto count = static_cast<std::uint32_t>(n);
    const auto size = static_cast<std::uint32_t>(GetSize());
    if (count == size)
        return;
    Block* block = Spill(count);
    CObject** items = block->Items();
    for (std::uint32_t k = size; k < count; ++k)
        items[k] = nullptr;
    block->size = count;
    // After a cut this keeps `filledBelow` within the new size; after growth it changes nothing,
    // as the mark is already lower.
    Emptied(count);
}

void CObjectPtrList::Swap(int i, int j)
{
    Checked(i);
    Checked(j);
    if (!IsBlock())
        return;  // one entry: i == j == 0
    CObject** items = AsBlock()->Items();
    std::swap(items[i], items[j]);
    // The swap may have carried a null down to the lower of the two slots.
    Emptied(static_cast<std::uint32_t>(std::min(i, j)));
}

void CObjectPtrList::DeleteAll()
{
    if (!IsBlock()) {
        // The word is cleared before the delete, so a destructor that looks at this list finds it
        // empty.
        CObject* item = std::exchange(m_Word, nullptr);
        delete item;
        return;
    }
    for (int i = GetSize(); i-- > 0;) {
        // An element's destructor may have shortened the list.
        if (i >= GetSize())
            continue;
        // Fetched anew on each pass, because a destructor may have changed the list's block. The
        // slot is nulled before the delete so that the dying element cannot be found in it.
        CObject** items = AsBlock()->Items();
        CObject* item = items[i];
        items[i] = nullptr;
        Emptied(static_cast<std::uint32_t>(i));
        delete item;
        if (!IsBlock())
            break;
    }
    Free();
}

void CObjectPtrList::TakeAll(CObjectPtrList& other)
{
    if (&other == this || other.IsEmpty())
        return;
    if (IsEmpty()) {
        // An empty list can still own a block with size 0; it is released before the other list's
        // word is taken over whole.
        Free();
        m_Word = std::exchange(other.m_Word, nullptr);
        return;
    }
    const auto size = static_cast<std::uint32_t>(GetSize());
    const auto extra = static_cast<std::uint32_t>(other.GetSize());
    Block* block = Spill(size + extra);
    std::memcpy(block->Items() + size, other.Data(), extra * sizeof(CObject*));
    block->size = size + extra;
    other.Free();
}

void CObjectPtrList::CopyFrom(const CObjectPtrList& other)
{
    // Overwrites the word without freeing it, so callers must pass a new or already freed list.
    // The copy is shallow: both lists then point to the same objects.
    m_Word = nullptr;
    if (!other.IsBlock()) {
        m_Word = other.m_Word;
        return;
    }
    const Block* source = other.AsBlock();
    if (source->size == 0)
        return;
    Block* block = Spill(source->size);
    std::memcpy(block->Items(), other.Data(), source->size * sizeof(CObject*));
    block->size = source->size;
    block->filledBelow = source->filledBelow;
}

void CObjectPtrList::Free() noexcept
{
    if (IsBlock()) {
        Block* block = AsBlock();
        // The pool is given the same byte count as at allocation, which is why `capacity` stores
        // the rounded value.
        common::ReleaseSmall(block, BlockBytes(block->capacity, sizeof(Block)));
    }
    m_Word = nullptr;
}
