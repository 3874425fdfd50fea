/*
 * Holds a text as a vector of lines and edits it through two primitives, Insert and Delete.
 * InsertText and DeleteText check the place, change the lines, log a record for undo and notify
 * the attached views. Undo plays the records of a step backwards and Redo plays them forwards,
 * using the same primitives without logging again. m_nUndoPosition splits m_aUndo into steps done
 * and steps undone. Edits are refused until InitNew has run.
 */
#include "ui/controls/CrystalTextBuffer.h"

#include <algorithm>

#include "ui/controls/CrystalTextView.h"

namespace ui {

bool CCrystalTextBuffer::InitNew(std::string lineEnd)
{
    FreeAll();
    // A loaded text has at least one line, even when it is empty. GetAllText and the views'
    // clamping of the caret rely on that.
    m_aLines.assign(1, std::string());
    m_strLineEnd = lineEnd.empty() ? "\r\n" : std::move(lineEnd);
    m_bInit = true;
    return true;
}

void CCrystalTextBuffer::FreeAll()
{
    // The attached views and the line end are kept; only the text and its history go.
    m_aLines.clear();
    m_aUndo.clear();
    m_nUndoPosition = 0;
    m_bGroupOpen = false;
    m_OpenGroup = {};
    m_bModified = false;
    m_bInit = false;
}

bool CCrystalTextBuffer::Valid(int line, int pos) const
{
    // A position equal to the line length is valid: it is the place behind the last character,
    // where text is appended.
    return m_bInit && line >= 0 && line < GetLineCount() && pos >= 0 && pos <= GetLineLength(line);
}

void CCrystalTextBuffer::GetText(int startLine, int startChar, int endLine, int endChar, std::string& text,
                                 std::string_view lineEnd) const
{
    text.clear();
    // A reversed range gives an empty text here, whereas DeleteText swaps its ends.
    if (!Valid(startLine, startChar) || !Valid(endLine, endChar) || CTextPoint{endChar, endLine} < CTextPoint{startChar, startLine})
        return;
    const std::string_view end = lineEnd.empty() ? std::string_view(m_strLineEnd) : lineEnd;
    if (startLine == endLine) {
        text = GetLine(startLine).substr(static_cast<std::size_t>(startChar), static_cast<std::size_t>(endChar - startChar));
        return;
    }
    std::size_t size = 0;
    // This is an upper bound, since the first and last lines are counted whole; it lets the text
    // grow without reallocating.
    for (int l = startLine; l <= endLine; ++l)
        size += GetLine(l).size() + end.size();
    text.reserve(size);
    text += std::string_view(GetLine(startLine)).substr(static_cast<std::size_t>(startChar));
    for (int l = startLine + 1; l < endLine; ++l) {
        text += end;
        text += GetLine(l);
    }
    text += end;
    text += std::string_view(GetLine(endLine)).substr(0, static_cast<std::size_t>(endChar));
}

std::string CCrystalTextBuffer::GetAllText() const
{
    std::string text;
    if (m_bInit)
        GetText(0, 0, GetLineCount() - 1, GetLineLength(GetLineCount() - 1), text);
    return text;
}

void CCrystalTextBuffer::Insert(const CTextPoint& at, std::string_view text, CTextPoint& end)
{
    // The pieces between line ends; the first joins the head of the line,
    // the last the tail.
    std::vector<std::string_view> pieces;
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        pieces.push_back(text.substr(from, i - from));
        // A "\r\n" pair is one line end; without the skip it would add an empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        from = i + 1;
    }
    // What follows the last line end is a piece even when it is empty, so "a\n" gives "a" and ""
    // and opens a new line.
    pieces.push_back(text.substr(from));
    std::string& line = m_aLines[static_cast<std::size_t>(at.y)];
    if (pieces.size() == 1) {
        line.insert(static_cast<std::size_t>(at.x), pieces[0]);
        end = {at.x + static_cast<int>(pieces[0].size()), at.y};
        return;
    }
    // Inserting "x\r\ny" at x = 2 of "abcd" cuts off the tail "cd", makes this line "abx" and adds
    // a line "y", which becomes "ycd". The end is then x = 1 on the next line.
    std::string tail = line.substr(static_cast<std::size_t>(at.x));
    line.erase(static_cast<std::size_t>(at.x));
    line += pieces[0];
    std::vector<std::string> added;
    added.reserve(pieces.size() - 1);
    for (std::size_t p = 1; p < pieces.size(); ++p)
        added.emplace_back(pieces[p]);
    // The end is taken before the tail is added, or it would lie behind the old text instead of
    // the inserted text.
    end = {static_cast<int>(added.back().size()), at.y + static_cast<int>(added.size())};
    added.back() += tail;
    // This may move the strings in memory, so the reference line must not be used after it.
    m_aLines.insert(m_aLines.begin() + at.y + 1, std::make_move_iterator(added.begin()),
                    std::make_move_iterator(added.end()));
}

