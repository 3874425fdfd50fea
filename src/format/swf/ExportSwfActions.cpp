// AVM1 Push values and the constant pool, in both passes.
#include <algorithm>
#include <cstring>

#include "format/swf/Avm1Codes.h"
#include "format/swf/ExportSwf0.h"
#include "format/swf/ExportSwf1stPass.h"
#include "format/swf/SwfDocument.h"

using namespace avm1;

namespace {

// A quick hash of a pool text, eight bytes at a time.
uint32_t HashText(std::string_view text)
{
    // The size goes into the seed because tails alone can agree: "a" and "a" followed by a zero
    // byte both give the tail 0x61.
    uint64_t hash = 0x9E3779B97F4A7C15ull ^ text.size();
    size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        uint64_t word;
        std::memcpy(&word, text.data() + at, 8);
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
        hash ^= hash >> 32;
    }
    // The last bytes: an overlapping word when the text is long enough.
    const size_t left = text.size() - at;
    uint64_t tail = 0;
    if (text.size() >= 8 && left) {
        // For 13 bytes the loop takes bytes 0 to 7 and this word takes 5 to 12. Reading some bytes
        // twice does no harm and avoids a bytewise loop.
        std::memcpy(&tail, text.data() + text.size() - 8, 8);
    } else if (left >= 4) {
        uint32_t low, high;
        std::memcpy(&low, text.data() + at, 4);
        std::memcpy(&high, text.data() + at + left - 4, 4);
        tail = low | static_cast<uint64_t>(high) << 32;
    } else {
        for (size_t i = 0; i < left; ++i)
            tail |= static_cast<uint64_t>(static_cast<unsigned char>(text[at + i])) << (8 * i);
    }
    // Every input bit reaches the low bits the table indexes by.
    hash = (hash ^ tail) * 0xC4CEB9FE1A85EC53ull;
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDull;
    return static_cast<uint32_t>(hash ^ (hash >> 33));
}

}  // namespace

// Open addressing with linear probing. A slot stores the pool position plus one, so zero marks a
// free slot and position 0 can still be stored.
void SwfActionPool::Enter(std::string_view text, uint32_t hash, size_t position) const
{
    if ((m_Indexed + 1) * 2 > m_Slots.size()) {
        // Keep the table at most half full.
        std::vector<Slot> old;
        old.swap(m_Slots);
        // The size starts at 64 and doubles, so it stays a power of two as the masks need. The
        // 33rd entry makes it 128. Free slots always remain, which is what ends the probing loops.
        m_Slots.assign(std::max<size_t>(64, old.size() * 2), Slot{0, 0});
        const size_t mask = m_Slots.size() - 1;
        for (const Slot& slot : old) {
            if (!slot.position)
                continue;
            size_t at = slot.hash & mask;
            while (m_Slots[at].position)
                at = (at + 1) & mask;
            m_Slots[at] = slot;
        }
    }
    const size_t mask = m_Slots.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        Slot& slot = m_Slots[at];
        if (!slot.position) {
            slot = Slot{hash, static_cast<uint32_t>(position + 1)};
            return;
        }
        if (slot.hash == hash && m_ConstantPool[slot.position - 1] == text)
            return;  // the first entry of a text keeps the place
    }
}

// The index is taken as current while its count equals the pool size; otherwise it is rebuilt from
// the start.
void SwfActionPool::Index() const
{
    if (m_Indexed == m_ConstantPool.size())
        return;
    m_Slots.clear();
    m_Indexed = 0;
    for (size_t i = 0; i < m_ConstantPool.size(); ++i) {
        Enter(m_ConstantPool[i], HashText(m_ConstantPool[i]), i);
        m_Indexed = i + 1;
    }
}

