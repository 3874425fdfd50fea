// The source of characters of one compile, with the per-compile flags and
// texts the parsers share.
#pragma once

#include <string>
#include <string_view>

class ScriptDocument;
class CSymbolHolder;
class ScriptMethod;

class CStreamString {
public:
    // The stream reads `text` in place: it must outlive the stream.
    CStreamString(std::string_view text, const ScriptDocument* document, CSymbolHolder* classHolder = nullptr,
                  ScriptMethod* scriptMethod = nullptr);
    virtual ~CStreamString() = default;

    // The next character; false (and 0) at the end of the text.
    bool GetChar(char& c) {
        if (m_PushedBack) {
            m_PushedBack = false;
            c = m_PushedBackChar;
            return true;
        }
        if (m_Position >= m_Length) {
            c = 0;
            return false;
        }
        c = m_Text[static_cast<size_t>(m_Position++)];
        return true;
    }
    bool SkipChar() {
        if (m_PushedBack) {
            m_PushedBack = false;
            return true;
        }
        if (m_Position >= m_Length) return false;
        ++m_Position;
        return true;
    }
    // Gives one character back; the read position stays where it is.
    void PushBack(char c) {
        m_PushedBack = true;
        m_PushedBackChar = c;
    }
    bool AtEnd() const { return m_Position >= m_Length; }
    void Seek(int position);
    std::string Mid(int first, int last) const;
    static bool IsWhiteSpace(char c) { return c == ' ' || (c >= 9 && c <= 13); }
    // Asked for nearly every token: read from the document once, when the
    // stream is made (a document does not change while it is parsed).
    bool IsAS3Target() const { return m_IsAS3; }
    // Names keep their case (player 7 and later) rather than being lowered.
    bool NamesKeepCase() const { return m_NamesKeepCase; }
    int GetPosition() const { return m_Position; }
    const ScriptDocument* GetDocument() const { return m_Document; }
    CSymbolHolder* GetClassHolder() const { return m_ClassHolder; }
    ScriptMethod* GetScriptMethod() const { return m_ScriptMethod; }
    // Back to the file's own holder and method after a class declared
    // after the package: what follows is the file's again.
    void LeaveHelperClass() {
        m_ClassHolder = m_FileClassHolder;
        m_ScriptMethod = m_FileMethod;
    }

    bool m_PushedBack = false;
    int m_Position = 0;
    char m_PushedBackChar = 0;
    std::string_view m_Text;
    const ScriptDocument* m_Document;
    bool m_IsAS3 = false;
    bool m_NamesKeepCase = false;
    CSymbolHolder* m_ClassHolder;
    ScriptMethod* m_ScriptMethod;
    CSymbolHolder* m_FileClassHolder;
    ScriptMethod* m_FileMethod;
    int m_ForHead = 0;
    int m_InterfaceBody = 0;
    // Set while the members of a class are read.
    int m_ClassBody = 0;
    int m_InFunctionBody = 0;
    int m_AccessWord = 0;
    int m_StarAssign = 1;
    int m_PackageSeen = 0;
    int m_Names = 0;
    int m_Filter = 0;
    int m_TypeArguments = 0;
    int m_QuoteEscape = 0;
    int m_Length = 0;
    int m_SavedPosition = 0;
    std::string m_PendingAttributes;
    std::string m_PackageName;
    std::string m_MainClassName;
};
