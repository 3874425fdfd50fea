/*
 * Readies path arguments and documents for the commands and rewords the program's messages for
 * stderr. Arguments become absolute paths, and an output path is checked against the inputs before
 * a command goes on. Opening a document first installs an answer for unknown tags and afterwards
 * restores the working folder. When the current message sink is a CliMessageSink, that answer
 * comes from the sink, which also keeps a list of the tags passed over.
 */
#include "cli/CommandLine.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <string_view>

#include "document/DocumentMessages.h"
#include "document/ZevDoc.h"
#include "platform/FileSystem.h"

namespace cli {

bool ResolveArgumentPath(std::string& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) {
        std::fprintf(stderr, "pellwick: %s: %s\n", platform::EscapeControlBytes(path).c_str(),
                     error.message().c_str());
        return false;
    }
    // Normalising works on the text alone: /a/b/../c becomes /a/c, so the file need not exist yet
    // and symbolic links are not followed.
    path = absolute.lexically_normal().string();
    return true;
}

bool ResolveOutputOf(std::string& output, std::vector<std::string*> inputs)
{
    std::vector<std::filesystem::path> sources;
    for (std::string* input : inputs) {
        // The caller's strings are rewritten in place, so inputs ahead of a failing one are
        // already absolute when this returns false.
        if (!ResolveArgumentPath(*input))
            return false;
        sources.emplace_back(*input);
    }
    if (!ResolveArgumentPath(output))
        return false;
    if (const std::string problem = platform::OutputProblem(output, sources); !problem.empty()) {
        std::fprintf(stderr, "pellwick: cannot write %s: %s\n", output.c_str(), problem.c_str());
        return false;
    }
    return true;
}

void AnswerUnknownTags(CZevDoc& doc)
{
    // The lambda keeps a bare pointer, so the sink has to outlive the reading of the document. A
    // sink installed after this call is not picked up.
    if (auto* sink = dynamic_cast<CliMessageSink*>(&platform::CurrentMessageSink()))
        doc.m_UnknownTagAnswer = [sink](const std::string& tag) { return sink->ReadOnPast(tag); };
    else
        doc.m_UnknownTagAnswer = [](const std::string& tag) {
            return platform::AskYesNo(document::UnknownTagQuestion(tag));
        };
}

int OpenDocumentInPlace(CZevDoc& doc, const std::string& path)
{
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    AnswerUnknownTags(doc);
    const int opened = doc.OnOpenDocument(path);
    // Runs whether or not the open succeeded, so that relative paths used later still start from
    // the caller's folder. It is skipped when that folder could not be determined.
    if (!error)
        std::filesystem::current_path(here, error);
    return opened;
}

int OpenDocumentToExport(CZevDoc& doc, const std::string& path)
{
    if (!OpenDocumentInPlace(doc, path))
        return 0;
    doc.LoadMediaPlayerStyles();
    return 1;
}

std::string CliMessageSink::UserText(std::string text) const
{
    for (const auto& [from, to] : m_Renames) {
        if (from.empty())
            continue;
        // The search resumes behind the inserted text, so a replacement that contains its own
        // pattern is not replaced again. An empty pattern would match without end, hence the skip
        // above.
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }
    // Where in the program a message came from (" in CClass::Function") is
    // the program's business, not the user's.
    for (std::size_t at = text.find(" in C"); at != std::string::npos; at = text.find(" in C", at + 1)) {
        std::size_t end = at + 4;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
            ++end;
        // "Cannot read in CDoc::Load" becomes "Cannot read", while "made in China" stays whole
        // because no :: follows the word.
        if (text.compare(end, 2, "::") != 0)
            continue;
        end += 2;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
            ++end;
        text.erase(at, end - at);
    }
    // A message box's lines become one line, so that each message is one
    // line under the prefix.
    std::string joined;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            joined += text[i];
            continue;
        }
        while (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n'))
            ++i;
        // A run of line breaks gives one separator, and breaks at the start or end give none: A,
        // two breaks, B and a last break become "A; B".
        if (!joined.empty() && i + 1 < text.size())
            joined += "; ";
    }
    return joined;
}

bool CliMessageSink::ReadOnPast(const std::string& tag)
{
    m_UnknownTags.push_back(tag);
    std::fprintf(stderr,
                 "pellwick: unknown tag %s: passed over with the one value line after it, and the file read on "
                 "(the answer Yes to \"Do you wish to continue reading the file?\")\n",
                 platform::EscapeControlBytes(tag).c_str());
    return true;
}

int CliMessageSink::Show(const platform::MessageRequest& request)
{
    return StderrMessageSink::Show({UserText(request.text), request.caption, request.flags});
}

}  // namespace cli
