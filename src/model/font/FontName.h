// An installed face with the character sets it supports, and a frame label.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/Object.h"

class CFontName : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CFontName)
    static constexpr int kCharSetCount = 18;
    // The character sets in the order of the script boxes, with their labels.
    struct CharSet {
        int number;
        const char* label;
    };
    static const std::array<CharSet, kCharSetCount>& CharSets();

    CFontName(const std::string& faceName, int charSet);
    // A set not in the table counts as "Other".
    void AddCharSet(int number);
    int GetCharSetCount() const;
    // The place among the supported sets, in table order; -1 when not
    // supported. "Other" answers only for the number 1.
    int IndexOfCharSet(int number) const;
    // Leaves the outputs alone for an index past the supported sets.
    void GetCharSetAt(int index, int& number, std::string& label) const;
    std::unique_ptr<CFontName> Clone() const;
    const std::string& GetFaceName() const { return m_FaceName; }
    const std::string& GetDisplayName() const { return m_DisplayName; }

    std::string m_FaceName;
    std::string m_DisplayName;
    int m_OwnedByDialog = 0;
    std::array<int, kCharSetCount> m_CharSetFlags{};
};

// The installed TrueType faces, one entry per family name, with every set
// any of its files supports.
std::vector<std::unique_ptr<CFontName>> BuildInstalledFontNames();
// The same, sorted by face name, read once for the run, less the families
// the program folder's "Bin/excludefonts.txt" names.
const std::vector<std::unique_ptr<CFontName>>& InstalledFontNames();
// For each line of the file (at most 255 characters; a longer one ends the
// reading) the first entry of exactly that family leaves the list. A file
// that cannot be read changes nothing.
void RemoveExcludedFontNames(std::vector<std::unique_ptr<CFontName>>& names, const std::string& path);
// The program folder's "Bin/excludefonts.txt".
std::string ExcludedFontsFile();

class CLabelFrame : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CLabelFrame)
    CLabelFrame(const std::string& label, int frame) : m_Label(label), m_Frame(frame) {}
    std::string m_Label;
    int m_Frame;
};