int SwfActionPool::FindConstant(std::string_view text) const
{
    Index();
    if (m_Slots.empty())
        return -1;
    const uint32_t hash = HashText(text);
    const size_t mask = m_Slots.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = m_Slots[at];
        if (!slot.position)
            return -1;
        if (slot.hash != hash)
            continue;
        const size_t position = slot.position - 1;
        if (position < m_ConstantPool.size() && m_ConstantPool[position] == text)
            return static_cast<int>(position);
        // An equal hash with another text is either a true collision, where probing goes on, or a
        // stale slot. Hashing the text now at that position tells which. The count is then set to
        // a value no pool size has, which forces the rebuild.
        if (position >= m_ConstantPool.size() || HashText(m_ConstantPool[position]) != hash) {
            m_Indexed = static_cast<size_t>(-1);  // the pool was replaced behind the index
            Index();
            return FindConstant(text);
        }
    }
}

// Answers true when the text was already there, which the measuring pass takes as a repeat.
bool SwfActionPool::AddConstant(std::string_view text)
{
    if (FindConstant(text) >= 0)
        return true;
    m_ConstantPool.emplace_back(text);
    Enter(m_ConstantPool.back(), HashText(text), m_ConstantPool.size() - 1);
    m_Indexed = m_ConstantPool.size();
    return false;
}

// --- Writing pass ------------------------------------------------------------

void CExportSwf0::PushString(std::string_view text)
{
    WriteUI8(kActionPush);
    // The record length covers the type byte, the string and its closing zero.
    WriteUI16(GetStringLength(text) + 2);
    WriteUI8(kPushString);
    WriteString(text, 1);
}

void CExportSwf0::PushInteger(int value)
{
    WriteUI8(kActionPush);
    WriteUI16(5);
    WriteUI8(kPushInteger);
    WriteUI32(static_cast<uint32_t>(value));
}

void CExportSwf0::PushBoolean(int flag)
{
    WriteUI8(kActionPush);
    WriteUI16(2);
    WriteUI8(kPushBoolean);
    WriteUI8(flag ? 1 : 0);
}

void CExportSwf0::PushFloat(int upperHalf)
{
    WriteUI8(kActionPush);
    WriteUI16(5);
    WriteUI8(kPushFloat);
    // The low half comes first and is zero, so only floats whose low 16 bits are zero can be
    // pushed: 1.0 is 0x3F800000 and needs upperHalf 0x3F80.
    WriteUI16(0);
    WriteUI16(upperHalf);
}

void CExportSwf0::PushConstant(std::string_view text)
{
    if (m_Doc && m_Doc->ActionPool().m_UsesConstantPool) {
        int index = m_Doc->ActionPool().FindConstant(text);
        // The index is written as one byte, so entries from 256 on are pushed as plain strings.
        if (index >= 0 && index <= 255) {
            WriteUI8(kActionPush);
            WriteUI16(2);
            WriteUI8(kPushConstant8);
            WriteUI8(index);
            return;
        }
    }
    PushString(text);
}

void CExportSwf0::WriteConstantPool()
{
    if (!m_Doc || !m_Doc->ActionPool().m_UsesConstantPool)
        return;
    const auto& pool = m_Doc->ActionPool().m_ConstantPool;
    // Two bytes for the count, then each string with its closing zero: string lengths 3 and 5 give
    // 2 + 4 + 6 = 12.
    int length = 2;
    for (const auto& text : pool)
        length += GetStringLength(text) + 1;
    WriteUI8(kActionConstantPool);
    WriteUI16(length);
    WriteUI16(static_cast<int>(pool.size()));
    for (const auto& text : pool)
        WriteString(text, 1);
}

// --- Measuring pass ------------------------------------------------------------

int CExportSwf1stPass::Begin(int version)
{
    (void)version;
    // Nothing is opened or written here; the length starts after the 8 header bytes, as in the
    // writing pass.
    ResetExportCounters();
    m_Length = 8;
    return 1;
}

void CExportSwf1stPass::PushConstant(std::string_view text)
{
    if (!m_Doc)
        return;
    SwfActionPool& pool = m_Doc->ActionPool();
    // The pool comes into use at the first repeated text; while every text is different the flag
    // is left alone.
    if (pool.AddConstant(text))
        pool.m_UsesConstantPool = true;
}
