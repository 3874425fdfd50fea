// Entries of the program's data tables under the program folder's "Bin":
// slide transitions and convolution filter presets.
#pragma once

#include <string>

class CTransitionID {
public:
    CTransitionID(std::string id, std::string name) : m_Id(std::move(id)), m_Name(std::move(name)) {}
    std::string m_Id;
    std::string m_Name;
};

class CConvolutionMatrix {
public:
    int m_First = 0;
    int m_Second = 0;
    float m_Factors[9] = {};
    std::string m_Name;
};

// Flags of CZevApp::BuildCharacterSet.
enum : int {
    kCharacterSetAll = 1,
    kCharacterSetUpper = 2,
    kCharacterSetLower = 4,
    kCharacterSetDigits = 8,
    kCharacterSetPunctuation = 16,
    kCharacterSetCustom = 32,
};

// The font character set of the Japanese code page.
inline constexpr int kShiftJisCharSet = 128;

// The lines the transition table keeps.
inline constexpr int kTransitionSlots = 160;

// One line of the transition table: the id before the first blank, the name
// from the second character after it.
CTransitionID ParseTransitionLine(const std::string& line);
