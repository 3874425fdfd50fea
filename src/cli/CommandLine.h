// What every pellwick subcommand shares: its paths taken against the folder
// the user stands in, and its messages under one prefix.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Messages.h"

class CZevDoc;

namespace cli {

// Makes `path` absolute against the working folder. Opening a document
// changes the working folder, so every path from the command line is
// resolved before the open. False (with a message) when it cannot be.
bool ResolveArgumentPath(std::string& path);

// Resolves the output and the inputs it is written from, and checks that the
// output may be written (not one of the inputs, not a folder or a device).
// False after the message; the caller then exits with 1.
bool ResolveOutputOf(std::string& output, std::vector<std::string*> inputs);

// The reader's unknown-tag question for `doc` goes to the command's sink,
// which answers it for itself; another sink gets it as the question box.
void AnswerUnknownTags(CZevDoc& doc);
// Opens `path` into `doc` as File > Open does, then puts the working folder
// back where the user stands: the open moves it to the document's folder.
int OpenDocumentInPlace(CZevDoc& doc, const std::string& path);
// The same, with the media players' skins read as the window's start-up
// reads them, for the commands that export or play the movie.
int OpenDocumentToExport(CZevDoc& doc, const std::string& path);

// Prints every message as one line "pellwick: text", with the program's own
// file names (the temporary SWF) replaced by the names the user gave.
// The reader's question about an unknown tag gets the one answer of every
// command, Yes: the tag and the one value line after it are passed over and
// the file is read on, as the message says.
class CliMessageSink : public platform::StderrMessageSink {
public:
    CliMessageSink() : StderrMessageSink("pellwick") {}
    int Show(const platform::MessageRequest& request) override;
    // Text shown in place of `from` in later messages.
    void Rename(std::string from, std::string to) { m_Renames.emplace_back(std::move(from), std::move(to)); }
    std::string UserText(std::string text) const;
    // The unknown tags passed over so far, as the file has them.
    const std::vector<std::string>& UnknownTags() const { return m_UnknownTags; }
    // The reader's unknown-tag question: every command passes the tag over
    // and says so.
    virtual bool ReadOnPast(const std::string& tag);

private:
    std::vector<std::pair<std::string, std::string>> m_Renames;
    std::vector<std::string> m_UnknownTags;
};

// Installs a sink for the life of the object.
class ScopedCliSink {
public:
    explicit ScopedCliSink(platform::MessageSink& sink) : m_Previous(platform::SetMessageSink(&sink)) {}
    ~ScopedCliSink() { platform::SetMessageSink(m_Previous); }
    ScopedCliSink(const ScopedCliSink&) = delete;
    ScopedCliSink& operator=(const ScopedCliSink&) = delete;

private:
    platform::MessageSink* m_Previous;
};

}  // namespace cli
