// The last user actions of the run, oldest first. Only the bug report reads
// them; they are never shown or saved with a document.
#pragma once

#include <deque>
#include <ostream>
#include <string>
#include <string_view>

#include "model/Object.h"

class CUserAction : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CUserAction)
    explicit CUserAction(std::string text) : m_strText(std::move(text)) {}
    std::string m_strText;
};

class CAuditTrail {
public:
    static constexpr int kCapacity = 60;

    CAuditTrail() = default;
    CAuditTrail(const CAuditTrail&) = delete;
    CAuditTrail& operator=(const CAuditTrail&) = delete;
    virtual ~CAuditTrail();

    // Appends one action; when the trail is full the oldest goes.
    void AddAction(std::string_view text);
    void LogAction(const char* text) { AddAction(text ? std::string_view(text) : std::string_view()); }
    int GetCount() const { return static_cast<int>(m_Actions.size()); }
    // The text of action `index` (0 = oldest); false and nothing copied when
    // there is no such action.
    bool GetAction(int index, std::string& text) const;
    // An empty line, the heading, then the actions newest first, one a line.
    void WriteTo(std::ostream& out) const;

private:
    std::deque<CUserAction> m_Actions;
};
