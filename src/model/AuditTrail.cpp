/*
 * Keeps action texts in a bounded queue: new ones enter at the back and the oldest leave from the
 * front.
 */
#include "model/AuditTrail.h"

CAuditTrail::~CAuditTrail()
{
    while (!m_Actions.empty())
        m_Actions.pop_back();
}

void CAuditTrail::AddAction(std::string_view text)
{
    // Making room before appending keeps the count within the limit: the 61st action pushes out
    // the first.
    while (GetCount() >= kCapacity)
        m_Actions.pop_front();
    m_Actions.emplace_back(std::string(text));
}

bool CAuditTrail::GetAction(int index, std::string& text) const
{
    if (index < 0 || index >= GetCount())
        return false;
    text = m_Actions[static_cast<size_t>(index)].m_strText;
    return true;
}

void CAuditTrail::WriteTo(std::ostream& out) const
{
    out << "\n" << "User actions (last is on top):" << "\n";
    for (auto it = m_Actions.rbegin(); it != m_Actions.rend(); ++it)
        out << it->m_strText << "\n";
}