void CCrystalTextBuffer::Delete(const CTextPoint& from, const CTextPoint& to, std::string* removed)
{
    // The removed text has to be read before the lines change. Its lines are joined by the
    // buffer's own line end, which Insert splits again on undo.
    if (removed)
        GetText(from.y, from.x, to.y, to.x, *removed);
    std::string& first = m_aLines[static_cast<std::size_t>(from.y)];
    if (from.y == to.y) {
        first.erase(static_cast<std::size_t>(from.x), static_cast<std::size_t>(to.x - from.x));
        return;
    }
    first.erase(static_cast<std::size_t>(from.x));
    first += std::string_view(m_aLines[static_cast<std::size_t>(to.y)]).substr(static_cast<std::size_t>(to.x));
    m_aLines.erase(m_aLines.begin() + from.y + 1, m_aLines.begin() + to.y + 1);
}

void CCrystalTextBuffer::Record_(Record record, int action)
{
    // A new edit drops the steps that were undone.
    m_aUndo.resize(m_nUndoPosition);
    if (m_bGroupOpen) {
        m_OpenGroup.records.push_back(std::move(record));
        // A group takes the first action in it that is not kOther.
        if (m_OpenGroup.action == kOther)
            m_OpenGroup.action = action;
        return;
    }
    // Characters typed one after another are one step, up to a line end.
    if (action == kTyping && record.insert && record.start.y == record.end.y && !m_aUndo.empty()) {
        Step& last = m_aUndo.back();
        // Typing merges only where the last typed character ended, so moving the caret starts a
        // new step. A blank starts one too, but the letters after it join it: "ab cd" becomes the
        // steps "ab" and " cd".
        if (last.action == kTyping && last.records.size() == 1 && last.records[0].insert &&
            last.records[0].end == record.start && record.text != " " ) {
            last.records[0].end = record.end;
            last.records[0].text += record.text;
            return;
        }
    }
    Step step;
    step.action = action;
    step.records.push_back(std::move(record));
    m_aUndo.push_back(std::move(step));
    m_nUndoPosition = m_aUndo.size();
}

bool CCrystalTextBuffer::InsertText(CCrystalTextView* source, int line, int pos, std::string_view text, int& endLine,
                                    int& endChar, int action)
{
    if (!Valid(line, pos))
        return false;
    CTextPoint end;
    const int before = GetLineCount();
    Insert({pos, line}, text, end);
    endLine = end.y;
    endChar = end.x;
    // Inserting nothing succeeds, with the end at the given place, but leaves no undo step, does
    // not set the modified state and does not notify the views.
    if (text.empty())
        return true;
    Record_({true, {pos, line}, end, std::string(text)}, action);
    m_bModified = true;
    Notify(source, line, GetLineCount() - before);
    return true;
}

bool CCrystalTextBuffer::DeleteText(CCrystalTextView* source, int startLine, int startChar, int endLine, int endChar,
                                    int action)
{
    if (!Valid(startLine, startChar) || !Valid(endLine, endChar))
        return false;
    CTextPoint from{startChar, startLine}, to{endChar, endLine};
    if (to < from)
        std::swap(from, to);
    if (from == to)
        return true;
    std::string removed;
    Delete(from, to, &removed);
    Record_({false, from, to, std::move(removed)}, action);
    m_bModified = true;
    Notify(source, from.y, from.y - to.y);
    return true;
}

