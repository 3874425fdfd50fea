/*
 * Sets up a compile's character stream and moves or copies within its text, clamping positions to
 * the text instead of failing.
 */
#include "script/compiler/StreamString.h"

#include "script/compiler/ScriptDocument.h"

CStreamString::CStreamString(std::string_view text, const ScriptDocument* document, CSymbolHolder* classHolder,
                             ScriptMethod* scriptMethod)
    : m_Text(text), m_Document(document), m_ClassHolder(classHolder), m_ScriptMethod(scriptMethod),
      m_FileClassHolder(classHolder), m_FileMethod(scriptMethod) {
    m_Length = static_cast<int>(m_Text.size());
    m_IsAS3 = m_Document && m_Document->IsAS3();
    m_NamesKeepCase = m_Document && (m_Document->GetPlayerVersion() >= 7 || m_Document->GetExportPlayerVersion() >= 7);
}

void CStreamString::Seek(int position) {
    m_Position = position < 0 ? 0 : position > m_Length ? m_Length : position;
    // A character given back belongs to the old position; kept, it would be the next one read
    // after the move.
    m_PushedBack = false;
}

// The end is exclusive: on "abcdef", Mid(-2, 3) gives "abc".
std::string CStreamString::Mid(int first, int last) const {
    if (first < 0) first = 0;
    if (last > m_Length) last = m_Length;
    if (first >= last) return {};
    return std::string(m_Text.substr(static_cast<size_t>(first), static_cast<size_t>(last - first)));
}

