// AVM1 Push values and the constant pool, in both passes.
#include "export/swf/writer/Avm1Codes.h"
#include "export/swf/writer/ExportSwf0.h"
#include "export/swf/writer/ExportSwf1stPass.h"
#include "export/swf/writer/SwfDocument.h"

using namespace avm1;

// Rebuilds the map when the pool's size differs from the size last indexed. A repeated text keeps
// its first position, so the map may be smaller than the pool but not larger: a, b, a gives a = 0,
// b = 1 and m_Indexed = 3.
void SwfActionPool::Index() const
{
    if (m_Indexed == m_ConstantPool.size() && m_Positions.size() <= m_ConstantPool.size())
        return;
    m_Positions.clear();
    for (size_t i = 0; i < m_ConstantPool.size(); ++i)
        m_Positions.emplace(m_ConstantPool[i], static_cast<int>(i));
    m_Indexed = m_ConstantPool.size();
}

int SwfActionPool::FindConstant(std::string_view text) const
{
    Index();
    auto at = m_Positions.find(text);
    // Index() compares sizes only, so a hit is checked against the pool itself, bounds first.
    if (at != m_Positions.end() &&
        (static_cast<size_t>(at->second) >= m_ConstantPool.size() || m_ConstantPool[at->second] != text)) {
        m_Indexed = static_cast<size_t>(-1);  // the pool was replaced behind the index
        Index();
        at = m_Positions.find(text);
    }
    return at == m_Positions.end() ? -1 : at->second;
}

// True means the text was already pooled, false that it was appended now.
bool SwfActionPool::AddConstant(std::string_view text)
{
    if (FindConstant(text) >= 0)
        return true;
    m_ConstantPool.emplace_back(text);
    // FindConstant has just synchronised the map, so adding this one entry keeps it current
    // without a rebuild.
    m_Positions.emplace(m_ConstantPool.back(), static_cast<int>(m_ConstantPool.size() - 1));
    m_Indexed = m_ConstantPool.size();
    return false;
}

// --- Writing pass ------------------------------------------------------------

void CExportSwf0::PushString(std::string_view text)
{
    WriteUI8(kActionPush);
    // The 2 covers the type byte and the terminator: a three-byte text gives 5.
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
    // Low half first, as SWF is little-endian: upperHalf 0x3F80 gives 0x3F800000, which is 1.0.
    WriteUI16(0);
    WriteUI16(upperHalf);
}

void CExportSwf0::PushConstant(std::string_view text)
{
    if (m_Doc && m_Doc->ActionPool().m_UsesConstantPool) {
        int index = m_Doc->ActionPool().FindConstant(text);
        // The index operand is one byte, so a text at index 256 or above is pushed inline.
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
    // Starts with the count field; texts of 1 and 2 bytes give 2 + 2 + 3 = 7.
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
    ResetExportCounters();
    m_Length = 8;
    return 1;
}

void CExportSwf1stPass::PushConstant(std::string_view text)
{
    if (!m_Doc)
        return;
    SwfActionPool& pool = m_Doc->ActionPool();
    // The pool comes into use at the first repeat: for a, b, a the third call sets the flag.
    if (pool.AddConstant(text))
        pool.m_UsesConstantPool = true;
}
