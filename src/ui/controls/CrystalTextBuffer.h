// The text of an editor: lines without their ends, insertion and deletion by
// line and character, grouped undo and redo, and the modified state. The
// views attached to it hear of every change so that they repaint and keep
// their caret inside the text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ui {

class CCrystalTextView;

// A place in the text: x is the character (byte) in the line, y the line.
struct CTextPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const CTextPoint&, const CTextPoint&) = default;
    friend bool operator<(const CTextPoint& a, const CTextPoint& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; }
    friend bool operator<=(const CTextPoint& a, const CTextPoint& b) { return !(b < a); }
};

class CCrystalTextBuffer {
public:
    // What an edit was, so that typed characters merge into one undo step.
    enum Action { kOther = 0, kTyping = 1, kPaste = 2, kReplace = 3, kIndent = 4 };

    CCrystalTextBuffer() = default;
    CCrystalTextBuffer(const CCrystalTextBuffer&) = delete;
    CCrystalTextBuffer& operator=(const CCrystalTextBuffer&) = delete;

    // A new empty text (one empty line) whose lines are joined by `lineEnd`.
    bool InitNew(std::string lineEnd = "\r\n");
    void FreeAll();
    bool IsLoaded() const { return m_bInit; }

    int GetLineCount() const { return static_cast<int>(m_aLines.size()); }
    int GetLineLength(int line) const { return static_cast<int>(m_aLines[static_cast<std::size_t>(line)].size()); }
    const std::string& GetLine(int line) const { return m_aLines[static_cast<std::size_t>(line)]; }
    const char* GetLineChars(int line) const { return GetLine(line).c_str(); }
    const std::string& GetLineEnd() const { return m_strLineEnd; }

    // The text from (startLine, startChar) up to (endLine, endChar), lines
    // joined by `lineEnd` (the buffer's own when empty).
    void GetText(int startLine, int startChar, int endLine, int endChar, std::string& text,
                 std::string_view lineEnd = {}) const;
    std::string GetAllText() const;

    // Inserts `text` ("\r\n", "\r" and "\n" each end a line) and answers the
    // place just behind it. False when the place is outside the text.
    bool InsertText(CCrystalTextView* source, int line, int pos, std::string_view text, int& endLine, int& endChar,
                    int action = kOther);
    bool DeleteText(CCrystalTextView* source, int startLine, int startChar, int endLine, int endChar,
                    int action = kOther);

    // Edits between Begin and Flush are one undo step.
    void BeginUndoGroup(bool mergeWithPrevious = false);
    void FlushUndoGroup(CCrystalTextView* source);
    bool CanUndo() const;
    bool CanRedo() const;
    // The caret goes to where the step took place.
    bool Undo(CTextPoint& cursor);
    bool Redo(CTextPoint& cursor);
    // Forgets every step: what was loaded cannot be undone.
    void ClearUndoHistory();

    bool IsModified() const { return m_bModified; }
    void SetModified(bool modified = true);

    void AddView(CCrystalTextView* view);
    void RemoveView(CCrystalTextView* view);

    // Counts for tests and benchmarks.
    std::size_t UndoStepCount() const { return m_aUndo.size(); }

private:
    struct Record {
        bool insert;
        CTextPoint start, end;
        std::string text;
    };
    struct Step {
        std::vector<Record> records;
        int action = kOther;
    };
    void Insert(const CTextPoint& at, std::string_view text, CTextPoint& end);
    void Delete(const CTextPoint& from, const CTextPoint& to, std::string* removed);
    void Record_(Record record, int action);
    void Notify(CCrystalTextView* source, int firstLine, int lineDelta);
    bool Valid(int line, int pos) const;

    std::vector<std::string> m_aLines;
    std::string m_strLineEnd = "\r\n";
    bool m_bInit = false;
    bool m_bModified = false;
    std::vector<Step> m_aUndo;
    std::size_t m_nUndoPosition = 0;   // steps done; those behind it are redo steps
    bool m_bGroupOpen = false;
    bool m_bMergeGroup = false;
    Step m_OpenGroup;
    std::vector<CCrystalTextView*> m_lpViews;
};

}  // namespace ui
