/*
 * Keeps a skin's component folder, definition id and name as tagged values in the held record, so
 * the getters and setters have no fields of their own.
 */
#include "model/effect/ComponentSkin.h"

#include <fstream>

namespace {

const HeldKind& SkinKind()
{
    // The kind must be registered under this tag, as the result is dereferenced unchecked.
    return *FindHeldKind("$ch5$");
}

std::string ValueOf(const CHeldRecord& record, const char* tag)
{
    const std::string* value = record.Find(tag);
    return value ? *value : std::string();
}

}  // namespace

CComponentSkinHtml5Parameters::CComponentSkinHtml5Parameters(const std::string& name, const std::string& component)
    : CHeldEffect(SkinKind())
{
    Record().Assign("$c$", component);
    Record().Assign("$id$", "");
    Record().Assign("$n$", name);
}

std::string CComponentSkinHtml5Parameters::GetSkinComponent() const
{
    return ValueOf(Record(), "$c$");
}

std::string CComponentSkinHtml5Parameters::GetDefinitionId() const
{
    return ValueOf(Record(), "$id$");
}

void CComponentSkinHtml5Parameters::SetDefinitionId(const std::string& id)
{
    Record().Assign("$id$", id);
}

bool CComponentSkinHtml5Parameters::ReadDefinitionId(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    // The id stands near the start: a first line without end is not read
    // whole.
    constexpr size_t kMaxId = 256, kMaxLine = 64 * 1024;
    std::string line;
    for (char c; line.size() < kMaxLine && in.get(c) && c != '\n';)
        line += c;
    // Reaching the end of the file does not set bad, so a last line without a line break still
    // counts.
    if (in.bad())
        return false;
    std::string id;
    // A missing closing quote takes the rest of the line. Without any quote the id becomes empty,
    // replacing the earlier one, and the call still returns true.
    if (const size_t open = line.find('"'); open != std::string::npos) {
        const size_t close = line.find('"', open + 1);
        id = line.substr(open + 1, (close == std::string::npos ? line.size() : close) - open - 1);
    }
    SetDefinitionId(id.substr(0, kMaxId));
    return true;
}