void CCrystalTextBuffer::BeginUndoGroup(bool mergeWithPrevious)
{
    // Groups do not nest: a second Begin is ignored, and the first Flush closes the group.
    if (m_bGroupOpen)
        return;
    m_bGroupOpen = true;
    m_bMergeGroup = mergeWithPrevious;
    m_OpenGroup = {};
}

void CCrystalTextBuffer::FlushUndoGroup(CCrystalTextView*)
{
    if (!m_bGroupOpen)
        return;
    m_bGroupOpen = false;
    // A group without edits leaves no step and keeps the redo steps.
    if (m_OpenGroup.records.empty())
        return;
    m_aUndo.resize(m_nUndoPosition);
    // A merging group joins the step before it, so both are undone together; without an earlier
    // step it becomes one itself.
    if (m_bMergeGroup && !m_aUndo.empty()) {
        auto& records = m_aUndo.back().records;
        records.insert(records.end(), std::make_move_iterator(m_OpenGroup.records.begin()),
                       std::make_move_iterator(m_OpenGroup.records.end()));
    } else {
        m_aUndo.push_back(std::move(m_OpenGroup));
    }
    m_OpenGroup = {};
    m_nUndoPosition = m_aUndo.size();
}

bool CCrystalTextBuffer::CanUndo() const { return m_bInit && m_nUndoPosition > 0; }

bool CCrystalTextBuffer::CanRedo() const { return m_bInit && m_nUndoPosition < m_aUndo.size(); }

bool CCrystalTextBuffer::Undo(CTextPoint& cursor)
{
    if (!CanUndo())
        return false;
    const Step& step = m_aUndo[--m_nUndoPosition];
    int first = GetLineCount();
    const int before = GetLineCount();
    // Each record's places fit the text as it was when that record was made, so they are undone
    // last to first. For a replacement, the new text is removed before the old one is put back.
    for (auto r = step.records.rbegin(); r != step.records.rend(); ++r) {
        if (r->insert) {
            Delete(r->start, r->end, nullptr);
        } else {
            CTextPoint end;
            Insert(r->start, r->text, end);
        }
        cursor = r->start;
        // The views are told once for the whole step, with the topmost line that any record
        // touched and the total change in lines.
        first = std::min(first, r->start.y);
    }
    m_bModified = true;
    Notify(nullptr, first, GetLineCount() - before);
    return true;
}

bool CCrystalTextBuffer::Redo(CTextPoint& cursor)
{
    if (!CanRedo())
        return false;
    // The step stays in m_aUndo; moving the position past it is what makes it a done step again.
    const Step& step = m_aUndo[m_nUndoPosition++];
    int first = GetLineCount();
    const int before = GetLineCount();
    for (const Record& r : step.records) {
        if (r.insert) {
            CTextPoint end;
            Insert(r.start, r.text, end);
            // After an insertion the caret goes behind the text, while Undo leaves it at the
            // start.
            cursor = end;
        } else {
            Delete(r.start, r.end, nullptr);
            cursor = r.start;
        }
        first = std::min(first, r.start.y);
    }
    m_bModified = true;
    Notify(nullptr, first, GetLineCount() - before);
    return true;
}

void CCrystalTextBuffer::ClearUndoHistory()
{
    m_aUndo.clear();
    m_nUndoPosition = 0;
    m_bGroupOpen = false;
    m_OpenGroup = {};
}

void CCrystalTextBuffer::SetModified(bool modified) { m_bModified = modified; }

void CCrystalTextBuffer::AddView(CCrystalTextView* view)
{
    // A view is listed only once, so attaching it again does not double its notices.
    if (std::find(m_lpViews.begin(), m_lpViews.end(), view) == m_lpViews.end())
        m_lpViews.push_back(view);
}

void CCrystalTextBuffer::RemoveView(CCrystalTextView* view) { std::erase(m_lpViews, view); }

void CCrystalTextBuffer::Notify(CCrystalTextView* source, int firstLine, int lineDelta)
{
    // The buffer does not own the views: each must be removed before it is destroyed, and
    // OnTextChanged must not add or remove views during this loop.
    for (CCrystalTextView* view : m_lpViews)
        view->OnTextChanged(source, firstLine, lineDelta);
}

}  // namespace ui
